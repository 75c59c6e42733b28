/*
 * Checks the menu that opens over the game table, first through its plain rule functions and then
 * through the real table scene. The rule tests pass values in and compare results, with no scene
 * at all. The scene tests set the record and settings, open the table, press the Score button and
 * then work on nodes below PopupMenu. Where a choice has to survive, the settings file is read
 * again by a second ConfigManager, so a change made only in memory does not pass. The last test
 * renders the pages to image files.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "menus/inmatch/InMatchRules.h"
#include "menus/inmatch/PopupMenu.h"
#include "services/App.h"
#include "services/Audio.h"
#include "services/Text.h"
#include "support/TableFixture.h"

namespace zibs {
namespace {

using inmatch::TextLookup;

// Once Start/Next has been pressed, the opponent's stored score holds one provisional point, which
// the menu takes off: stored 4 after 3 presses shows 3, while stored 3 before any press stays 3.
// The confirmation text changes at that same first press.
TEST(InMatchRules, ScoreConfirmationAndTitle) {
    // Stored score, Start/Next presses, shown score, confirmation key.
    struct Case {
        int stored, compt, shown;
        const char* key;
    };
    for (const Case& c : {Case{0, 0, 0, "PopupMenuAbandon0"}, Case{3, 0, 3, "PopupMenuAbandon0"},
                          Case{1, 1, 0, "PopupMenuAbandon"}, Case{4, 3, 3, "PopupMenuAbandon"}}) {
        EXPECT_EQ(inmatch::shownOpponentScore(c.stored, c.compt), c.shown) << c.stored;
        EXPECT_EQ(inmatch::abandonKey(c.compt), c.key) << c.compt;
    }
    // Puts the key itself in brackets, so a title shows which parts were looked up and which are
    // fixed text.
    TextLookup key = [](const std::string& k) { return "<" + k + ">"; };
    struct Title {
        int tournoi, step, level;
        const char* title;
    };
    // In mode 2 levels count from 0 and are shown from 1, so 11 reads 12. Negative levels are
    // tutorials numbered level + 4: -3 is Tut.1 and -1 is Tut.3. In mode 1 the step picks the key,
    // and step 7 gets the key ending in 6.
    for (const Title& t :
         {Title{0, 3, 5, "<PopupMenuHeaderScore>"}, Title{1, 3, 0, "<PopupMenuHeaderScore3>"},
          Title{1, 7, 0, "<PopupMenuHeaderScore6>"}, Title{2, 0, 0, "<Niveau> 1"},
          Title{2, 0, 11, "<Niveau> 12"}, Title{2, 0, -3, "Tut.1"}, Title{2, 0, -1, "Tut.3"}})
        EXPECT_EQ(inmatch::scoreTitle(t.tournoi, t.step, t.level, key), t.title) << t.level;
}

// The two flags choose between one sign, none and the full set.
TEST(InMatchRules, SignsOnOfferAndTheMarkedSign) {
    EXPECT_EQ(inmatch::signChoice(true, false), inmatch::SignChoice::HandOnly);
    EXPECT_EQ(inmatch::signChoice(false, true), inmatch::SignChoice::None);
    EXPECT_EQ(inmatch::signChoice(false, false), inmatch::SignChoice::Every);
    // The marked sign is the position of the set flag counted from 1. With no flag set the answer
    // is 4, so some sign is marked in any case.
    EXPECT_EQ(inmatch::markedSign({false, true, false, false}), 2);
    EXPECT_EQ(inmatch::markedSign({false, false, false, true}), 4);
    EXPECT_EQ(inmatch::markedSign({false, false, false, false}), 4);
}

// Every paragraph lands on one page, in order, with its heading, and no page runs over
// unless one paragraph alone is longer than a page.
TEST(InMatchRules, RulesPagesKeepEveryParagraphWithItsHeading) {
    // Three short headings and four paragraphs, with lengths chosen around the limit of 400 used
    // below.
    std::string rules = "Aim\n\n" + std::string(300, 'a') + ".\n\nDeal\n\n" +
                        std::string(300, 'b') + ".\n\n" + std::string(700, 'c') + ".\n\nEnd\n\nz.";
    // Aim and its 300 letters fill page 0. Deal with another 300 would pass 400, so the heading
    // moves on with its paragraph to page 1. The 700 letters exceed a page by themselves and are
    // kept whole on page 2, which leaves End for page 3.
    auto pages = inmatch::rulesPages(rules, 400);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].rfind("[center]Aim[/center]", 0), 0u);
    EXPECT_EQ(pages[1].rfind("[center]Deal[/center]", 0), 0u);
    // A heading after a paragraph on the same page stands apart from it.
    EXPECT_NE(inmatch::rulesPages(rules, 5000)[0].find("a.\n\n[center]Deal"), std::string::npos);
    EXPECT_NE(pages[2].find(std::string(700, 'c')), std::string::npos);
    // A heading is followed directly by its paragraph, with no line break between the closing tag
    // and the text.
    EXPECT_EQ(pages[3], "[center]End[/center]z.\n");
    // Empty rules give no page at all, not one blank page, so a caller cannot count on pages[0].
    EXPECT_TRUE(inmatch::rulesPages("", 400).empty());
}

// The table with its menu, opened by the menu button.
struct MenuTable : TableFixture {
    PopupMenu& menu() { return *as<PopupMenu>("PopupMenu"); }
    bool shown(const std::string& path) { return node("PopupMenu/" + path)->visible(); }
    std::string label(const std::string& path) {
        return as<engine::Label>("PopupMenu/" + path)->text;
    }
    // Looks the key up in the language set at the time of the call, so the expected text follows a
    // change of language during a test.
    std::string text(const std::string& key) {
        return texts(tree.root()).text(key, config().language());
    }
    int frame(const std::string& path) { return as<engine::Sprite>("PopupMenu/" + path)->frame(); }
    // A failed assertion here ends the helper and not the test that called it. The short advance
    // lets the menu react before anything is read.
    void openMenu() {
        ASSERT_TRUE(tap("Score"));
        tree.advance(0.05);
    }
    void menuTap(const std::string& path) {
        ASSERT_TRUE(tap("PopupMenu/" + path)) << path;
        tree.advance(0.05);
    }
    // The mode is the prefix of the record keys: "Training" writes TrainingScore1 for us and
    // TrainingScore2 for them. The tests call it before opening the table.
    void setScore(const std::string& mode, int ours, int theirs) {
        data().data[mode + "Score1"] = ours;
        data().data[mode + "Score2"] = theirs;
    }
};

// The menu is made with every table and starts its music, fading the menu music out.
TEST(InMatchMenu, ItsCreationStartsTheTableMusic) {
    // The menu music is started first so that there is something to fade; three seconds are given
    // for the change-over to finish.
    MenuTable f;
    Audio& a = audio(f.tree.root());
    a.play("MusiqueMenu");
    f.open();
    f.run(3);
    EXPECT_TRUE(a.isPlaying("Musique"));
    EXPECT_FALSE(a.isPlaying("MusiqueMenu"));
}

// Before Start there is no provisional point to take off and the confirmation has its own wording.
// The opponent's name and face must both be those of number 3, the one the table was opened with.
TEST(InMatchMenu, BeforeStartShowsTheStoredScoreAndAsksAboutTheMainMenu) {
    MenuTable f;
    f.open(0, 3);
    f.closeSignPopup();
    f.run(1);
    // The menu node exists from the start but stays hidden until its button is pressed.
    EXPECT_FALSE(f.menu().visible());
    f.openMenu();
    EXPECT_TRUE(f.tree.paused);
    EXPECT_TRUE(f.shown("ColumnScore"));
    EXPECT_FALSE(f.shown("ColumnSigne"));
    EXPECT_EQ(f.label("Header/Label"), f.text("PopupMenuHeaderScore"));
    EXPECT_EQ(f.label("Popup/Panel/Label"), f.text("PopupMenuAbandon0"));
    EXPECT_EQ(f.label("ColumnScore/Label2"), f.text("PopupMenuName3"));
    EXPECT_TRUE(f.shown("ColumnScore/Score/Tetes/Eux3"));
    EXPECT_FALSE(f.shown("ColumnScore/Score/Tetes/Eux0"));
    // Closing the menu must also lift the pause that opening it set.
    f.menuTap("ColumnButtons/Control6/Retour");
    EXPECT_FALSE(f.menu().visible());
    EXPECT_FALSE(f.tree.paused);
}

// The stored score starts at 2 to 1 and Start adds a provisional point to side 2. The menu has to
// hide that point, yet quitting must leave it in the record.
TEST(InMatchMenu, AfterStartHidesTheProvisionalPointAndQuittingKeepsIt) {
    MenuTable f;
    f.setScore("Training", 2, 1);
    f.open(0, 5);
    f.run(16);
    f.tap("Start Next");
    f.run(0.5);
    // Settles that the point was really added, 1 to 2; without it the frames below would prove
    // nothing.
    ASSERT_EQ(f.table().ReadScore(2), 2);
    f.openMenu();
    // The score sheet has two frames per point: 2 points are frame 4, and the opponent's 2 less
    // the provisional one are frame 2.
    EXPECT_EQ(f.frame("ColumnScore/Score/Tetes/ScoreNous"), 4);
    EXPECT_EQ(f.frame("ColumnScore/Score/Tetes/ScoreEux"), 2);
    // Two to one: we lead, and the faces say so.
    EXPECT_EQ(f.frame("ColumnScore/Score/Tetes/Nous"), 2);
    EXPECT_EQ(f.label("Popup/Panel/Label"), f.text("PopupMenuAbandon"));
    f.menuTap("ColumnButtons/Control5/Abandonner");
    EXPECT_TRUE(f.shown("Popup"));
    // The menu under the confirmation takes no tap.
    f.tap("PopupMenu/ColumnButtons/Control2/Signe");
    EXPECT_FALSE(f.shown("ColumnSigne"));
    f.menuTap("Popup/Panel/Non");
    EXPECT_FALSE(f.shown("Popup"));
    EXPECT_TRUE(f.shown("ColumnScore"));
    f.menuTap("ColumnButtons/Control5/Abandonner");
    f.menuTap("Popup/Panel/Oui");
    f.run(0.5);
    EXPECT_EQ(f.tree.currentScenePath(), "Scenes/MainMenu");
    // The record still says 2 where the menu showed 1, so the menu's figure is worked out for
    // display and not written back.
    EXPECT_EQ(f.data().whole("TrainingScore2"), 2);
}

TEST(InMatchMenu, TabsSwitchPagesAndTheLastPageComesBack) {
    MenuTable f;
    f.open(2, 0);
    // Set after the table is open and still shown in the title, so the level is read later than
    // the table's creation. Level -2 gives Tut.2.
    f.data().data["AventureLevelNow"] = -2;
    f.closeSignPopup();
    f.openMenu();
    EXPECT_EQ(f.label("Header/Label"), "Tut.2");
    f.menuTap("ColumnButtons/Control3/Paramètres");
    EXPECT_TRUE(f.shown("ColumnParametre"));
    EXPECT_EQ(f.label("Header/Label"), f.text("PopupMenuHeaderOptions"));
    f.menuTap("ColumnButtons/Control4/Règle du jeu");
    EXPECT_TRUE(f.shown("ColumnRegle/Francais"));
    EXPECT_FALSE(f.shown("ColumnRegle/English"));
    EXPECT_FALSE(f.label("ColumnRegle/Francais/Texte").empty());
    // Closing on the rules page and opening again has to return to the rules, not to the score.
    f.menuTap("ColumnButtons/Control6/Retour");
    f.openMenu();
    EXPECT_TRUE(f.shown("ColumnRegle"));
    f.menuTap("ColumnButtons/Control/Score");
    EXPECT_EQ(f.label("Header/Label"), "Tut.2");
    f.menuTap("ColumnScore/Mode");
    EXPECT_TRUE(f.shown("Popup2"));
    EXPECT_EQ(f.label("Popup2/Panel/Label"), f.text("ModeDescription0"));
    f.menuTap("Popup2/Panel/Close");
    EXPECT_FALSE(f.shown("Popup2"));
}

// The choice must reach three places without reopening anything: the menu's own labels, the table
// behind it and the settings file.
TEST(InMatchMenu, EnglishRelabelsTheMenuAndTheTableAtOnce) {
    MenuTable f;
    f.open();
    f.closeSignPopup();
    f.openMenu();
    f.menuTap("ColumnButtons/Control3/Paramètres");
    f.menuTap("ColumnParametre/Langue/Control/English");
    EXPECT_EQ(f.config().langue.text(), "English");
    // Literal English words, so the check does not depend on the text lookup that the menu uses as
    // well.
    EXPECT_EQ(f.label("Header/Label"), "SETTINGS");
    EXPECT_EQ(f.label("ColumnButtons/Control5/Abandonner2"), "Quit");
    EXPECT_EQ(f.as<engine::Label>("FaireSigne/Label")->text,
              texts(f.tree.root()).text("GameButton2", Language::English));
    ConfigManager reread(f.config().file());
    EXPECT_EQ(reread.langue.text(), "English");
}

// Filling the sliders from the settings must leave the stored levels alone, while a later move
// must be written to the file at once.
TEST(InMatchMenu, SlidersTakeTheStoredLevelsQuietlyThenFollowTheUser) {
    MenuTable f;
    f.config().musique = 3;
    f.config().son = 2;
    f.open();
    auto* music = f.as<engine::Slider>("PopupMenu/ColumnParametre/Musique/MusiqueSlider");
    auto* sound = f.as<engine::Slider>("PopupMenu/ColumnParametre/Effets sonores/SonSlider");
    EXPECT_EQ(music->value(), 3);
    EXPECT_EQ(sound->value(), 2);
    // The stored level was the slider's own: the first move still counts.
    music->setValue(5);
    sound->setValue(1);
    ConfigManager reread(f.config().file());
    EXPECT_EQ(reread.musique.whole(), 5);
    EXPECT_EQ(reread.son.whole(), 1);
}

// The stored sign is 3 throughout, and the pair decides what is offered: the full set for 0, one
// sign for 1, none for 2. Each pair gets a fresh table.
TEST(InMatchMenu, SignsPageByPair) {
    for (int pair : {0, 1, 2}) {
        MenuTable f;
        f.config().signe = 3;
        f.open(0, pair);
        f.closeSignPopup();
        f.openMenu();
        f.menuTap("ColumnButtons/Control2/Signe");
        EXPECT_EQ(f.label("Header/Label"), f.text("PopupMenuHeaderSignes"));
        if (pair == 0) {
            EXPECT_TRUE(f.shown("ColumnSigne/Grid/Signe3/Select"));
            // Picking a sign saves it straight away and moves the mark, so that 3 and 4 are not
            // marked together.
            f.menuTap("ColumnSigne/Grid/Signe4");
            EXPECT_EQ(ConfigManager(f.config().file()).signe.whole(), 4);
            EXPECT_TRUE(f.shown("ColumnSigne/Grid/Signe4/Select"));
            EXPECT_FALSE(f.shown("ColumnSigne/Grid/Signe3/Select"));
        }
        if (pair == 1) {
            // Sign 1 is marked although 3 is stored, since it is the one sign left on offer.
            EXPECT_TRUE(f.shown("ColumnSigne/Grid/Signe1/Select"));
            for (const char* hidden : {"Signe2", "Signe3", "Signe4", "Label5", "Label7", "Label8"})
                EXPECT_FALSE(f.shown(std::string("ColumnSigne/Grid/") + hidden)) << hidden;
        }
        // With no sign to choose, a line of text takes the place of the signs.
        if (pair == 2) {
            for (int n = 1; n <= 4; ++n)
                EXPECT_FALSE(f.shown("ColumnSigne/Grid/Signe" + std::to_string(n)));
            EXPECT_EQ(f.label("ColumnSigne/Grid/Label6"), f.text("PopupMenuSigne"));
        }
    }
}

TEST(InMatchMenu, Screenshots) {
    SDL_Init(SDL_INIT_VIDEO);
    engine::Canvas canvas(appInfo());
    // Advances the scene by 0.6 seconds before rendering, so a page is pictured after it has had
    // time to settle. That time counts for the following pictures as well.
    auto save = [&](MenuTable& f, const std::string& name) {
        f.tree.advance(0.6);
        EXPECT_TRUE(canvas.render(f.tree.root()));
        EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/inmatch-" + name + ".png"));
    };
    {
        MenuTable f;
        f.setScore("Training", 3, 2);
        f.open(0, 6);
        f.closeSignPopup();
        f.run(16);
        // Taken before the menu opens, to show its button on the table.
        save(f, "table-button");
        f.openMenu();
        save(f, "score");
        f.menuTap("ColumnScore/Mode");
        save(f, "mode");
        // The mode description lies over the menu and is closed before the next tab is pressed.
        f.menuTap("Popup2/Panel/Close");
        f.menuTap("ColumnButtons/Control2/Signe");
        save(f, "signs");
        f.menuTap("ColumnButtons/Control3/Paramètres");
        save(f, "settings");
        f.menuTap("ColumnButtons/Control4/Règle du jeu");
        save(f, "rules");
        f.menuTap("ColumnRegle/Francais/Suivant");
        save(f, "rules-next");
        f.menuTap("ColumnButtons/Control5/Abandonner");
        save(f, "quit");
    }
    // The sign pages with fewer choices need tables of their own, because the pair is fixed when
    // the table opens.
    for (int pair : {1, 2}) {
        MenuTable g;
        g.open(0, pair);
        g.closeSignPopup();
        g.openMenu();
        g.menuTap("ColumnButtons/Control2/Signe");
        save(g, "signs-pair" + std::to_string(pair));
    }
}

}  // namespace
}  // namespace zibs
