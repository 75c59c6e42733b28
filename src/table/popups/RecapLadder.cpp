/*
 * Turns the saved challenge into display rows for the ladder. LadderScores::read() brings stored
 * values into range first, so the row builders can use them without checks. ladderRows() builds
 * every row for a given rank, and tableLadder() supplies that rank from the scores and adds the
 * points of a step just won.
 */
#include "table/popups/RecapLadder.h"

#include "engine/Log.h"
#include "services/Progress.h"
#include "services/SaveKeys.h"
#include "table/popups/Popup.h"
#include "table/rules/ChallengeScore.h"
#include "table/rules/MatchRecords.h"
#include "table/rules/OpponentProfile.h"

namespace zibs {

namespace {

constexpr int kSteps = kChallengeSteps;

// Accepts 0 to high inclusive; the index serves only the console line.
int entry(int v, std::string_view what, int index, int high) {
    if (v < 0 || v > high) {
        engine::console(std::string(what) + "[" + std::to_string(index) +
                        "] = " + std::to_string(v) + " is out of range: read as 0");
        return 0;
    }
    return v;
}

}  // namespace

LadderScores LadderScores::read(const Progress& p) {
    LadderScores s;
    s.challenge = p.currentChallenge();
    for (int i = 0; i < kSteps; ++i) {
        auto k = static_cast<std::size_t>(i);
        // challengePair() counts steps from 1 while stepScore() below counts from 0.
        s.pairs[k] = entry(p.challengePair(s.challenge, i + 1), keys::AdversaireChallenge,
                           kSteps * s.challenge + i, kPairCount - 1);
        s.side1[k] = entry(p.stepScore(1, i), keys::ChallengeScore1, i, kPointsToWin);
        s.side2[k] = entry(p.stepScore(2, i), keys::ChallengeScore2, i, kPointsToWin);
    }
    return s;
}

std::string PersoNumber(int pair) {
    // The first seven pairs were drawn in another order than their numbers.
    static constexpr int kPicture[] = {0, 2, 3, 5, 1, 6, 4};
    if (pair >= 0 && pair < 7) return std::to_string(kPicture[pair]);
    return std::to_string(pair);
}

// Takes the picture number from PersoNumber(), not the pair: pair 3 has picture 5, so its scale is
// 0.4.
double Scale(int n) {
    static constexpr double kScale[] = {0.35, 0.3, 0.3, 0.4, 0.3, 0.4, 0.25, 0.35, 0.6};
    if (n >= 0 && n < 9) return kScale[n];
    return 0.35;
}

std::array<LadderRow, 6> ladderRows(const LadderScores& s, int rang) {
    std::array<LadderRow, 6> rows;
    for (int k = 1; k <= kSteps; ++k) {
        auto i = static_cast<std::size_t>(k - 1);
        LadderRow& r = rows[i];
        int a = s.side1[i], b = s.side2[i];
        r.scoreNous = a * 2;
        r.scoreEux = b * 2;
        Popup::FaceFrames faces = Popup::faceFrames(a, b);
        r.nousFrame = faces.nous;
        r.euxFrame = faces.eux;
        std::string n = PersoNumber(s.pairs[i]);
        r.head = "image/Tournoi" + n + "-Head.png";
        r.headScale = Scale(std::stoi(n));
        r.silhouette = k > rang;
        // Points are the score difference times the step number: 5 to 3 at step 4 gives 8. The row
        // at rang itself gets none here.
        if (k < rang) r.points = std::to_string((a - b) * k);
    }
    return rows;
}

int playedRang(const LadderScores& s) {
    int rang = 0;
    for (int k = 1; k <= kSteps; ++k) {
        auto i = static_cast<std::size_t>(k - 1);
        // Keeps the last step with a point on either side, so a step still at 0-0 does not count
        // as played.
        if (s.side1[i] != 0 || s.side2[i] != 0) rang = k;
    }
    return rang;
}

std::array<LadderRow, 6> tableLadder(const LadderScores& s) {
    int rang = playedRang(s);
    auto rows = ladderRows(s, rang);
    if (rang > 0) {
        auto i = static_cast<std::size_t>(rang - 1);
        // The current step earns its points only once side 1 has won it, by the same formula as
        // the earlier rows.
        if (s.side1[i] > 4) rows[i].points = std::to_string((s.side1[i] - s.side2[i]) * rang);
    }
    return rows;
}

}  // namespace zibs
