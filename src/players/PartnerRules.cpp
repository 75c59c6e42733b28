#include "players/PartnerRules.h"

namespace zibs {

namespace {

constexpr int kTurnedTowardOwnPartner = 2;

}  // namespace

PartnerSign choosePartnerSign(bool holdsFour, int state, int rando2, int signe) {
    if (!holdsFour || state != 1 || rando2 < 7) return {};
    return {signe, true};
}

PartnerSign silencePartnerSign(PartnerSign sign, const PartnerSilence& t) {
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
    return rando3 > 10 + 25 * (signe - 1);
}

}  // namespace zibs
