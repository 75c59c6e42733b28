// The pre-match screen's entry sequence: music, the mode's upkeep, and the first view.
#include "menus/prematch/PreMatch.h"

#include <algorithm>

#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "menus/TopMenu.h"
#include "menus/messages/Message.h"
#include "menus/prematch/RecapView.h"
#include "menus/progress/Progression.h"
#include "services/Audio.h"
#include "services/Services.h"

namespace zibs {

namespace pg = progression;

void PreMatch::playMusic() {
    Audio& a = audio(*this);
    if (a.isPlaying("Musique"))
        a.PlayToMenuMusique();
    else
        a.play("MusiqueMenu");
}

// Each mode's method keeps the same order: message, enterPreMatch(), save, then the
// matchInProgress() test. The upkeep has to come before the test because it clears matches that
// are over; tested earlier, a lost match would be shown as one to continue.
void PreMatch::enter() {
    playMusic();
    node("EtoilesAventure").hide();
    switch (mode()) {
        case GameMode::Adventure:
            enterAdventure();
            break;
        case GameMode::Challenge:
            enterChallenge();
            break;
        case GameMode::Training:
            enterTraining();
            break;
    }
}

void PreMatch::enterAdventure() {
    Progress p = progress();
    popMessage(2);
    int levelMax = p.adventureLevelMax();
    // With lastWorld() at 2, a levelMax of 30 gives 3 > 2 and message 3, while 20 gives 2 and a
    // remainder of 0, so message 4. Level 0 also leaves no remainder but has no finished world
    // behind it, hence the extra test.
    if (levelMax / pg::kLevelsPerWorld > p.lastWorld())
        popMessage(3);
    else if (levelMax % pg::kLevelsPerWorld == 0 && levelMax != 0)
        popMessage(4);
    loop("SlowMove");
    pg::enterPreMatch(p, GameMode::Adventure);
    save();
    topMenu().HideEtoile2();
    topMenu().SetValueEtoile(p.starTotal());
    label("Button/MenuButton/Label").text = text("PreMatchButton1");
    if (!pg::matchInProgress(p, GameMode::Adventure)) {
        for (const char* n : {"Button/AbandonnerButton", "Mode", "Details", "PopupRecap", "Opacity",
                              "ChallengeScreen", "Button/BackButton"})
            node(n).hide();
        setPlayText("PreMatchButton3");
        node("AventureScreen").show();
        // Coming back from the level details keeps the page that was open. Otherwise the page
        // follows the highest level, held to the last world: levelMax 30 with lastWorld() 2 gives
        // min(3, 2) = 2. The state becomes `oui` only after this test, which needs the old value.
        if (AventureScreen != "plus")
            PageAventure = std::min(levelMax / pg::kLevelsPerWorld, p.lastWorld());
        // Placed after the page choice so that it overrides a kept page too: until the first real
        // game the map opens on page -1, the tutorial levels.
        if (!p.firstRealGame()) PageAventure = -1;
        AventureScreen = "oui";
        choosers_.PrintAventure();
        return;
    }
    int level = p.adventureLevel();
    int variant = static_cast<int>(pg::levelVariant(level));
    p.setNextVariant(pg::levelVariant(level));
    save();
    label("Header/HeaderLabel").text = pg::levelCaption(level, text("Niveau"));
    showRecap(2);
    node("Opacity").show();
    showMode(variant);
    loop("GameInProgress");
    label("Button/AbandonnerButton/Label").text = text("PreMatchButton2");
    setPlayText("PreMatchButton4");
    DefineFond(variant);
}

void PreMatch::enterChallenge() {
    Progress p = progress();
    popMessage(1);
    pg::enterPreMatch(p, GameMode::Challenge);
    save();
    topMenu().HideEtoile();
    placeChallengeCounters();
    loop("SlowMove");
    label("Button/MenuButton/Label").text = text("PreMatchButton1");
    if (!pg::matchInProgress(p, GameMode::Challenge)) {
        topMenu().SetValueEtoile2(pg::challengeTotal(p));
        label("Header/HeaderLabel").text = text("PreMatchHeaderChallenges");
        for (const char* n : {"Button/AbandonnerButton", "Mode", "Details", "PopupRecap", "Opacity",
                              "AventureScreen", "Fleche", "Fleche2", "Button/BackButton"})
            node(n).hide();
        setPlayText("PreMatchButton3");
        node("ChallengeScreen").show();
        CurrentStep = 0;
        ChallengeScreen = "oui";
        choosers_.PrintChallenge();
        return;
    }
    int c = p.currentChallenge();
    topMenu().SetValueEtoile2(p.challengeScore());
    // Makes the first press of the play button open the step details; without it that press would
    // start the table at once.
    RecapScreen = "oui";
    label("Button/AbandonnerButton/Label").text = text("PreMatchButton2");
    setPlayText("PreMatchButton4");
    loop("GameInProgress");
    showRecap(1);
    // The star counter beside it holds the running score once a step is won.
    topMenu().ShowEtoile();
    // At step 1 no step has been won yet, so a dash stands in place of a score.
    if (p.challengeStep() > 1)
        topMenu().SetValueEtoile(p.challengeScore());
    else
        topMenu().SetValueEtoile("-");
    CurrentStep = p.challengeStep();
    p.setNextVariant(pg::challengeVariant(c));
    save();
    label("Header/HeaderLabel").text = text("ModeName" + std::to_string(c));
    showMode(c);
    DefineFond(c);
}

// The challenge counter stands where the star counter was, as at the table; the star
// counter, which the challenge's views show too, moves to its right so the two never meet.
void PreMatch::placeChallengeCounters() {
    constexpr double kGap = 12;
    auto& points = engine::require<engine::Control>(topMenu(), "Etoile2");
    // The shift is relative to the current position, so this must run once per opening of the
    // screen; a second run would move the counter another 140. Re-entry through the menu button
    // happens only from the level details of Adventure.
    points.position.x -= 140;
    // Uses the position already shifted above. A counter moved to x 560 and 100 wide puts the star
    // counter at 560 + 100 + 12 = 672.
    engine::require<engine::Node>(topMenu(), "Etoile").position.x =
        points.position.x + points.size.x + kGap;
}

void PreMatch::enterTraining() {
    Progress p = progress();
    popMessage(0);
    pg::enterPreMatch(p, GameMode::Training);
    save();
    topMenu().HideEtoile();
    topMenu().HideEtoile2();
    loop("SlowMove");
    label("Header/HeaderLabel").text = text("Main2");
    label("Button/MenuButton/Label").text = text("PreMatchButton1");
    node("AventureScreen").hide();
    showMode(0);
    DefineFond(0);
    // With no match to continue, the list opens at position 0, and startMatch() takes the pair
    // from the position on screen. With one, the recap is shown and the stored opponent stays.
    if (!pg::matchInProgress(p, GameMode::Training)) {
        node("PopupRecap").hide();
        node("Button/AbandonnerButton").hide();
        setPlayText("PreMatchButton3");
        CurrentStep = 0;
        choosers_.entrainementParam(0);
        return;
    }
    showRecap(0);
    node("Opacity").show();
    loop("GameInProgress");
    label("Button/AbandonnerButton/Label").text = text("PreMatchButton2");
    setPlayText("PreMatchButton4");
}

void PreMatch::showRecap(int shownMode) {
    engine::Node& recap = node("PopupRecap");
    // The node was registered without a kind, so it is tested here. One that is not a RecapView is
    // still shown, just not filled, and the log tells why.
    if (auto* view = dynamic_cast<RecapView*>(&recap))
        view->affichage(shownMode);
    else
        engine::console("PopupRecap of the pre-match screen is not the score recap");
    recap.show();
}

// The popup is looked up at each call and is not among the required parts, so a screen without one
// still opens and only logs the message number.
void PreMatch::popMessage(int message) {
    if (auto* lesson = findAs<Message>("Message"))
        lesson->pop(message);
    else
        engine::console("the pre-match screen has no information popup for message " +
                        std::to_string(message));
}

}  // namespace zibs
