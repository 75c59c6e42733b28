#pragma once

// The lessons' decks: two fixed deals, where some cards repeat on purpose, and the shuffled
// deck of the last lesson, which may deal three or four of a kind. Plain values.
#include <vector>

#include "table/rules/Cards.h"

namespace engine {
class Random;
}

namespace zibs {
class Deck;
}

namespace zibs::tuto {

std::vector<CardCode> TutorialDeck1();
std::vector<CardCode> TutorialDeck7();

// Builds the deck of the step being set up: the first lesson's deal at step 1, the
// partner's lesson at step 7, the table's 52 codes shuffled once at step 10. At any other
// step the deck stays as it is.
void initGame2(Deck& deck, int step, engine::Random& random);

}  // namespace zibs::tuto
