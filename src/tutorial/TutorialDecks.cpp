/*
 * Supplies the card order for the three steps that deal. Two are written out by hand and padded
 * with a repeated group of four cards, and the third is the table's own order, shuffled. initGame2
 * picks one by step and replaces the deck's cards.
 */
#include "tutorial/TutorialDecks.h"

#include "engine/Random.h"
#include "table/rules/Deck.h"

namespace zibs::tuto {

namespace {

void appendTimes(std::vector<CardCode>& deck, int times, const std::vector<CardCode>& group) {
    for (int i = 0; i < times; ++i) deck.insert(deck.end(), group.begin(), group.end());
}

}  // namespace

std::vector<CardCode> TutorialDeck1() {
    std::vector<CardCode> d{"101", "206", "307", "410", "102", "103", "104", "105", "302", "303",
                            "304", "311", "208", "209", "204", "210", "107", "212", "309", "413",
                            "211", "205", "213", "112", "407", "207", "412", "401"};
    // 28 listed cards plus 6 times 4 make 52, so a change to the list must be balanced here.
    appendTimes(d, 6, {"107", "207", "412", "413"});
    return d;
}

std::vector<CardCode> TutorialDeck7() {
    std::vector<CardCode> d{"101", "208", "310", "412", "102", "103", "104", "107", "109",
                            "209", "410", "411", "202", "203", "204", "206", "201", "207",
                            "309", "413", "313", "409", "106", "108", "302", "403", "304",
                            "401", "213", "307", "301", "313", "110", "211", "105", "311"};
    // 36 listed cards plus 4 times 4 make 52.
    appendTimes(d, 4, {"107", "207", "412", "413"});
    return d;
}

void initGame2(Deck& deck, int step, engine::Random& random) {
    if (step == 1) {
        deck.cartes = TutorialDeck1();
    } else if (step == 7) {
        deck.cartes = TutorialDeck7();
    } else if (step == 10) {
        // Emptied first because the table order is appended, and cards of the previous deal would
        // otherwise stay in the deck.
        deck.cartes.clear();
        deck.appendTableOrder();
        random.shuffle(deck.cartes);
    }
}

}  // namespace zibs::tuto
