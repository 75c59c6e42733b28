/*
 * Moves the saved statistics after a settled round. The call and the round are counted first, then
 * the flags that follow the match are updated, and a match end is handled last because it reads
 * those flags. The human's sign is noted during the round and folded into the match flags when the
 * round settles.
 */
#include "table/rules/Statistics.h"

#include "services/StatKeys.h"
#include "services/StatRecord.h"
#include "table/rules/ChallengeScore.h"
#include "table/rules/MatchRecords.h"

namespace zibs {

namespace {

std::string_view callKey(BubbleKind kind, bool side1) {
    switch (kind) {
        case BubbleKind::Z:
            return side1 ? stats::Zibs1 : stats::Zibs2;
        case BubbleKind::DZ:
            return side1 ? stats::DoubleZibs1 : stats::DoubleZibs2;
        case BubbleKind::CZ:
            return side1 ? stats::ContreZibs1 : stats::ContreZibs2;
        default:
            // An empty key tells recordSettledRound that this kind of call has no counter.
            return {};
    }
}

// The match flags belong to the match in play: its first round starts them afresh.
void followMatch(StatRecord& s, const SettledRound& r) {
    // Taking the round's points off gives the score before it: 3 to 1 after a 2 to 0 round was 1
    // to 1, so the earlier flags carry over.
    bool firstRound = r.score1 - r.points1 == 0 && r.score2 - r.points2 == 0;
    bool side1 = r.speaker == 0 || r.speaker == 2;
    // Points side 1 gains in any other way, such as from an opponent's wrong call, set
    // scoredOtherwise.
    bool ownCounter = side1 && r.right && r.kind == BubbleKind::CZ;
    bool other = r.points1 > 0 && !ownCounter;
    s.setSignedThisMatch(s.signedThisRound() || (!firstRound && s.signedThisMatch()));
    s.setScoredOtherwise(other || (!firstRound && s.scoredOtherwise()));
    // Cleared only after the line above has used it, ready for the next round.
    s.setSignedThisRound(false);
}

void challengeEnd(StatRecord& s, const Progress& p, bool won, int margin) {
    int step = p.challengeStep();
    if (!won) {
        // A loss at step 4 or later leaves this count alone.
        if (step < 4) s.setCount(stats::TournoiQuart, 0);
        return;
    }
    if (margin >= 3) s.setWideWin(step);
    s.raise(stats::TournoiBestTour, step + 1);
    // The saved score does not include this win yet, so its points are added here, as challengeWon
    // does for the record itself.
    s.raise(stats::TournoiBestScore, p.challengeScore() + challengePoints(margin, step));
    if (step == 3) {
        s.addOne(stats::TournoiQuart);
        s.raise(stats::TournoiQuartBest, s.count(stats::TournoiQuart));
    }
}

void matchEnd(GameDataManager& g, StatRecord& s, const SettledRound& r) {
    bool won = r.score1 >= kPointsToWin;
    if (won) {
        s.addOne(stats::Partie1);
        s.addOne(stats::VictoireDeSuite);
        // Raised after the count, so the best streak includes this win.
        s.raise(stats::VictoireDeSuiteBest, s.count(stats::VictoireDeSuite));
        if (!s.signedThisMatch()) s.setFlag(stats::SansSigne);
        if (!s.scoredOtherwise()) s.setFlag(stats::QueContreZibs);
    } else {
        s.addOne(stats::Partie2);
        s.setCount(stats::VictoireDeSuite, 0);
    }
    if (r.mode == GameMode::Challenge) challengeEnd(s, Progress(g), won, r.score1 - r.score2);
}

}  // namespace

void recordSettledRound(GameDataManager& g, int difficulte, const SettledRound& r) {
    StatRecord s(g, difficulte == 2 ? Track::Expert : Track::Normal);
    bool side1 = r.speaker == 0 || r.speaker == 2;
    // A wrong call counts for nobody; a right one for the side that made it.
    std::string_view call = callKey(r.kind, side1);
    if (r.right && !call.empty()) s.addOne(call);
    if (r.points1 > 0) s.addOne(stats::Manche1);
    if (r.points2 > 0) s.addOne(stats::Manche2);
    followMatch(s, r);
    if (r.score1 >= kPointsToWin || r.score2 >= kPointsToWin) matchEnd(g, s, r);
}

// The sign is the match's, whatever the track.
void recordHumanSign(GameDataManager& g) {
    StatRecord(g, Track::Normal).setSignedThisRound(true);
}

}  // namespace zibs
