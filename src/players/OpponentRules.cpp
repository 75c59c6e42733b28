/*
 * Turns draws and table values into an opponent's pose, sign and call, keeping no state between
 * steps. A step uses the functions in order: opponentPoseDraw, chooseSign, settleSign, then
 * chooseCall, which needs the finalZibs that settleSign left. A sign can lose its animation and
 * still allow a call, so the two results are kept apart.
 */
#include "players/OpponentRules.h"

#include <array>
#include <initializer_list>

#include "engine/Random.h"

namespace zibs {

namespace {

constexpr int kSigns = 4;
constexpr int kPairs = 15;

// The real signs each pair drops in the pose that hides most of its face.
constexpr std::array<std::array<bool, kSigns + 1>, kPairs> kDroppedWhenTurned = [] {
    // Signs count from 1, so column 0 stays unused. Pairs 2 and 4 have no entry and drop nothing.
    std::array<std::array<bool, kSigns + 1>, kPairs> dropped{};
    auto drop = [&dropped](int pair, std::initializer_list<int> signs) {
        for (int s : signs)
            dropped[static_cast<std::size_t>(pair)][static_cast<std::size_t>(s)] = true;
    };
    drop(0, {1, 3});
    drop(1, {1, 2, 3});
    drop(3, {1, 3});
    drop(5, {1, 2, 3});
    drop(6, {1});
    drop(7, {3, 4});
    drop(8, {1, 2, 3});
    drop(9, {1, 2, 4});
    drop(10, {1, 2, 3, 4});
    drop(11, {2});
    drop(12, {1, 2, 3});
    drop(13, {1, 2});
    drop(14, {2, 3, 4});
    return dropped;
}();

// The comparison is strict: with draws of 1 to 100, a percentage of 75 succeeds for 1 to 74.
bool below(int draw, int percent) {
    return draw < percent;
}

}  // namespace

int opponentPoseDraw(const std::optional<int>& lookAtMe, engine::Random& random) {
    if (!lookAtMe) return kTurnedDraw;
    // A bound of 2 or less leaves a single draw: the turned pose.
    if (*lookAtMe <= kTurnedDraw + 1) return kTurnedDraw;
    // The bound is excluded: a value of 5 draws 1 to 4, of which 3 and 4 face the human.
    return random.whole(kTurnedDraw, *lookAtMe);
}

int falseSign(int signeAdverse, int rando2, int alea, const AleaDraw& redraw) {
    // The initial `alea` is ignored here: rando2 = 7 gives 7 % 3 + 1 = 2, and the result can never
    // be 4.
    if (signeAdverse == kSigns) return rando2 % 3 + 1;
    while (alea == signeAdverse) alea = redraw();
    return alea;
}

SignChoice chooseSign(int difficulte, bool holdsFour, int rando2, int alea, int signeAdverse,
                      const AleaDraw& redraw) {
    const SignChoice none{};
    const SignChoice real{signeAdverse, true};
    // Kept as a lambda so that `redraw` is used only when a false sign is really chosen.
    auto fake = [&] { return SignChoice{falseSign(signeAdverse, rando2, alea, redraw), false}; };
    if (difficulte == 1) return holdsFour && rando2 >= 7 ? real : none;
    if (difficulte != 2) return none;
    // With four of a kind, draws 1 and 2 show nothing, 3 to 6 a false sign and 7 to 20 the real
    // one. Without it, 1 to 5 bluff and the rest show nothing.
    if (holdsFour) {
        if (rando2 >= 7) return real;
        return rando2 >= 3 ? fake() : none;
    }
    return rando2 <= 5 ? fake() : none;
}

bool droppedWhenTurned(int pair, int sign) {
    // Sign 0, an already silenced step, ends here as not dropped.
    if (pair < 0 || pair >= kPairs || sign < 1 || sign > kSigns) return false;
    return kDroppedWhenTurned[static_cast<std::size_t>(pair)][static_cast<std::size_t>(sign)];
}

StepSign settleSign(const SignChoice& choice, const SilenceTerms& terms) {
    StepSign step{choice.sign, choice.real};
    bool regardPartner = choice.real && terms.rando == kTurnedDraw && terms.pair != kTelepathPair;
    // Only the animation goes; finalZibs stays, so a call can follow an unseen sign. This must
    // precede the dropped-sign check: pair 0 turned with real sign 1 ends as {0, false}, but under
    // Telepathie the check sees sign 0 and the step ends as {0, true}.
    if (terms.compt == 0 || terms.Telepathie || terms.ownState == 0) step.animToPlay = 0;
    // The adventure's first two tutorial levels are played without opponent signs.
    if (terms.adventureLevel == -3 || terms.adventureLevel == -2) step = {};
    // Only the real sign is checked: a false sign in the turned pose is shown as drawn.
    if (regardPartner && droppedWhenTurned(terms.pair, step.animToPlay)) step = {};
    return step;
}

// A counter call that misses its draw falls through to the own partner's chance. Telepathie rules
// out the counter call only.
OpponentCall chooseCall(const CallTerms& t) {
    bool active = t.finalZibs && t.ownState == 1;
    if (active && t.humanPartnerLooksHere && !t.Telepathie && t.humanPartnerState == 1 &&
        below(t.callDraw, t.ProbaPartnerReussiCZ))
        return OpponentCall::CounterCall;
    if (active && t.ownPartnerState == 1 && below(t.rando3, t.ProbaZibsQuandSigneAdverse))
        return OpponentCall::PartnerCall;
    return OpponentCall::None;
}

}  // namespace zibs
