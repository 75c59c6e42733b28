/*
 * Starts seat 3 through startOnMatchTable instead of a startWith() callback.
 */
#include "players/SignesJoueur3.h"

#include "players/MatchPlayerTable.h"

namespace zibs {

void SignesJoueur3::ready() {
    AnimationPlayer::ready();
    startOnMatchTable(*this);
}

}  // namespace zibs
