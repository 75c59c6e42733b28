/*
 * Dresses the table once its variant and opponents are known. applyTableMode sets the background
 * and switches on what the mode adds, and dressFigures fits the shared body and arm sprites to one
 * pair. Most nodes are optional here: one that is not on this screen is skipped, and the rest of
 * the mode still applies.
 */
#include "table/TableMode.h"

#include "engine/Log.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "table/Animations.h"
#include "table/Chrono.h"
#include "table/GameTable.h"
#include "table/Sprite16.h"
#include "table/Sprite17.h"

namespace zibs {

namespace {

struct Backdrop {
    engine::Vec2 position;
    engine::Vec2 scale;
};

Backdrop backdropOf(int mode) {
    switch (mode) {
        case -1:
            return {{550, 100}, {1, 1}};
        case 0:
            return {{514, 261.5}, {1.076, 1.055}};
        case 1:
            return {{490, 360}, {1, 1}};
        case 2:
            return {{490, 140}, {1, 1}};
        default:
            return {{512, 300}, {1, 1}};
    }
}

void hideAll(GameTable& t, std::initializer_list<const char*> paths) {
    for (const char* p : paths)
        if (auto* n = t.find(p)) n->hide();
}

void tutorialLevel(GameTable& t) {
    if (auto* b = t.find("Boosters")) b->hide();
    int level = gameData(t).whole("AventureLevelNow");
    // Level -3 gives message 5, -2 gives 6, and any other value gives 7 and the last set of hidden
    // buttons.
    int message = level == -3 ? 5 : level == -2 ? 6 : 7;
    if (level == -3)
        hideAll(t, {"Zib's", "Double Zib's", "Contre Zib's"});
    else if (level == -2)
        hideAll(t, {"FaireSigne", "Contre Zib's"});
    else
        hideAll(t, {"Zib's", "Double Zib's", "FaireSigne"});
    // The information messages come with the menus; until then the level just plays.
    engine::console("information message " + std::to_string(message) + " is not available yet");
}

}  // namespace

void applyTableMode(GameTable& t, int mode) {
    if (auto* fond = t.findAs<engine::Sprite>("Scene/Fond")) {
        fond->texture = "image/Fond" + std::to_string(mode) + ".png";
        // A mode outside -1 to 2 still gets its own picture but keeps the position and scale the
        // scene gave the sprite.
        if (mode >= -1 && mode <= 2) {
            Backdrop b = backdropOf(mode);
            fond->position = b.position;
            fond->scale = b.scale;
        }
    }
    if (mode == -1) {
        tutorialLevel(t);
    } else if (mode == 1) {
        if (auto* bomb = t.find("Chrono/Bombe")) bomb->show();
        if (auto* c = t.findAs<Chrono>("Chrono")) c->ExplosionMode = true;
    } else if (mode == 2) {
        // The flag goes to all four middle cards and to the Animations node; the first card is
        // looked up as Sprite16, the other three as Sprite17.
        if (auto* s = t.findAs<Sprite16>("Sprite16")) s->Tournis = true;
        for (int i = 17; i < 20; ++i)
            if (auto* s = t.findAs<Sprite17>("Sprite" + std::to_string(i))) s->Tournis = true;
        if (auto* a = t.findAs<Animations>("Animations")) a->Tournis = true;
    }
}

void dressFigures(GameTable& t, int pair) {
    FigureLayout f = figureLayout(pair);
    auto* bodyL = t.findAs<engine::Sprite>("Scene/CorpsGauche");
    auto* bodyR = t.findAs<engine::Sprite>("Scene/CorpsDroite");
    auto* armL = t.findAs<engine::Sprite>("Scene/BrasGauche");
    auto* armR = t.findAs<engine::Sprite>("Scene/BrasDroite");
    // All or nothing: with one of the four sprites missing, no part is changed and no figure is
    // shown.
    if (!bodyL || !bodyR || !armL || !armR) return;
    for (auto* s : {bodyL, bodyR}) s->texture = bodyPicture(f);
    for (auto* s : {armL, armR}) {
        s->texture = armPicture(f);
        // The column count is set before the setFrame calls below, since the frames they choose
        // belong to a sheet cut this way.
        s->hframes = f.arms3 ? 2 : 16;
    }
    bodyL->setFrame(f.bodyFrame);
    bodyL->position = f.leftBody;
    armL->position = f.leftArm;
    // Shows this pair and hides no other, so it counts on the remaining figures being hidden, as
    // TableScene leaves them.
    for (int seat : {1, 3})
        if (auto* fig = t.find(figureNodeName(pair, seat))) fig->show();
    armL->setFrame(f.arms3 ? 0 : armFrame(f.bodyFrame));
    bodyR->setFrame(rightBodyFrame(f));
    // Copies the left arm's frame, so the left arm has to be set first.
    armR->setFrame(armL->frame());
    bodyR->position = rightBody(f);
    armR->position = rightArm(f);
}

}  // namespace zibs
