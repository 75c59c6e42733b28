#pragma once

// The human's partner's step as rules free of any screen: its sign, what silences it,
// which opponent catches it, and who answers the human's sign. Plain functions; the
// controllers and the sign buttons draw, wait and call.
#include <functional>
#include <optional>

#include "table/rules/BubbleKind.h"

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

// A call that answers the human's sign, with its bubble.
struct SignCall {
    int speaker = 0;
    BubbleKind kind = BubbleKind::Z;
    bool right = false;
    bool operator==(const SignCall&) const = default;
};

// Who watches the human's sign when it is made, and whether the sign is caught.
struct SignCatch {
    int watcher = 0;      // the opponent watching, or 0
    bool caught = false;  // the watcher counter-calls; otherwise it murmurs
    int murmur() const { return caught ? 0 : watcher; }
    std::optional<SignCall> counterCall() const;
};

// An opponent facing the human (head frame 0) watches the sign when it is active, seat 1
// first. Whenever either opponent faces the human, `catches` is asked once, frozen watcher
// or not (the table draws its chance there), whether the watcher catches the sign.
SignCatch catchHumanSign(int head1, int state1, int head3, int state3,
                         const std::function<bool()>& catches);

// The partner's answer to a sign that was not caught, as it stands once any murmur is over:
// facing the human (head frame 1) and active, it calls double when both partners hold four
// of a kind, else plain, right when the human holds four; otherwise it stays silent.
std::optional<SignCall> partnerAnswer(int head2, int state2, bool humanFour, bool partnerFour);

}  // namespace zibs
