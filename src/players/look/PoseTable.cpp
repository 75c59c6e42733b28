/*
 * Gives, for each pair, the three lists of settings that turn its seat-1 figure from one pose to
 * another. The array index is the `Pose` value, and the seat-3 values are derived when a pose is
 * applied. A list is not a reset: a property it leaves out keeps what the part list, an earlier
 * pose or a sign gave it. So a value changed in one pose must be set again in the others that show
 * the part.
 */
#include "players/look/LookTables.h"
#include "players/look/TableShorthand.h"

namespace zibs::look {

using namespace shorthand;

// The poses of each pair's seat-1 figure: facing the human, the third pose, turned toward
// its partner. A part hidden by one pose is shown again by the others.
std::array<PoseEntry, 3> posesOf(int pair) {
    // The number in F("Head", n) is not what ends up on screen through `OpponentLook`, which puts
    // in the seat's own head frame for that pose; the entry is still needed for the head to change
    // at all.
    switch (pair) {
        // The head is never moved and stays at 83, 165 from the part list. Order -1 puts the ear
        // behind it when facing and the moustache behind it when turned; at 0 both lie over it,
        // being listed later.
        case 0:
            return {
                {{F("Head", 0), F("Ear", 0), P("Ear", 30, 140), O("Ear", -1), F("Moustache", 0),
                  P("Moustache", 80, 170), O("Moustache", 0), F("Mouth", 3), P("Mouth", 79, 196.5),
                  V("Mouth", 1), F("Sourcil1", 1), P("Sourcil1", 96, 120), V("Sourcil1", 1),
                  F("Sourcil2", 1), P("Sourcil2", 63, 120), V("Sourcil2", 1)},
                 {F("Head", 1), F("Ear", 2), P("Ear", 51.5, 148), O("Ear", 0), F("Moustache", 2),
                  O("Moustache", 0), P("Moustache", 95, 170.5), P("Mouth", 94.5, 190),
                  F("Mouth", 3), V("Mouth", 1), F("Sourcil1", 0), P("Sourcil1", 88, 117),
                  V("Sourcil1", 1), V("Sourcil2", 0)},
                 {F("Head", 2), F("Ear", 1), P("Ear", 97.5, 143), O("Ear", 0), F("Moustache", 1),
                  P("Moustache", 128, 162), O("Moustache", -1), V("Mouth", 0), V("Sourcil1", 0),
                  V("Sourcil2", 0)}}};
        // The third pose tilts the eyes by 10, so the facing pose has to set the rotation back to
        // 0. Turned, only the head is left and the five other parts are hidden.
        case 1:
            return {
                {{F("Head", 0), P("Head", 125, 80), O("Head", -3), F("Hear", 0), P("Hear", 176, 85),
                  V("Hear", 1), F("Ear", 0), P("Ear", 16, 139), V("Ear", 1), F("Eyes", 0),
                  P("Eyes", 127.5, 90), R("Eyes", 0), V("Eyes", 1), F("Sourcil1", 0),
                  P("Sourcil1", 109.5, 72), V("Sourcil1", 1), F("Sourcil2", 0),
                  P("Sourcil2", 145.5, 71.5), V("Sourcil2", 1)},
                 {F("Head", 1), P("Head", 57, 80), O("Head", -3), F("Hear", 1),
                  P("Hear", -8.5, 158), V("Hear", 1), F("Ear", 1), P("Ear", 72.5, 85.5),
                  V("Ear", 1), F("Eyes", 2), P("Eyes", 147, 80), R("Eyes", 10), V("Eyes", 1),
                  F("Sourcil1", 1), P("Sourcil1", 130, 61.5), V("Sourcil1", 1), V("Sourcil2", 0)},
                 {F("Head", 2), P("Head", 50, 80), O("Head", -1), V("Hear", 0), V("Ear", 0),
                  V("Eyes", 0), V("Sourcil1", 0), V("Sourcil2", 0)}}};
        // Head, nose and mouth stay visible in all three poses and use the pose index as their
        // frame. Order -2 takes the nose behind the head when turned.
        case 2:
            return {{{F("Head", 0), F("Nose", 0), P("Nose", 68.5, 193.5), O("Nose", 0),
                      F("Mouth", 0), P("Mouth", 86, 159)},
                     {F("Head", 1), F("Nose", 1), P("Nose", 91, 182), O("Nose", 0), F("Mouth", 1),
                      P("Mouth", 86, 198.5)},
                     {F("Head", 2), F("Nose", 2), P("Nose", 117.5, 184.5), O("Nose", -2),
                      F("Mouth", 2), P("Mouth", 108, 200.5)}}};
        // The third pose narrows the eye to 0.85, which the facing pose undoes; the turned pose
        // hides it and can leave the scale alone. The ear is never hidden, so each pose gives it
        // both a place and a frame.
        case 3:
            return {{{F("Head", 0), P("Head", 112, 85), S("Eye", 1, 1), P("Eye", 118, 95),
                      V("Eye", 1), F("Mouth", 0), P("Mouth", 117.5, 125.5), V("Mouth", 1),
                      P("Ear", 53, 92), F("Ear", 0)},
                     {F("Head", 1), P("Head", 110, 85), S("Eye", 0.85, 1), P("Eye", 138, 84.5),
                      V("Eye", 1), F("Mouth", 2), P("Mouth", 137, 115.5), V("Mouth", 1),
                      P("Ear", 59, 90), F("Ear", 1)},
                     {F("Head", 2), P("Head", 108, 85), V("Eye", 0), V("Mouth", 0),
                      P("Ear", 110, 101), F("Ear", 2)}}};
        // The head moves 2 to the left with each pose: 107, 105, 103. Plain mirroring makes that
        // 917, 919, 921, a move to the right.
        case 4:
            return {{{F("Head", 0), P("Head", 107, 130)},
                     {F("Head", 1), P("Head", 105, 130)},
                     {F("Head", 2), P("Head", 103, 130)}}};
        // The head keeps its place from the part list. The other three parts need frame, place and
        // visibility in both poses that show them, as the turned pose hides them.
        case 5:
            return {{{F("Head", 0), F("Eye", 0), P("Eye", 117.5, 119.5), V("Eye", 1),
                      F("Sourcils", 0), P("Sourcils", 117.5, 101.5), V("Sourcils", 1),
                      F("Mouth", 0), P("Mouth", 117.5, 149.5), V("Mouth", 1)},
                     {F("Head", 1), F("Eye", 2), P("Eye", 136, 110), V("Eye", 1), F("Sourcils", 1),
                      P("Sourcils", 136.5, 91), V("Sourcils", 1), F("Mouth", 2),
                      P("Mouth", 135, 140.5), V("Mouth", 1)},
                     {F("Head", 2), V("Eye", 0), V("Sourcils", 0), V("Mouth", 0)}}};
        // The eyes change frame but not place: both poses that show them use 112.5, 105 from the
        // part list.
        case 6:
            return {{{F("Head", 0), P("Head", 107, 95), F("Eyes", 0), V("Eyes", 1)},
                     {F("Head", 1), P("Head", 107, 95), F("Eyes", 1), V("Eyes", 1)},
                     {F("Head", 2), P("Head", 105, 95), V("Eyes", 0)}}};
        // Bear works the other way round from the face parts: it is hidden in the first two poses
        // and shown when turned. Sourcil2 appears only when facing, so its single place is the one
        // in the part list. The third pose narrows mouth and Sourcil1 to 0.8, hence the scales of
        // 1 when facing.
        case 7:
            return {
                {{F("Head", 0), P("Head", 137, 198), P("Ponpon", 169.5, 130.5),
                  P("Mouth", 175.5, 237), S("Mouth", 1, 1), V("Mouth", 1),
                  P("Sourcil1", 157.5, 190), S("Sourcil1", 1, 1), V("Sourcil1", 1),
                  V("Sourcil2", 1), V("Bear", 0)},
                 {F("Head", 1), P("Head", 94, 198), P("Ponpon", 168, 130.5), P("Mouth", 194, 227.5),
                  S("Mouth", 0.8, 1), V("Mouth", 1), P("Sourcil1", 178, 179.5),
                  S("Sourcil1", 0.8, 1), V("Sourcil1", 1), V("Sourcil2", 0), V("Bear", 0)},
                 {F("Head", 2), P("Head", 94, 198), P("Ponpon", 168, 130.5), V("Mouth", 0),
                  V("Sourcil1", 0), V("Sourcil2", 0), V("Bear", 1)}}};
        // Head and Hand are not placed here and stay where the part list puts them. Sourcil2 is
        // also placed there, as only the facing pose shows it.
        case 8:
            return {
                {{F("Head", 0), F("Eyes", 0), P("Eyes", 175.5, 132), V("Eyes", 1),
                  P("Mouth", 175.5, 159), V("Mouth", 1), P("Sourcil", 158, 115), V("Sourcil", 1),
                  V("Sourcil2", 1)},
                 {F("Head", 1), F("Eyes", 2), P("Eyes", 194, 122.5), V("Eyes", 1),
                  P("Mouth", 193, 150), V("Mouth", 1), P("Sourcil", 178, 105), V("Sourcil", 1),
                  V("Sourcil2", 0)},
                 {F("Head", 2), V("Eyes", 0), V("Mouth", 0), V("Sourcil", 0), V("Sourcil2", 0)}}};
        // The eye is the only part scaled here, to 0.9 across in the third pose and back to 1 when
        // facing. Mouth and Sourcil have two frames each, but no pose picks one.
        case 9:
            return {{{F("Head", 0), P("Head", 135, 99), F("Eye", 0), P("Eye", 140.5, 109),
                      S("Eye", 1, 1), V("Eye", 1), P("Mouth", 140.5, 138), V("Mouth", 1),
                      P("Sourcil", 122.5, 91), V("Sourcil", 1), V("Sourcil2", 1)},
                     {F("Head", 1), P("Head", 133, 99), F("Eye", 2), P("Eye", 160, 99),
                      S("Eye", 0.9, 1), V("Eye", 1), P("Mouth", 159, 128.5), V("Mouth", 1),
                      P("Sourcil", 143, 80.5), V("Sourcil", 1), V("Sourcil2", 0)},
                     {F("Head", 2), P("Head", 131, 99), V("Eye", 0), V("Mouth", 0), V("Sourcil", 0),
                      V("Sourcil2", 0)}}};
        // Lunettes stays visible throughout. Turned, its two-frame sheet is cut into 10 columns
        // instead of 2, so frame 0 shows a tenth of the sheet, a fifth of a normal frame. The
        // other poses must set 2 again, or they would show slivers as well. Frames 0 and 1 exist
        // under both counts, so setting the frame before the columns does no harm.
        case 10:
            return {
                {{F("Head", 0), P("Head", 82, 105), S("Head", 1.05, 1), R("Head", 2), F("Eyes", 0),
                  P("Eyes", 87.5, 115), V("Eyes", 1), S("Mouth", 1, 1), P("Mouth", 87.5, 144),
                  V("Mouth", 1), F("Lunettes", 1), P("Lunettes", 87.5, 115), C("Lunettes", 2),
                  P("Sourcil", 69.5, 97), V("Sourcil", 1), V("Sourcil2", 1)},
                 {F("Head", 1), P("Head", 82, 105), S("Head", 1.05, 1), R("Head", 0), F("Eyes", 1),
                  P("Eyes", 107, 105), V("Eyes", 1), S("Mouth", 0.9, 1), P("Mouth", 106, 134.5),
                  V("Mouth", 1), F("Lunettes", 0), P("Lunettes", 107, 105), C("Lunettes", 2),
                  P("Sourcil", 90, 86.5), V("Sourcil", 1), V("Sourcil2", 0)},
                 {F("Head", 2), P("Head", 80, 105), S("Head", 1.15, 1), R("Head", 0), V("Eyes", 0),
                  V("Mouth", 0), F("Lunettes", 0), P("Lunettes", 129.5, 107), C("Lunettes", 10),
                  V("Sourcil", 0), V("Sourcil2", 0)}}};
        // Only the head changes; the other three parts keep the place and visibility of the part
        // list. HeadBis lies at 146, 136, exactly where the head is when facing, so moving one
        // calls for moving the other.
        case 11:
            return {{{F("Head", 0), P("Head", 146, 136)},
                     {F("Head", 1), P("Head", 144, 136)},
                     {F("Head", 2), P("Head", 142, 136)}}};
        // Eyes2 and Sourcil2 belong to the facing pose alone and take their places from the part
        // list. Casque follows the head in the first two poses and is hidden when turned.
        case 12:
            return {
                {{F("Head", 0), P("Head", 114, 125), F("Casque", 0), P("Casque", 114, 73.5),
                  V("Casque", 1), P("Mouth", 119.5, 163), S("Mouth", 1, 1), V("Mouth", 1),
                  F("Eyes", 0), P("Eyes", 101, 135), V("Eyes", 1), V("Eyes2", 1),
                  P("Sourcil", 102, 117.5), S("Sourcil", 1, 1), V("Sourcil", 1), V("Sourcil2", 1)},
                 {F("Head", 1), P("Head", 112, 125), F("Casque", 1), P("Casque", 114, 73),
                  V("Casque", 1), P("Mouth", 137, 154), S("Mouth", 0.8, 1), V("Mouth", 1),
                  F("Eyes", 1), P("Eyes", 122, 124.5), S("Eyes", 0.8, 0.8), V("Eyes", 1),
                  V("Eyes2", 0), P("Sourcil", 122, 107), S("Sourcil", 0.8, 1), V("Sourcil", 1),
                  V("Sourcil2", 0)},
                 {F("Head", 2), P("Head", 110, 125), V("Casque", 0), V("Mouth", 0), V("Eyes", 0),
                  V("Eyes2", 0), V("Sourcil", 0), V("Sourcil2", 0)}}};
        // The head is widened to 1.05 when turned, so both other poses set its scale back to 1.
        // Cheveux and Sourcil2 show only when facing.
        case 13:
            return {{{F("Head", 0), P("Head", 153, 119), S("Head", 1, 1), F("Mouth", 0),
                      P("Mouth", 158.5, 157.5), V("Mouth", 1), P("Sourcil", 141, 111),
                      S("Sourcil", 1, 1), V("Sourcil", 1), V("Sourcil2", 1), V("Cheveux", 1)},
                     {F("Head", 1), P("Head", 151, 119), S("Head", 1, 1), F("Mouth", 2),
                      P("Mouth", 176, 148.5), V("Mouth", 1), P("Sourcil", 161, 100.5),
                      S("Sourcil", 0.85, 1), V("Sourcil", 1), V("Sourcil2", 0), V("Cheveux", 0)},
                     {F("Head", 2), P("Head", 149, 119), S("Head", 1.05, 1), V("Mouth", 0),
                      V("Sourcil", 0), V("Sourcil2", 0), V("Cheveux", 0)}}};
        // Oreille stays visible and behind the head in all three poses, through order -3 when
        // facing and through its earlier place in the part list at order 0. Its x may be negative:
        // -29 mirrors to 1024 + 29 = 1053.
        case 14:
            return {{{F("Head", 0), P("Head", 26, 122), F("Mouth", 0), P("Mouth", 31.5, 160),
                      V("Mouth", 1), F("Eyes", 0), P("Eyes", 31.5, 132), V("Eyes", 1),
                      F("Oreille", 0), P("Oreille", -29, 129), O("Oreille", -3)},
                     {F("Head", 1), P("Head", 24, 122), F("Mouth", 1), P("Mouth", 50, 150.5),
                      V("Mouth", 1), F("Eyes", 1), P("Eyes", 51, 122), V("Eyes", 1),
                      F("Oreille", 1), P("Oreille", -23.5, 127.5), O("Oreille", 0)},
                     {F("Head", 2), P("Head", 22, 122), V("Mouth", 0), V("Eyes", 0),
                      F("Oreille", 2), P("Oreille", 23.5, 137.5), O("Oreille", 0)}}};
        // An unknown pair gets three empty lists, so applying any of its poses sets nothing on the
        // parts.
        default:
            return {};
    }
}

}  // namespace zibs::look
