/*
 * Holds the decisions around the human side's signs. For the partner's own sign, choosePartnerSign
 * and silencePartnerSign settle what is shown, then catchingSpeaker and catchesSign tell who
 * catches it. For the human's sign, catchHumanSign comes first and partnerAnswer applies when
 * nobody caught it.
 */
#include "players/PartnerRules.h"

namespace zibs {

namespace {

constexpr int kTurnedTowardOwnPartner = 2;
// Head frames are numbered differently by seat: an opponent faces the human on frame 0, the
// partner on frame 1.
constexpr int kFacingTheHuman = 0;
constexpr int kPartnerFacingTheHuman = 1;

}  // namespace

PartnerSign choosePartnerSign(bool holdsFour, int state, int rando2, int signe) {
    if (!holdsFour || state != 1 || rando2 < 7) return {};
    return {signe, true};
}

PartnerSign silencePartnerSign(PartnerSign sign, const PartnerSilence& t) {
    // This hides the sign but leaves jeFaisMonSigne set, whereas the tutorial levels below clear
    // both.
    if (t.compt == 0 || t.state == 0 || t.afraid) sign.animToPlay = 0;
    // The adventure's first and last tutorial levels are played without the partner's sign.
    if (t.adventureLevel == -3 || t.adventureLevel == -1) sign = {};
    return sign;
}

int catchingSpeaker(int headPose1, int state1, int headPose3, int state3) {
    if (headPose1 == kTurnedTowardOwnPartner && state1 == 1) return 1;
    if (headPose3 == kTurnedTowardOwnPartner && state3 == 1) return 3;
    return 0;
}

bool catchesSign(int rando3, int signe) {
    // Sign 2 needs a draw above 35 and sign 3 one above 60, so 65 and 40 draws of 100 succeed.
    return rando3 > 10 + 25 * (signe - 1);
}

std::optional<SignCall> SignCatch::counterCall() const {
    if (!caught) return std::nullopt;
    return SignCall{watcher, BubbleKind::CZ, true};
}

SignCatch catchHumanSign(int head1, int state1, int head3, int state3,
                         const std::function<bool()>& catches) {
    if (head1 != kFacingTheHuman && head3 != kFacingTheHuman) return {};
    SignCatch c;
    if (head1 == kFacingTheHuman && state1 == 1)
        c.watcher = 1;
    else if (head3 == kFacingTheHuman && state3 == 1)
        c.watcher = 3;
    // Asked before the watcher is tested; inside the && below, a missing watcher would skip the
    // draw.
    const bool met = catches();
    c.caught = c.watcher != 0 && met;
    return c;
}

std::optional<SignCall> partnerAnswer(int head2, int state2, bool humanFour, bool partnerFour) {
    if (state2 != 1 || head2 != kPartnerFacingTheHuman) return std::nullopt;
    if (humanFour && partnerFour) return SignCall{2, BubbleKind::DZ, true};
    return SignCall{2, BubbleKind::Z, humanFour};
}

}  // namespace zibs
