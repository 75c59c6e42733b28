#pragma once

#include <array>
#include <string>
#include <vector>

namespace zibs {

class Progress;

// What each row of a challenge's six-step ladder shows, worked out from the save record
// alone. Both score recaps draw from it; it holds nothing between draws.
struct LadderRow {
    int scoreNous = 0;  // frame of side 1's digit sprite
    int scoreEux = 0;   // frame of side 2's digit sprite
    int nousFrame = 1;  // side 1's face: behind, level, ahead
    int euxFrame = 4;   // the opponents' face in the same three cases
    std::string head;   // picture of the step opponent's head
    double headScale = 0.35;
    bool silhouette = false;  // a step not reached yet
    std::string points;       // the step's points, or empty
};

// The scores of the challenge being played, one entry per step.
struct LadderScores {
    int challenge = 0;
    std::array<int, 6> pairs{};
    std::array<int, 6> side1{};
    std::array<int, 6> side2{};

    // Read from the record; entries out of range are reported and read as 0.
    static LadderScores read(const Progress& p);
};

// Picture number of a pair's head, as text.
std::string PersoNumber(int pair);
// Size of head picture n in a ladder row.
double Scale(int n);

// The six rows with `rang` splitting played rows (before it, with points) from rows not
// reached (after it, silhouettes).
std::array<LadderRow, 6> ladderRows(const LadderScores& s, int rang);
// On the table: the step just played is the last one with a score; a won step also shows
// its points. 0 when no step has a score.
int playedRang(const LadderScores& s);
std::array<LadderRow, 6> tableLadder(const LadderScores& s);

}  // namespace zibs
