// The six Challenge round names and the four families built on them: the pre-match
// header, the result popup's title, the in-match menu's score title and the
// end-of-challenge popup's round lines.
#include <array>
#include <string>
#include <utility>

#include "services/text/TextRows.h"

namespace zibs::text {

namespace {

struct RoundTexts {
    char letter;
    std::array<const char*, 6> rounds;  // rounds 1 to 6, the last one being the final
    const char* scoreTitle;             // put before a round name in the menu's score title
    const char* roundWord;              // starts an end-of-challenge round line
    const char* secondRound;            // round 2 on an end-of-challenge round line
    const char* victory;                // the round line of a won challenge
};

constexpr RoundTexts kLanguages[] = {
    {'F',
     {"1er tour", "2ème tour", "8ème de finale", "Quart de finale", "Demi-finale", "Finale"},
     "SCORE - ",
     "Tour :",
     "2ème tour",
     "Victoire !!!"},
    {'E',
     {"First round", "Second round", "Round of sixteen", "Quarterfinal", "Semifinal", "Final"},
     "SCORE - ",
     "Round:",
     "2nd round",
     "Victory !!!"},
    {'S',
     {"Primera ronda", "Segunda ronda", "Octavos de final", "Cuartos de final", "Semifinal",
      "Final"},
     "MARCADOR - ",
     "Ronda:",
     "Segunda ronda",
     "¡¡¡Victoria!!!"},
    {'P',
     {"Primeira rodada", "Segunda rodada", "Oitavas de final", "Quartas de final", "Semifinal",
      "Final"},
     "PLACAR - ",
     "Rodada:",
     "Segunda rodada",
     "Vitória !!!"},
};

// The round word padded with blanks to this many characters starts every round line.
constexpr std::size_t kRoundLineColumn = 21;

std::string padded(std::string_view word) {
    std::size_t characters = 0;
    for (unsigned char c : word) {
        if ((c & 0xC0) != 0x80) ++characters;  // count UTF-8 characters, not bytes
    }
    std::string line(word);
    if (characters < kRoundLineColumn) line.append(kRoundLineColumn - characters, ' ');
    return line;
}

void add(Text::Table& table, const std::string& base, char letter, std::string text) {
    table.emplace(base + letter, std::move(text));
}

}  // namespace

void addRounds(Text::Table& table) {
    for (const RoundTexts& lang : kLanguages) {
        const std::string line = padded(lang.roundWord);
        for (int r = 1; r <= 6; ++r) {
            const std::string number = std::to_string(r);
            const char* name = lang.rounds[r - 1];
            add(table, "PreMatchHeader" + number, lang.letter, name);
            add(table, "GamePopupHeader" + number, lang.letter, name);
            add(table, "PopupMenuHeaderScore" + number, lang.letter,
                std::string(lang.scoreTitle) + name);
            add(table, "PopupFinTour" + number, lang.letter,
                line + (r == 2 ? lang.secondRound : name));
        }
        // Round 0 stands for the final, 7 for a won challenge.
        add(table, "PopupFinTour0", lang.letter, line + lang.rounds[5]);
        add(table, "PopupFinTour7", lang.letter, line + lang.victory);
    }
}

}  // namespace zibs::text
