#pragma once

// The opponents' behaviour step as rules free of any screen: the pose draw, the sign
// choice, what silences a sign and which call follows it. The controllers draw and wait.

#include <functional>
#include <optional>

#include "table/rules/OpponentProfile.h"

namespace zibs {

// The pair whose opponents agree without a visible sign.
inline constexpr int kTelepathPair = 4;

// Pose draws: 1 turns the opponent toward its own partner, 2 is the third pose, any
// higher draw faces the human. While the profile is unset the draw is 1.
inline constexpr int kTurnedDraw = 1;
int opponentPoseDraw(const std::optional<int>& lookAtMe, engine::Random& random);

// The sign chosen before any silencing: 0 for none, else 1 to 4; `real` when it is the
// opponents' real sign.
struct SignChoice {
    int sign = 0;
    bool real = false;
    bool operator==(const SignChoice&) const = default;
};

// A fresh `alea`, 1 to 4.
using AleaDraw = std::function<int()>;

// A sign other than `signeAdverse`: for signs 1 to 3 `alea` is drawn again while it
// equals it; for sign 4 it is (rando2 mod 3) + 1.
int falseSign(int signeAdverse, int rando2, int alea, const AleaDraw& redraw);

// By difficulty (1 Normal, 2 Expert; any other value shows nothing), whether the opponent
// holds four of a kind, and the draws rando2 (1..20) and alea (1..4).
SignChoice chooseSign(int difficulte, bool holdsFour, int rando2, int alea, int signeAdverse,
                      const AleaDraw& redraw);

// Whether the pair drops its real sign `sign` when made turned toward its own partner.
bool droppedWhenTurned(int pair, int sign);

// What the step reads when it settles the sign.
struct SilenceTerms {
    int pair = 0;
    int rando = 0;  // the step's pose draw
    int compt = 0;
    bool Telepathie = false;
    int ownState = 1;
    int adventureLevel = 0;
};

// The sign the step shows (0 for none) and whether a real sign was made that may be called.
struct StepSign {
    int animToPlay = 0;
    bool finalZibs = false;
    bool operator==(const StepSign&) const = default;
};

StepSign settleSign(const SignChoice& choice, const SilenceTerms& terms);

enum class OpponentCall { None, CounterCall, PartnerCall };

// What the step reads, in the instant the sign starts, to choose the call that follows.
struct CallTerms {
    bool finalZibs = false;
    bool humanPartnerLooksHere = false;  // the human's partner is turned toward this seat
    bool Telepathie = false;
    int ownState = 1;
    int humanPartnerState = 1;
    int ownPartnerState = 1;
    int ProbaPartnerReussiCZ = kPartnerCounterCallChance;
    int ProbaZibsQuandSigneAdverse = 75;
    int rando3 = 100;    // 1..100, the own partner's call
    int callDraw = 100;  // 1..100, the human partner's counter call
};

// The counter call of the human's partner is tried first, then the own partner's call.
OpponentCall chooseCall(const CallTerms& terms);

}  // namespace zibs
