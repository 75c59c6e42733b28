#pragma once

// The human's partner's step as rules free of any screen: its sign, what silences it and
// which opponent catches it. The partner's controller draws and waits.

namespace zibs {

// The partner's pose draws: 1 faces the human, 2 turns toward seat 1, 3 toward seat 3.
inline constexpr int kPartnerPoses = 3;

// The side's sign the partner shows this step (0 for none), and whether it is shown for
// real, so that an opponent may catch it.
struct PartnerSign {
    int animToPlay = 0;
    bool jeFaisMonSigne = false;
    bool operator==(const PartnerSign&) const = default;
};

// With four of a kind and active, `rando2` 7 to 20 (of 1..20) shows the side's sign.
PartnerSign choosePartnerSign(bool holdsFour, int state, int rando2, int signe);

// What the step reads half a second later.
struct PartnerSilence {
    int compt = 0;
    int state = 1;
    bool afraid = false;
    int adventureLevel = 0;
};

PartnerSign silencePartnerSign(PartnerSign sign, const PartnerSilence& terms);

// The opponent that watches the partner's sign: seat 1 when it is turned toward its own
// partner (HeadPose 2) and active, else seat 3 on the same terms, else 0.
int catchingSpeaker(int headPose1, int state1, int headPose3, int state3);

// A watching opponent catches sign `signe` when `rando3` (1..100) is above
// 10 + 25 x (signe - 1): sign 1 in 90 draws of 100, sign 4 in 15.
bool catchesSign(int rando3, int signe);

}  // namespace zibs
