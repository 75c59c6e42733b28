#pragma once

// What the in-match menu shows, as pure rules over the table's state: the scores, the
// titles and the layout of the signs page. Used by `PopupMenu`; owns nothing.

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zibs::inmatch {

using TextLookup = std::function<std::string(const std::string& key)>;

// The opponents' score as the menu shows it: once the round has started the stored score
// already holds the provisional point of a lost round, which the menu does not show.
int shownOpponentScore(int stored, int compt);

// The key of the quit confirmation: going back to the menu before Start, losing the round
// after it.
std::string abandonKey(int compt);

// The score page's title by game mode (0 Training, 1 Challenge, 2 Adventure).
std::string scoreTitle(int tournoi, int tournoiStep, int aventureLevelNow, const TextLookup& text);

// What the signs page offers for the pair: every sign, the hand only, or no sign at all.
enum class SignChoice { Every, HandOnly, None };
SignChoice signChoice(bool partnerOnlyHand, bool afraidPartner);

// The sign whose marker is visible: the first of 1, 2, 3 found visible, else 4.
int markedSign(const std::array<bool, 4>& markers);

}  // namespace zibs::inmatch

namespace zibs::inmatch {

// The rules text cut into pages that fit the menu: whole paragraphs (separated by blank
// lines) packed up to `pageChars` characters, a heading never left alone at a page's end.
// A heading is a short paragraph without a full stop; it is centred on its page.
std::vector<std::string> rulesPages(const std::string& rules, std::size_t pageChars);

}  // namespace zibs::inmatch
