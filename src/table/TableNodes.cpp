/*
 * Looks up the table's nodes once and keeps pointers to them, so that other code can reach them
 * through GameTable::nodes() without searching again. It has to run before that code does: Zabs
 * and Boosters use these pointers with no null check.
 */
#include "table/TableNodes.h"

#include <string>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/Sprite.h"
#include "players/SignesJoueur2.h"
#include "table/Animations.h"
#include "table/Bulle.h"
#include "table/CardsDealing.h"
#include "table/CardsToSide.h"
#include "table/Chrono.h"
#include "table/GameTable.h"
#include "table/Popup.h"
#include "table/PopupSigne.h"
#include "table/Sprite16.h"
#include "table/StartNext.h"
#include "table/TopCounters.h"
#include "table/Zabs.h"

namespace zibs {

void TableNodes::find(GameTable& t) {
    using engine::require;
    // require hands back a reference, so a pointer taken from it is never null. The type is part
    // of the request: a node has to be there under this path and be of this kind.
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
    // Ordered by seat, so seat n is at index n - 1: the player for seat 3 is at index 2.
    takers = {player("Player1"), player("Player2"), player("Player3")};
    partner = &require<SignesJoueur2>(t, "Animations/SignesJoueur2");
    // Found with plain find, so unlike the others this one may be null.
    boosters = t.find("Boosters");
}

}  // namespace zibs
