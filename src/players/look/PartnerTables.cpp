/*
 * Holds the partner's five parts and four poses as static lists, built on first use and handed out
 * by reference. The parts start with the same frames and places that the pose facing the human
 * sets, and Main is left out of all poses, being shown by the hand sign alone.
 */
#include "players/look/PartnerTables.h"

#include "players/look/TableShorthand.h"

namespace zibs::look {

using namespace shorthand;

const std::vector<PartDef>& partnerParts() {
    static const std::vector<PartDef> parts = {
        {"Head", 3, {512, 92}, true, {1, 1}, 1},
        {"Ear", 3, {542.825, 71.053}, true, {1, 1}, 1},
        {"Eyes", 9, {509.166, 55.719}, true, {1, 1}, 1},
        {"Mouth", 5, {504.599, 97.421}, true, {1, 1}, 0},
        {"Main", 1, {566, 112}, false, {1, 1}, 0},
    };
    return parts;
}

// The entries follow the order of `PartnerPose`. A number outside 0 to 3, such as -1 or 4, gives
// the pose facing the human, not the frightened one at index 0.
const PoseEntry& partnerPose(int pose) {
    static const std::array<PoseEntry, 4> poses = {{
        {F("Head", 1), F("Ear", 1), P("Ear", 542.825, 71.053), F("Eyes", 2),
         P("Eyes", 509.166, 55.719), P("Mouth", 504.599, 97.421), F("Mouth", 4), R("Mouth", -10)},
        {F("Head", 1), F("Ear", 1), P("Ear", 542.825, 71.053), F("Eyes", 1),
         P("Eyes", 509.166, 55.719), P("Mouth", 504.599, 97.421)},
        {F("Head", 0), F("Ear", 0), P("Ear", 529.69, 77.864), F("Eyes", 4),
         P("Eyes", 489.221, 61.07), P("Mouth", 485.141, 105.204)},
        {F("Head", 2), F("Ear", 2), P("Ear", 479.098, 77.377), F("Eyes", 7),
         P("Eyes", 515.004, 61.557), P("Mouth", 520.653, 105.691)},
    }};
    return poses[static_cast<std::size_t>(pose < 0 || pose > 3 ? FacingHuman : pose)];
}

}  // namespace zibs::look
