/*
 * Works out what the in-match menu shows from plain values, without touching any node. The first
 * half picks scores, titles and signs; the second cuts the rules text into pages, where paragraphs
 * splits it, isHeading sorts the pieces and rulesPages packs them.
 */
#include "menus/inmatch/InMatchRules.h"

#include <algorithm>

#include "engine/Log.h"
#include "menus/progress/Progression.h"

namespace zibs::inmatch {

namespace {
constexpr int kLastRound = progression::kSteps;
}

int shownOpponentScore(int stored, int compt) {
    // After the start a stored 4 shows as 3, and 0 stays 0 rather than turning negative.
    return compt != 0 && stored > 0 ? stored - 1 : stored;
}

std::string abandonKey(int compt) {
    return compt == 0 ? "PopupMenuAbandon0" : "PopupMenuAbandon";
}

std::string scoreTitle(int tournoi, int tournoiStep, int aventureLevelNow, const TextLookup& text) {
    if (tournoi == 1) {
        // After the final is won the step reads 7: the title stays on the final.
        int round = std::clamp(tournoiStep, 1, kLastRound);
        // Step 7 passes silently as the won final; a step of 0 is logged and titled as round 1.
        if (round != tournoiStep && tournoiStep != kLastRound + 1)
            engine::console("challenge round " + std::to_string(tournoiStep) +
                            " is out of range: titled as the nearest round");
        return text("PopupMenuHeaderScore" + std::to_string(round));
    }
    if (tournoi == 2) {
        // Level -3 reads "Tut.1" and level -1 "Tut.3"; from 0 up the level is shown plus one.
        if (aventureLevelNow < 0) return "Tut." + std::to_string(aventureLevelNow + 4);
        return text("Niveau") + " " + std::to_string(aventureLevelNow + 1);
    }
    return text("PopupMenuHeaderScore");
}

SignChoice signChoice(bool partnerOnlyHand, bool afraidPartner) {
    // Tested first, so the hand wins when both flags are set.
    if (partnerOnlyHand) return SignChoice::HandOnly;
    if (afraidPartner) return SignChoice::None;
    return SignChoice::Every;
}

int markedSign(const std::array<bool, 4>& markers) {
    for (int k = 0; k < 3; ++k)
        if (markers[static_cast<std::size_t>(k)]) return k + 1;
    // The fourth marker is not looked at: 4 is also the answer when none is visible.
    return 4;
}

}  // namespace zibs::inmatch

namespace zibs::inmatch {

namespace {

constexpr std::size_t kHeadingChars = 40;

std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find("\n\n", i);
        // The last paragraph has no blank line after it and runs to the end.
        if (end == std::string::npos) end = text.size();
        std::string p = text.substr(i, end - i);
        while (!p.empty() && (p.back() == '\n' || p.back() == ' ')) p.pop_back();
        while (!p.empty() && p.front() == '\n') p.erase(p.begin());
        if (!p.empty()) out.push_back(p);
        // This may step past the end of the text, which ends the loop.
        i = end + 2;
    }
    return out;
}

bool isHeading(const std::string& p) {
    return p.size() <= kHeadingChars && p.find('.') == std::string::npos &&
           p.find('\n') == std::string::npos;
}

}  // namespace

std::vector<std::string> rulesPages(const std::string& rules, std::size_t pageChars) {
    std::vector<std::string> pages;
    std::string page;
    std::size_t used = 0;
    std::string heading;
    for (const std::string& p : paragraphs(rules)) {
        if (isHeading(p)) {
            // Held back until its paragraph arrives, so that both land on the same page.
            heading = p;
            continue;
        }
        std::size_t size = p.size() + heading.size();
        // With 900 allowed, 700 used and 250 to add, a new page starts. A paragraph longer than a
        // whole page still goes in, alone, because an empty page is not pushed.
        if (used > 0 && used + size > pageChars) {
            pages.push_back(page);
            page.clear();
            used = 0;
        }
        if (!heading.empty())
            page += (page.empty() ? "" : "\n") + ("[center]" + heading + "[/center]");
        page += p + "\n";
        // Tags and line breaks are not counted.
        used += size;
        heading.clear();
    }
    if (!heading.empty()) page += "[center]" + heading + "[/center]";
    if (!page.empty()) pages.push_back(page);
    return pages;
}

}  // namespace zibs::inmatch
