/*
 * Looks up the table screen's nodes by path and keeps plain pointers that code such as StartNext
 * reads through `GameTable::nodes()`. The pointers own nothing and are null until `find` has run.
 * The texts are node paths seen from the table, so renaming a node in the scene means changing its
 * text here.
 */
#include "table/round/TableNodes.h"

#include <string>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/Sprite.h"
#include "players/SignesJoueur2.h"
#include "table/calls/Bulle.h"
#include "table/calls/Zabs.h"
#include "table/cards/Animations.h"
#include "table/cards/CardsDealing.h"
#include "table/cards/CardsToSide.h"
#include "table/cards/Sprite16.h"
#include "table/popups/Popup.h"
#include "table/popups/PopupSigne.h"
#include "table/round/Chrono.h"
#include "table/round/GameTable.h"
#include "table/round/StartNext.h"
#include "table/round/TopCounters.h"

namespace zibs {

void TableNodes::find(GameTable& t) {
    using engine::require;
    startNext = &require<StartNext>(t, "Start Next");
    faireSigne = &require<Zabs>(t, "FaireSigne");
    zibs = &require<engine::Button>(t, "Zib's");
    doubleZibs = &require<engine::Button>(t, "Double Zib's");
    contreZibs = &require<engine::Button>(t, "Contre Zib's");
    chrono = &require<Chrono>(t, "Chrono");
    bulle = &require<Bulle>(t, "Bulle");
    popup = &require<Popup>(t, "Popup");
    popupSigne = &require<PopupSigne>(t, "PopupSigne");
    topMenu = &require<TopCounters>(t, "TopMenu");
    sprite16 = &require<Sprite16>(t, "Sprite16");
    animations = &require<Animations>(t, "Animations");
    dealing = &require<CardsDealing>(t, "Animations/CardsDealing");
    cardsToSide = &require<CardsToSide>(t, "Animations/CardsToSide");
    // The bare name gets the `Animations/` prefix, so `player("Shake")` looks up
    // `Animations/Shake`.
    auto player = [&t](const char* name) {
        return &require<engine::AnimationPlayer>(t, std::string("Animations/") + name);
    };
    cardsToMiddle = player("CardsToMiddle");
    pushButtons = player("PushButtons");
    shake = player("Shake");
    captions.find(t);
    movingButtons = player("MovingButtons");
    timerAnimation = player("TimerAnimation");
    explosion = player("ExplosionMode");
    // Index and name differ by one: `takers[0]` is Player1 and `takers[2]` is Player3.
    takers = {player("Player1"), player("Player2"), player("Player3")};
    partner = &require<SignesJoueur2>(t, "Animations/SignesJoueur2");
    // Looked up with `find` and not `require`, so a table without boosters still opens; users must
    // test this pointer for null.
    boosters = t.find("Boosters");
}

}  // namespace zibs
