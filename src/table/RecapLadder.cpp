/*
 * Turns the saved challenge scores into display rows for the ladder. LadderScores::read first
 * brings the stored numbers into range, so the row functions can use them without checks.
 * tableLadder then finds the last step played and adds the points of a match already won there.
 */
#include "table/RecapLadder.h"

#include "engine/Log.h"
#include "services/GameDataManager.h"
#include "services/SaveKeys.h"
#include "table/Popup.h"
#include "table/rules/ChallengeScore.h"
#include "table/rules/OpponentProfile.h"

namespace zibs {

namespace {

constexpr int kSteps = kChallengeSteps;

// An index past the end of the list gives `low` without a message, while a stored value out of
// range is logged first.
int entry(const GameDataManager& data, std::string_view key, int index, int low, int high) {
    int v = index < data.listSize(key) ? data.listWhole(key, index) : low;
    if (v < low || v > high) {
        engine::console(std::string(key) + "[" + std::to_string(index) + "] = " +
                        std::to_string(v) + " is out of range: read as " + std::to_string(low));
        return low;
    }
    return v;
}

}  // namespace

LadderScores LadderScores::read(const GameDataManager& data) {
    LadderScores s;
    s.challenge = data.whole(keys::CurrentChallenge);
    if (s.challenge < 0 || s.challenge > 2) {
        engine::console("challenge " + std::to_string(s.challenge) + " is no challenge: read as 0");
        s.challenge = 0;
    }
    for (int i = 0; i < kSteps; ++i) {
        auto k = static_cast<std::size_t>(i);
        // The pairs of the challenges lie one after another in a single list. With six steps, the
        // second step of challenge 1 is at index 6 + 1 = 7.
        s.pairs[k] =
            entry(data, keys::AdversaireChallenge, kSteps * s.challenge + i, 0, kPairCount - 1);
        s.side1[k] = entry(data, keys::ChallengeScore1, i, 0, 5);
        s.side2[k] = entry(data, keys::ChallengeScore2, i, 0, 5);
    }
    return s;
}

std::string PersoNumber(int pair) {
    // The first seven pairs were drawn in another order than their numbers.
    static constexpr int kPicture[] = {0, 2, 3, 5, 1, 6, 4};
    if (pair >= 0 && pair < 7) return std::to_string(kPicture[pair]);
    return std::to_string(pair);
}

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
        // Scales follow the picture number, not the pair: pair 3 uses picture 5, which is scaled
        // by 0.4.
        r.headScale = Scale(std::stoi(n));
        r.silhouette = k > rang;
        // Steps before `rang` show the margin times the step, so 5 to 2 at step 3 gives 9. The row
        // at `rang` shows its head but no points yet.
        if (k < rang) r.points = std::to_string((a - b) * k);
    }
    return rows;
}

// Finds the highest step with a score other than 0 to 0, or 0 when there is none.
int playedRang(const LadderScores& s) {
    int rang = 0;
    for (int k = 1; k <= kSteps; ++k) {
        auto i = static_cast<std::size_t>(k - 1);
        if (s.side1[i] != 0 || s.side2[i] != 0) rang = k;
    }
    return rang;
}

std::array<LadderRow, 6> tableLadder(const LadderScores& s) {
    int rang = playedRang(s);
    auto rows = ladderRows(s, rang);
    if (rang > 0) {
        auto i = static_cast<std::size_t>(rang - 1);
        // More than 4 points means side 1 has won this match, so its points can be shown although
        // ladderRows left them out.
        if (s.side1[i] > 4) rows[i].points = std::to_string((s.side1[i] - s.side2[i]) * rang);
    }
    return rows;
}

}  // namespace zibs
