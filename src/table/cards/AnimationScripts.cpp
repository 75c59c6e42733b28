/*
 * Binds script names to the classes the scene loader creates for them. Most need only their type,
 * but the three sign controllers go through a factory that also gives them a start function for
 * this table. A name must be registered before a scene that uses it is loaded.
 */
#include "table/cards/AnimationScripts.h"

#include "engine/SceneLoader.h"
#include "players/SignesJoueur1.h"
#include "players/SignesJoueur2.h"
#include "players/SignesJoueur3.h"
#include "table/calls/ExplosionMode.h"
#include "table/cards/Animations.h"
#include "table/cards/CardsDealing.h"
#include "table/cards/CardsToMiddle.h"
#include "table/cards/CardsToSide.h"
#include "table/cards/Player.h"
#include "table/cards/Sprite16.h"
#include "table/cards/Sprite17.h"
#include "table/popups/MovingButtons.h"
#include "table/round/MatchPlayerTable.h"

namespace zibs {

namespace {

// The computer seats of this screen play on the match table's view and figures.
template <class Controller>
void registerMatchSeat(engine::SceneLoader& loader, const char* script) {
    // The start function is set before the loader receives the seat, so no controller is handed
    // over without it. Its generic parameter lets one body serve all three controller types.
    loader.registerScript(script, [] {
        auto seat = std::make_unique<Controller>();
        seat->startWith([](auto& self) { startOnMatchTable(self); });
        return seat;
    });
}

}  // namespace

void registerAnimationScripts(engine::SceneLoader& loader) {
    loader.registerScript<Animations>("Animations");
    loader.registerScript<CardsDealing>("CardsDealing");
    loader.registerScript<CardsToSide>("CardsToSide");
    loader.registerScript<CardsToMiddle>("CardsToMiddle");
    // One take player serves the three computer seats.
    for (const char* seat : {"Player", "Player2", "Player3"}) loader.registerScript<Player>(seat);
    loader.registerScript<Sprite16>("Sprite16");
    loader.registerScript<Sprite17>("Sprite17");
    loader.registerScript<ExplosionMode>("ExplosionMode");
    loader.registerScript<MovingButtons>("MovingButtons");
    registerMatchSeat<SignesJoueur1>(loader, "SignesJoueur1");
    registerMatchSeat<SignesJoueur2>(loader, "SignesJoueur2");
    registerMatchSeat<SignesJoueur3>(loader, "SignesJoueur3");
}

}  // namespace zibs
