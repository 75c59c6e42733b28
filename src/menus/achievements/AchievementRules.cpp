#include "menus/achievements/AchievementRules.h"

#include <algorithm>
#include <limits>

#include "services/StatKeys.h"
#include "services/StatRecord.h"

namespace zibs::achievements {

namespace {

struct Counted {
    int n;
    int target;
};

// Each count is at most the integer limit: their sum is taken wide so that it cannot
// overflow, and shown at the limit beyond it.
int games(const StatReader& s) {
    long long sum = static_cast<long long>(s.count(stats::Partie1)) + s.count(stats::Partie2);
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

// The streaks are read at their best, so that a streak broken before the screen was
// opened still counts.
int streak(const StatReader& s) {
    return std::max(s.count(stats::VictoireDeSuite), s.count(stats::VictoireDeSuiteBest));
}

int quarters(const StatReader& s) {
    return std::max(s.count(stats::TournoiQuart), s.count(stats::TournoiQuartBest));
}

// The achievements that count toward a target, with the value they count.
std::optional<Progress> counted(const StatReader& s, int n) {
    auto of = [](int value, int target) { return Progress{value, target}; };
    switch (n) {
        case 1:
            return of(games(s), 1);
        case 2:
            return of(games(s), 10);
        case 3:
            return of(games(s), 100);
        case 4:
            return of(s.count(stats::Partie1), 1);
        case 5:
            return of(s.count(stats::Partie1), 10);
        case 6:
            return of(s.count(stats::Partie1), 50);
        case 7:
            return of(s.count(stats::Partie1), 100);
        case 8:
            return of(s.count(stats::Zibs1), 100);
        case 9:
            return of(s.count(stats::DoubleZibs1), 100);
        case 10:
            return of(s.count(stats::ContreZibs1), 100);
        case 11:
            return of(streak(s), 5);
        case 12:
            return of(streak(s), 10);
        case 22:
            return of(quarters(s), 3);
        default:
            return std::nullopt;
    }
}

}  // namespace

std::vector<int> numbers() {
    std::vector<int> out;
    for (int n = 1; n <= kFlagCount; ++n)
        if (exists(n)) out.push_back(n);
    return out;
}

bool exists(int n) {
    return n >= 1 && n <= kFlagCount && n != 15;
}

bool met(const GameDataManager& g, Track t, int n) {
    const StatReader s(g, t);
    if (auto c = counted(s, n)) return c->value >= c->target;
    if (n == 13) return s.flag(stats::SansSigne);
    if (n == 14) return s.flag(stats::QueContreZibs);
    if (n >= 16 && n <= 21) return s.wideWin(n - 15);
    int bestTour = s.count(stats::TournoiBestTour);
    int bestScore = s.count(stats::TournoiBestScore);
    switch (n) {
        case 23:
            return bestTour >= 5;
        case 24:
            return bestTour >= 6;
        case 25:
            return bestTour >= 7;
        case 26:
            return bestScore >= 10;
        case 27:
            return bestScore >= 40;
        case 28:
            return bestScore >= 80;
        default:
            return false;
    }
}

std::optional<Progress> progress(const GameDataManager& g, Track t, int n) {
    return counted(StatReader(g, t), n);
}

bool unlocked(const GameDataManager& g, Track t, int n) {
    return StatReader(g, t).unlocked(n);
}

int unlockedCount(const GameDataManager& g, Track t) {
    int count = 0;
    for (int n : numbers()) count += unlocked(g, t, n) ? 1 : 0;
    return count;
}

// The rest goes on from the blank that ended a line, as the windows count it; the blank
// itself is not drawn at the head of the next line.
std::string wrap28(std::string_view rest) {
    constexpr std::size_t kWidth = 28;
    auto drawn = [](std::string_view line) {
        if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        return std::string(line);
    };
    std::string out;
    while (rest.size() > kWidth) {
        // The last blank among the first 28 characters; a window with none after its
        // first character is cut hard at 28.
        std::size_t cut = rest.substr(0, kWidth).rfind(' ');
        if (cut == std::string_view::npos || cut == 0) cut = kWidth;
        out += drawn(rest.substr(0, cut)) + "\n";
        rest.remove_prefix(cut);
    }
    return out + drawn(rest);
}

PopupText popupText(std::string_view text) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {std::string(text), ""};
    std::string_view rest = text.substr(colon + 1);
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    return {std::string(text.substr(0, colon)), wrap28(rest)};
}

}  // namespace zibs::achievements
