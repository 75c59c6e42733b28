#pragma once

// The tests' hook into the table roots' state that no move of the game sets directly: a
// profile tuned by hand, a pair not read yet, a deck put in without the screen's start-up.
#include "table/round/GameTable.h"
#include "table/round/Jeu.h"
#include "table/round/RoundTable.h"
#include "table/rules/OpponentProfile.h"

struct TableProbe {
    static zibs::OpponentProfile& profile(zibs::GameTable& t) { return t.profile_; }
    static void setPair(zibs::GameTable& t, int pair) { t.adversaire_ = pair; }
    static void useDeck(zibs::RoundTable& t, zibs::Jeu& jeu) { t.useDeck(jeu); }
};
