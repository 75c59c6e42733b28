#pragma once

// The human's partner's look as data: its figure's parts and its four poses. Read by the
// partner's look and by the picture generator; static tables owned by nobody.

#include <vector>

#include "players/look/LookTables.h"

namespace zibs::look {

// The partner's poses, by pose draw: 1 facing the human, 2 toward seat 1, 3 toward seat 3;
// index 0 is the frightened pose.
enum PartnerPose { Afraid = 0, FacingHuman = 1, TowardSeat1 = 2, TowardSeat3 = 3 };

const std::vector<PartDef>& partnerParts();
const PoseEntry& partnerPose(int pose);
// The hand the hand sign shows, and the nod of the head sign (a figure that sinks and
// comes back), added once when the look is made.
inline constexpr double kPartnerNod = 3;

}  // namespace zibs::look
