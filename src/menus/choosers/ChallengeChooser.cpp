/*
 * Draws the challenge list, three slots to a page, and the steps of the challenge picked from it.
 * A tap on an open slot stores the challenge and its variant, and ChallengeDetails reads it back
 * and shows step 1; a tap on a locked one only raises the popup.
 */
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "menus/TopMenu.h"
#include "menus/choosers/Choosers.h"
#include "menus/choosers/Popup2Tuto.h"
#include "menus/prematch/PreMatch.h"
#include "menus/progress/Progression.h"

namespace zibs {

namespace pg = progression;

void Choosers::PrintChallenge() {
    Progress p = s_.progress();
    s_.DefineFond(-2);
    // The challenge to unlock next shows, locked; those before it are open.
    const int unlocked = pg::nextChallengeToUnlock(p.adventureLevelMax());
    for (int j = 0; j < 3; ++j) {
        // Slot 2 on page 1 is challenge 5.
        int c = 3 * s_.PageChallenge + j;
        std::string slot = "ChallengeScreen/Challenge" + std::to_string(j);
        s_.node(slot).setVisible(c <= unlocked && c < p.challengeCount());
        // Slots beyond the next challenge to unlock are hidden, so they need no drawing.
        if (c > unlocked) continue;
        const bool open = pg::challengeUnlocked(c, p.adventureLevelMax());
        for (int i = 0; i < pg::kSteps; ++i) {
            auto& figure = s_.sprite(slot + "/Control/Personnage" + std::to_string(i));
            // The figures are numbered from 0 but the steps from 1.
            figure.setFrame(p.challengePair(c, i + 1));
            figure.modulate = open ? engine::Color::white() : engine::Color::black();
        }
        s_.label(slot + "/Control/Star/Label").text =
            open ? std::to_string(p.challengeBestScore(c)) : "-";
        s_.label(slot + "/Mode/Label").text = open ? s_.text("ModeName" + std::to_string(c)) : "-";
        auto& trophy = s_.sprite(slot + "/Control/Trophée");
        int best = p.challengeBestStep(c);
        trophy.setVisible(open && best > 1);
        // Frame 0 is for a best step of 2. The guard also keeps a best step of 0 or 1 from giving
        // a negative frame.
        if (open && best > 1) trophy.setFrame(best - 2);
    }
}

void Choosers::_on_Button_pressed(int slot) {
    int c = 3 * s_.PageChallenge + slot;
    Progress p = s_.progress();
    if (!pg::challengeUnlocked(c, p.adventureLevelMax())) {
        // The stored challenge and variant stay as they were.
        s_.part<Popup2Tuto>("PopupChallenge").pop(c);
        return;
    }
    p.setCurrentChallenge(c);
    p.setNextVariant(pg::challengeVariant(c));
    s_.save();
    ChallengeDetails();
}

void Choosers::ChallengeDetails() {
    int c = s_.progress().currentChallenge();
    s_.DefineFond(c);
    // The star counter is there for the running score, which no step has made yet.
    s_.topMenu().ShowEtoile();
    s_.topMenu().SetValueEtoile("-");
    s_.ChallengeScreen = "plus";
    s_.label("Header/HeaderLabel").text = s_.text("PreMatchHeaderChallenges");
    s_.setPlayText("PreMatchButton3");
    s_.showMode(c);
    showDetailsBox();
    s_.node("ChallengeScreen").hide();
    // The arrows count on from CurrentStep, so it must agree with the step drawn below.
    s_.CurrentStep = 1;
    stepParam(1);
}

void Choosers::stepParam(int step) {
    Progress p = s_.progress();
    int pair = p.challengePair(p.currentChallenge(), step);
    // The step to play divides the view. If it is 3, step 2 is marked as defeated, step 3 shows
    // portrait, name and description, and step 4 is a nameless silhouette.
    int toPlay = p.challengeStep();
    s_.node("Fleche").setVisible(step != 1);
    s_.node("Fleche2").setVisible(step != pg::kSteps);
    s_.label("Header/HeaderLabel").text = s_.text("PreMatchHeader" + std::to_string(step));
    s_.node("Details/Inconnu").hide();
    portrait(pair, step > toPlay);
    std::string name = s_.text("PreMatchName" + std::to_string(pair));
    s_.label("Details/Nom").text = step > toPlay ? "" : name;
    s_.label("Details/Description").text =
        step == toPlay ? s_.text("PreMatchDesc" + std::to_string(pair)) : "";
    s_.node("Details/Defeat").setVisible(step < toPlay);
}

}  // namespace zibs
