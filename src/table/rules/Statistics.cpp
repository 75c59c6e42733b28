#include "table/rules/Statistics.h"

#include <algorithm>
#include <limits>

#include "services/GameDataManager.h"
#include "services/StatKeys.h"
#include "table/rules/ChallengeScore.h"
#include "table/rules/MatchRecords.h"

namespace zibs {

namespace {

struct Stats {
    GameDataManager& g;
    Track track;

    int get(std::string_view name) const { return g.whole(stats::key(track, name)); }
    void set(std::string_view name, int v) const { g.data[stats::key(track, name)] = v; }
    // A count already at the integer limit stays there rather than turning negative.
    void add(std::string_view name) const {
        int n = get(name);
        set(name, n == std::numeric_limits<int>::max() ? n : n + 1);
    }
    void raise(std::string_view name, int v) const { set(name, std::max(get(name), v)); }
    void flag(std::string_view name) const { g.data[stats::key(track, name)] = true; }
    void flagStep(int step) const {
        std::string k = stats::key(track, stats::TournoiKickAss);
        auto& list = g.data[k];
        if (!list.is_array() || list.size() != kChallengeSteps)
            list = GameDataManager::Record::array({0, 0, 0, 0, 0, 0});
        list[step - 1] = 1;
    }
};

std::string_view callKey(BubbleKind kind, bool side1) {
    switch (kind) {
        case BubbleKind::Z:
            return side1 ? stats::Zibs1 : stats::Zibs2;
        case BubbleKind::DZ:
            return side1 ? stats::DoubleZibs1 : stats::DoubleZibs2;
        case BubbleKind::CZ:
            return side1 ? stats::ContreZibs1 : stats::ContreZibs2;
        default:
            return {};
    }
}

// The match flags belong to the match in play: its first round starts them afresh.
void followMatch(GameDataManager& g, const SettledRound& r) {
    bool firstRound = r.score1 - r.points1 == 0 && r.score2 - r.points2 == 0;
    bool signed_ = g.truth(stats::MancheSigne);
    bool side1 = r.speaker == 0 || r.speaker == 2;
    bool ownCounter = side1 && r.right && r.kind == BubbleKind::CZ;
    bool other = r.points1 > 0 && !ownCounter;
    g.data[std::string(stats::MatchSigne)] = signed_ || (!firstRound && g.truth(stats::MatchSigne));
    g.data[std::string(stats::MatchAutreQueContre)] =
        other || (!firstRound && g.truth(stats::MatchAutreQueContre));
    g.data[std::string(stats::MancheSigne)] = false;
}

void challengeEnd(const Stats& s, Progress& p, bool won, int margin) {
    int step = p.challengeStep();
    if (!won) {
        if (step < 4) s.set(stats::TournoiQuart, 0);
        return;
    }
    if (margin >= 3) s.flagStep(step);
    s.raise(stats::TournoiBestTour, step + 1);
    s.raise(stats::TournoiBestScore, p.challengeScore() + challengePoints(margin, step));
    if (step == 3) {
        s.add(stats::TournoiQuart);
        s.raise(stats::TournoiQuartBest, s.get(stats::TournoiQuart));
    }
}

void matchEnd(GameDataManager& g, const Stats& s, const SettledRound& r) {
    bool won = r.score1 >= kPointsToWin;
    if (won) {
        s.add(stats::Partie1);
        s.add(stats::VictoireDeSuite);
        s.raise(stats::VictoireDeSuiteBest, s.get(stats::VictoireDeSuite));
        if (!g.truth(stats::MatchSigne)) s.flag(stats::SansSigne);
        if (!g.truth(stats::MatchAutreQueContre)) s.flag(stats::QueContreZibs);
    } else {
        s.add(stats::Partie2);
        s.set(stats::VictoireDeSuite, 0);
    }
    if (r.mode == GameMode::Challenge) {
        Progress p(g);
        challengeEnd(s, p, won, r.score1 - r.score2);
    }
}

}  // namespace

void recordSettledRound(GameDataManager& g, int difficulte, const SettledRound& r) {
    Stats s{g, difficulte == 2 ? Track::Expert : Track::Normal};
    bool side1 = r.speaker == 0 || r.speaker == 2;
    // A wrong call counts for nobody; a right one for the side that made it.
    std::string_view call = callKey(r.kind, side1);
    if (r.right && !call.empty()) s.add(call);
    if (r.points1 > 0) s.add(stats::Manche1);
    if (r.points2 > 0) s.add(stats::Manche2);
    followMatch(g, r);
    if (r.score1 >= kPointsToWin || r.score2 >= kPointsToWin) matchEnd(g, s, r);
}

void recordHumanSign(GameDataManager& g) {
    g.data[std::string(stats::MancheSigne)] = true;
}

}  // namespace zibs
