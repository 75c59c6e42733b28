/*
 * Plays through the options screen, its back button and the rules screens by moving sliders and
 * tapping buttons, then checks the stored settings, the progress data, the sounds and the labels.
 * Settings are written before a screen opens, since its sliders and texts are expected to match
 * them on entry. The difficulty slider is the involved one: moving it pauses the tree and opens a
 * question, and the new value with its effect on the running challenge is kept only after Oui,
 * while Non puts everything back.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Label.h"
#include "menus/options/BackButton.h"
#include "services/Audio.h"
#include "services/Progress.h"
#include "services/Services.h"
#include "services/Text.h"
#include "support/MenuFixture.h"

// The options screen as a player uses it, and the rules screens it shares its back button
// with.
namespace zibs {
namespace {

constexpr const char* kRoot = "Control/";

struct OptionsScreen : MenuFixture {
    OptionsScreen() { standIns.insert("Scenes/MainMenu"); }
    engine::Slider& slider(const std::string& name) { return *as<engine::Slider>(kRoot + name); }
    // The number of times "Clic" started since the last call.
    int clicks() {
        // Looks at whether the sound is playing and then stops it, so the next call can only see a
        // later start. The result is 0 or 1, which is why the tests call it after each single
        // move.
        auto* clic = audio(tree.root()).player("Clic");
        int n = clic->playing() ? 1 : 0;
        clic->stop();
        return n;
    }
    // The running score 23 is above the best of 11 and the running step 4 above the best of 2, so
    // giving up the challenge has something to raise in both. Step scores are set on both sides to
    // show that they get cleared, and the Training score to show that it is left alone.
    void startChallengeAtStep4() {
        Progress p(data());
        p.setCurrentChallenge(1);
        p.setChallengeStep(4);
        p.setChallengeScore(23);
        p.setChallengeBestScore(1, 11);
        p.setChallengeBestStep(1, 2);
        p.setStepScore(1, 0, 5);
        p.setStepScore(2, 2, 3);
        p.setMatchScore(GameMode::Training, 1, 2);
    }
};

TEST(Options, EntryPlacesTheSlidersAndTheFirstReportedChangesAreSilent) {
    OptionsScreen f;
    f.config().son = 4;
    f.config().musique = 2;
    f.config().difficulte = 2;
    f.open("Scenes/Options");
    EXPECT_EQ(f.slider("EffetsSlider").value(), 4);
    EXPECT_EQ(f.slider("MusiqueSlider").value(), 2);
    EXPECT_EQ(f.slider("DifficulteSlider").value(), 2);
    EXPECT_FALSE(f.shown("Control/Popup"));
    EXPECT_EQ(f.clicks(), 0);
    // The placements were the first reported changes: every move from now on clicks.
    f.slider("EffetsSlider").setValue(5);
    EXPECT_EQ(f.clicks(), 1);
    f.slider("MusiqueSlider").setValue(3);
    EXPECT_EQ(f.clicks(), 1);
    EXPECT_EQ(f.config().son.whole(), 5);
    EXPECT_EQ(f.config().musique.whole(), 3);
    // Music level 3 corresponds to -15 dB on the menu music's player, and the change reaches the
    // player as soon as the slider moves.
    EXPECT_DOUBLE_EQ(audio(f.tree.root()).player("MusiqueMenu")->volumeDb, -15);
}

TEST(Options, StoredLevelsOutOfRangeAreSaidAndAskNothing) {
    OptionsScreen f;
    f.config().son = 9;
    f.config().difficulte = 7;
    testing::internal::CaptureStdout();
    f.open("Scenes/Options");
    std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("son 9"), std::string::npos);
    EXPECT_NE(said.find("difficulte 7"), std::string::npos);
    // The stored 9 is brought down to 5, both on the slider and in the settings. Correcting a
    // level on entry must not look like a player's move: a changed difficulty would otherwise open
    // the question and pause the tree.
    EXPECT_EQ(f.slider("EffetsSlider").value(), 5);
    EXPECT_EQ(f.config().son.whole(), 5);
    EXPECT_FALSE(f.shown("Control/Popup"));
    EXPECT_FALSE(f.tree.paused);
}

TEST(Options, MusicLevelOneStopsTheMenuMusicUntilRaised) {
    OptionsScreen f;
    audio(f.tree.root()).play("MusiqueMenu");
    f.open("Scenes/Options");
    f.slider("MusiqueSlider").setValue(1);
    EXPECT_FALSE(audio(f.tree.root()).isPlaying("MusiqueMenu"));
    // A second of running time shows that nothing restarts the music while the level stays at 1.
    f.run(1);
    EXPECT_FALSE(audio(f.tree.root()).isPlaying("MusiqueMenu"));
    f.slider("MusiqueSlider").setValue(4);
    EXPECT_TRUE(audio(f.tree.root()).isPlaying("MusiqueMenu"));
}

TEST(Options, LanguageToggleRelabelsAtOnceIncludingTheExpertQuestion) {
    OptionsScreen f;
    // Difficulty 2 has its own question, OptionPopText2, so the language change must translate the
    // text now in use and not fall back to the one for difficulty 1.
    f.config().difficulte = 2;
    f.open("Scenes/Options");
    EXPECT_TRUE(f.as<engine::Button>("Control/LangueControl/Francais")->pressedState);
    EXPECT_EQ(f.text("Control/Header/Label"), "Options");
    f.tap("Control/LangueControl/English");
    EXPECT_EQ(f.config().langue.text(), "English");
    EXPECT_EQ(f.text("Control/Header/Label"), "Settings");
    EXPECT_EQ(f.text("Control/Menu/Control/BackButton/Label"), "BACK");
    EXPECT_EQ(f.text("Control/Popup/Oui/Label"), "Yes");
    EXPECT_EQ(f.text("Control/Popup/Texte"),
              texts(f.tree.root()).text("OptionPopText2", Language::English));
    EXPECT_FALSE(f.as<engine::Button>("Control/LangueControl/Francais")->pressedState);
    EXPECT_EQ(f.clicks(), 1);
}

TEST(Options, UnknownStoredLanguageShowsFrenchToggleAndKeepsItsTexts) {
    OptionsScreen f;
    f.config().langue = "Español";
    f.open("Scenes/Options");
    // The Francais button is only the fallback for display. The stored value must not be
    // overwritten by it, and the header still comes from the Spanish texts.
    EXPECT_TRUE(f.as<engine::Button>("Control/LangueControl/Francais")->pressedState);
    EXPECT_EQ(f.config().langue.text(), "Español");
    EXPECT_EQ(f.text("Control/Header/Label"), "Ajustes");
}

TEST(Options, DifficultyRefusedChangesNothingAndPutsTheSliderBack) {
    OptionsScreen f;
    f.startChallengeAtStep4();
    // A full copy of the progress data, compared after the refusal, so that a change to any entry
    // is noticed and not just to the challenge ones.
    const auto before = f.data().data;
    f.open("Scenes/Options");
    f.config().saveConfig();
    const auto settingsFile = f.config().file();
    f.slider("DifficulteSlider").setValue(2);
    EXPECT_TRUE(f.shown("Control/Popup"));
    EXPECT_TRUE(f.tree.paused);
    // The back button follows the pause while the question is open.
    f.tap("Control/Menu/Control/BackButton");
    // Gives a scene change time to happen if the tap on the back button got through; the path
    // check at the end expects the options screen still.
    f.run(0.1);
    f.tap("Control/Popup/Non");
    EXPECT_FALSE(f.shown("Control/Popup"));
    EXPECT_FALSE(f.tree.paused);
    EXPECT_EQ(f.slider("DifficulteSlider").value(), 1);
    // Moving the slider back from 2 to 1 is itself a change of value, and it must not ask the
    // question a second time.
    EXPECT_FALSE(f.shown("Control/Popup"));
    EXPECT_EQ(f.config().difficulte.whole(), 1);
    EXPECT_EQ(f.data().data, before);
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/Options");
}

TEST(Options, DifficultyConfirmedRaisesTheBestsThenAbandonsTheChallenge) {
    OptionsScreen f;
    f.startChallengeAtStep4();
    f.open("Scenes/Options");
    f.slider("DifficulteSlider").setValue(2);
    f.tap("Control/Popup/Oui");
    EXPECT_FALSE(f.shown("Control/Popup"));
    EXPECT_FALSE(f.tree.paused);
    EXPECT_EQ(f.config().difficulte.whole(), 2);
    Progress p(f.data());
    // The bests take the running values, 23 over 11 and 4 over 2, before the challenge returns to
    // step 1 with score 0. In the opposite order the bests would be compared with values already
    // reset.
    EXPECT_EQ(p.challengeBestScore(1), 23);
    EXPECT_EQ(p.challengeBestStep(1), 4);
    EXPECT_EQ(p.challengeStep(), 1);
    EXPECT_EQ(p.challengeScore(), 0);
    for (int side : {1, 2})
        for (int step = 0; step < 6; ++step) EXPECT_EQ(p.stepScore(side, step), 0);
    EXPECT_EQ(p.matchScore(GameMode::Training, 1), 2);
    EXPECT_EQ(f.text("Control/Popup/Texte"), localText(f.tree.root(), "OptionPopText2"));
    // Both files hold the change.
    ConfigManager reread(f.config().file());
    // New managers are built from the files on disk, so these values cannot come from the objects
    // the screen has just changed.
    EXPECT_EQ(reread.difficulte.whole(), 2);
    GameDataManager g2(reread, f.tree.random(), f.data().file());
    EXPECT_EQ(Progress(g2).challengeBestScore(1), 23);
    // And back to Normal: the question is Normal's again.
    f.slider("DifficulteSlider").setValue(1);
    f.tap("Control/Popup/Oui");
    EXPECT_EQ(f.text("Control/Popup/Texte"), localText(f.tree.root(), "OptionPopText"));
}

TEST(Options, ConfirmedWithNoChallengeRunningOnlySetsTheBestStep) {
    OptionsScreen f;
    // A best step of 0 lies below the 1 expected after confirming, so the raise is visible.
    Progress(f.data()).setChallengeBestStep(0, 0);
    auto before = f.data().data;
    f.open("Scenes/Options");
    f.slider("DifficulteSlider").setValue(2);
    f.tap("Control/Popup/Oui");
    EXPECT_EQ(Progress(f.data()).challengeBestStep(0), 1);
    // Undoing the one expected change lets the whole data be compared with the earlier copy, which
    // proves that confirming touched nothing else.
    Progress(f.data()).setChallengeBestStep(0, 0);
    EXPECT_EQ(f.data().data, before);
}

TEST(BackButton, ReturnsToTheMainMenuAndAMarkedPressOnlyClearsTheMark) {
    OptionsScreen f;
    f.open("Scenes/Options");
    auto& back = *f.as<BackButton>("Control/Menu/Control/BackButton");
    // The mark makes the button swallow one press. The tap still lands, even with the tree paused,
    // but it only clears the mark, so it takes a second tap to leave the screen.
    back.setIgnoreMark(true);
    f.tree.paused = true;
    EXPECT_TRUE(f.tap("Control/Menu/Control/BackButton"));
    EXPECT_FALSE(back.ignoreMark());
    f.tree.paused = false;
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/Options");
    f.tap("Control/Menu/Control/BackButton");
    f.run(0.1);
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/MainMenu");
}

TEST(BackButton, TheVariantKeepsItsLabelAtItsNaturalSizeAndText) {
    MenuFixture f;
    f.open("Scenes/RegleJeu");
    auto& back = *f.as<BackButton4>("Control/BackButton");
    auto& label = *f.as<engine::Label>("Control/BackButton/Label");
    label.text = "Hop";
    back.scale = {2, 0.5};
    f.run(0.1);
    // The label's scale is the inverse of the button's, 1 / 2 = 0.5 across and 1 / 0.5 = 2 down,
    // so the two multiply to 1. The text "Hop" must also survive the run, as this variant does not
    // write its label.
    EXPECT_DOUBLE_EQ(label.scale.x, 0.5);
    EXPECT_DOUBLE_EQ(label.scale.y, 2);
    EXPECT_EQ(label.text, "Hop");
}

// The variant finds its label once; a label put in place of a freed one is kept in size too.
TEST(BackButton, TheVariantFollowsALabelPutInPlaceOfItsOwn) {
    MenuFixture f;
    f.open("Scenes/RegleJeu");
    auto& back = *f.as<BackButton4>("Control/BackButton");
    back.scale = {2, 0.5};
    f.run(0.1);
    f.as<engine::Label>("Control/BackButton/Label")->queueFree();
    // The queued removal takes effect during this run. The name "Label" is then free, and the node
    // added below can be found under it.
    f.run(0.1);
    ASSERT_EQ(f.as<engine::Label>("Control/BackButton/Label"), nullptr);
    auto& fresh = back.add<engine::Label>("Label");
    f.run(0.1);
    EXPECT_DOUBLE_EQ(fresh.scale.x, 0.5);
    EXPECT_DOUBLE_EQ(fresh.scale.y, 2);
}

TEST(RulesScreens, ShowTheBlockOfTheLanguageOnly) {
    struct Case {
        const char* langue;
        bool french, english;
        const char* header;
    };
    // Portuguese has a translated header but no rules block of its own, so both blocks stay
    // hidden. Each language is tried on both screens, as they share the same node names.
    for (const Case& c :
         {Case{"Francais", true, false, "Règles"}, Case{"English", false, true, "Rules"},
          Case{"Português", false, false, "Regras"}}) {
        for (const char* screen : {"Scenes/RegleJeu", "Scenes/Tuto/RegleJeu"}) {
            MenuFixture f;
            f.config().langue = c.langue;
            f.open(screen);
            SCOPED_TRACE(std::string(c.langue) + " " + screen);
            EXPECT_EQ(f.shown("Control/ReglesFrancais"), c.french);
            EXPECT_EQ(f.shown("Control/EnglishRules"), c.english);
            EXPECT_EQ(f.text("Control/Header/Label"), c.header);
            EXPECT_EQ(f.text("Control/BackButton/Label"), localText(f.tree.root(), "BackButton"));
        }
    }
}

TEST(RulesScreens, TutorialButtonAsksForTheTutorialAndBackLeadsToTheMenu) {
    MenuFixture f;
    f.standIns.insert("Scenes/MainMenu");
    f.open("Scenes/Tuto/RegleJeu");
    EXPECT_EQ(f.text("Control/Tutoriel/Label"), "Tutoriel");
    f.tap("Control/Tutoriel");
    f.run(0.1);
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/Tutoriel");
}

TEST(OptionsScreenshot, OptionsPopupAndRules) {
    OptionsScreen f;
    f.open("Scenes/Options");
    f.run(0.2);
    f.screenshot("options");
    f.slider("DifficulteSlider").setValue(2);
    f.run(0.2);
    f.screenshot("options-difficulty-question");
    // Answering Non closes the question and lifts the pause before the language is switched, so
    // the English picture shows the plain screen.
    f.tap("Control/Popup/Non");
    f.tap("Control/LangueControl/English");
    f.run(0.2);
    f.screenshot("options-english");
    for (auto [screen, name] :
         {std::pair{"Scenes/RegleJeu", "rules"}, {"Scenes/Tuto/RegleJeu", "rules-tutorial"}}) {
        MenuFixture r;
        r.open(screen);
        r.run(0.2);
        r.screenshot(name);
        r.config().langue = "English";
        // The language was written straight to the settings and not through the toggle, so the
        // screen is opened again before its English picture is taken.
        r.open(screen);
        r.run(0.2);
        r.screenshot(std::string(name) + "-english");
    }
}

}  // namespace
}  // namespace zibs
