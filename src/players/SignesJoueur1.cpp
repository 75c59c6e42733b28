/*
 * Starts seat 1 through startOnMatchTable instead of a startWith() callback.
 */
#include "players/SignesJoueur1.h"

#include "players/MatchPlayerTable.h"

namespace zibs {

void SignesJoueur1::ready() {
    AnimationPlayer::ready();
    startOnMatchTable(*this);
}

}  // namespace zibs
