/*
 * Sets up the table's look for a match: `applyTableMode` picks the room and switches on what the
 * variant adds, and `dressFigures` fits textures, frames and positions to the playing pair. Both
 * reach their nodes through `GameTable`, and `applyTableMode` also needs `nodes()` to be filled.
 * Neither function undoes what an earlier call with another variant or pair has shown or switched
 * on.
 */
#include "table/round/TableMode.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "table/calls/Zabs.h"
#include "table/cards/Animations.h"
#include "table/cards/Sprite16.h"
#include "table/cards/Sprite17.h"
#include "table/popups/LessonPopup.h"
#include "table/round/Chrono.h"
#include "table/round/GameTable.h"

namespace zibs {

namespace {

struct Backdrop {
    engine::Vec2 position;
    engine::Vec2 scale;
};

// Each variant's room, placed behind the table.
Backdrop backdropOf(TableVariant variant) {
    switch (variant) {
        case TableVariant::TutorialLevel:
            return {{550, 100}, {1, 1}};
        case TableVariant::Classic:
            return {{514, 261.5}, {1.076, 1.055}};
        case TableVariant::Explosive:
            return {{490, 360}, {1, 1}};
        case TableVariant::MovingCards:
            return {{490, 140}, {1, 1}};
    }
    // A variant without a case of its own gets this placement.
    return {{512, 300}, {1, 1}};
}

void hideAll(std::initializer_list<engine::Node*> nodes) {
    for (engine::Node* n : nodes) n->hide();
}

void tutorialLevel(GameTable& t) {
    const TableNodes& n = t.nodes();
    if (n.boosters) n.boosters->hide();
    int level = t.progress().adventureLevel();
    // Level -3 opens message 5 and keeps `faireSigne`, -2 opens 6 and keeps `zibs` and
    // `doubleZibs`, and any other level opens 7 and keeps `contreZibs`.
    int message = level == -3 ? 5 : level == -2 ? 6 : 7;
    if (level == -3)
        hideAll({n.zibs, n.doubleZibs, n.contreZibs});
    else if (level == -2)
        hideAll({n.faireSigne, n.contreZibs});
    else
        hideAll({n.zibs, n.doubleZibs, n.faireSigne});
    // Each tutorial level opens on its lesson, every time.
    if (auto* lesson = t.findAs<LessonPopup>("Message"))
        lesson->pop(message);
    else
        engine::console("the table has no information message " + std::to_string(message));
}

}  // namespace

void applyTableMode(GameTable& t, TableVariant variant) {
    auto& fond = engine::require<engine::Sprite>(t, "Scene/Fond");
    int number = static_cast<int>(variant);
    // The enum's numeric value is part of the file name, so renumbering the variants would pick
    // other pictures.
    fond.texture = "image/Fond" + std::to_string(number) + ".png";
    Backdrop b = backdropOf(variant);
    fond.position = b.position;
    fond.scale = b.scale;
    const TableNodes& n = t.nodes();
    switch (variant) {
        case TableVariant::TutorialLevel:
            tutorialLevel(t);
            break;
        case TableVariant::Explosive:
            engine::require<engine::Node>(*n.chrono, "Bombe").show();
            n.chrono->ExplosionMode = true;
            break;
        case TableVariant::MovingCards:
            n.sprite16->Tournis = true;
            // Sprite17, Sprite18 and Sprite19 share one class, while `sprite16` has its own and is
            // set apart.
            for (int i = 17; i < 20; ++i)
                engine::require<Sprite17>(t, "Sprite" + std::to_string(i)).Tournis = true;
            n.animations->Tournis = true;
            break;
        case TableVariant::Classic:
            break;
    }
}

void dressFigures(GameTable& t, int pair) {
    using engine::require;
    FigureLayout f = figureLayout(pair);
    auto& bodyL = require<engine::Sprite>(t, "Scene/CorpsGauche");
    auto& bodyR = require<engine::Sprite>(t, "Scene/CorpsDroite");
    auto& armL = require<engine::Sprite>(t, "Scene/BrasGauche");
    auto& armR = require<engine::Sprite>(t, "Scene/BrasDroite");
    for (auto* s : {&bodyL, &bodyR}) s->texture = bodyPicture(f);
    for (auto* s : {&armL, &armR}) {
        s->texture = armPicture(f);
        // The column count belongs to the arm texture and is set before `setFrame` below, because
        // a frame number only has a meaning on a sheet already cut: 2 columns for `arms3`, 16
        // otherwise.
        s->hframes = f.arms3 ? 2 : 16;
    }
    bodyL.setFrame(f.bodyFrame);
    bodyL.position = f.leftBody;
    armL.position = f.leftArm;
    for (int seat : {1, 3}) require<engine::Node>(t, figureNodeName(pair, seat)).show();
    armL.setFrame(f.arms3 ? 0 : armFrame(f.bodyFrame));
    bodyR.setFrame(rightBodyFrame(f));
    // The right arm copies the left arm's frame, so this line has to follow `armL.setFrame`; the
    // right body gets a frame of its own from `rightBodyFrame`.
    armR.setFrame(armL.frame());
    bodyR.position = rightBody(f);
    armR.position = rightArm(f);
}

}  // namespace zibs
