/*
 * Ties the table's script classes to the names under which the scene loader registers them, in one
 * function that is handed the loader. Names match their classes except for Player, which is
 * registered under three names.
 */
#include "table/AnimationScripts.h"

#include "engine/SceneLoader.h"
#include "players/SignesJoueur1.h"
#include "players/SignesJoueur2.h"
#include "players/SignesJoueur3.h"
#include "table/Animations.h"
#include "table/CardsDealing.h"
#include "table/CardsToMiddle.h"
#include "table/CardsToSide.h"
#include "table/ExplosionMode.h"
#include "table/MovingButtons.h"
#include "table/Player.h"
#include "table/Sprite16.h"
#include "table/Sprite17.h"

namespace zibs {

// The strings are independent of the C++ names, so renaming a class leaves its registered name as
// it was.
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
    loader.registerScript<SignesJoueur1>("SignesJoueur1");
    loader.registerScript<SignesJoueur2>("SignesJoueur2");
    loader.registerScript<SignesJoueur3>("SignesJoueur3");
}

}  // namespace zibs
