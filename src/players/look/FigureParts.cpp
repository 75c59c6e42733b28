/*
 * Lists the sprites that make up each opponent pair's seat-1 figure and the state each one starts
 * in. A part made by `part` has no place of its own and relies on the pose table for it, while one
 * made by `placed` stays where it is put here until something moves it. Whatever the poses leave
 * unset, such as a start frame or a scale, carries over from this list, so a change here has to be
 * checked against the pose table.
 */
#include "players/look/LookTables.h"

namespace zibs::look {

namespace {

// The empty position is 0,0, so each pose that shows such a part must also set its position.
PartDef part(const char* name, int frames) {
    return {name, frames, {}, true, {1, 1}, 0};
}
// A part no pose places, shown or not from the start.
PartDef placed(const char* name, int frames, XY at, bool visible = true) {
    return {name, frames, at, visible, {1, 1}, 0};
}

}  // namespace

// Each pair's figure parts in drawing order (later ones are drawn over earlier ones at the
// same drawing order), with their sheets' frame counts.
std::vector<PartDef> partsOf(int pair) {
    switch (pair) {
        case 0:
            return {placed("Head", 3, {83, 165}), part("Ear", 3),      part("Mouth", 5),
                    part("Moustache", 3),         part("Sourcil1", 2), part("Sourcil2", 2)};
        case 1:
            return {part("Head", 3), part("Hear", 2),     part("Ear", 2),
                    part("Eyes", 4), part("Sourcil1", 2), part("Sourcil2", 1)};
        // No pose names the Finger, so it stays hidden until something other than a pose shows it;
        // the same goes for the Hand of pairs 3 and 7.
        case 2:
            return {placed("Head", 3, {62, 170}), part("Mouth", 6), part("Nose", 3),
                    placed("Finger", 1, {122, 150}, false)};
        case 3:
            return {part("Head", 3), part("Ear", 3), part("Eye", 2), part("Mouth", 4),
                    placed("Hand", 1, {160, 128}, false)};
        case 4:
            return {part("Head", 3)};
        case 5:
            return {placed("Head", 3, {112, 110}), part("Eye", 4), part("Sourcils", 2),
                    part("Mouth", 4)};
        case 6:
            return {part("Head", 3), placed("Eyes", 2, {112.5, 105}),
                    placed("Finger", 1, {150, 104}, false)};
        // The poses move and scale this mouth but never set its frame, so they show the start
        // frame 1.
        case 7:
            return {part("Head", 3),
                    placed("Bear", 1, {214.5, 239}, false),
                    part("Ponpon", 1),
                    PartDef{"Mouth", 2, {175, 230}, true, {1, 1}, 1},
                    part("Sourcil1", 1),
                    placed("Sourcil2", 1, {193.5, 189.5}),
                    placed("Hand", 1, {222, 190}, false)};
        case 8:
            return {placed("Head", 3, {170, 122}),
                    part("Eyes", 3),
                    part("Mouth", 2),
                    part("Sourcil", 1),
                    placed("Sourcil2", 1, {192.5, 114.5}),
                    placed("Hand", 1, {226, 262})};
        case 9:
            return {part("Head", 3), part("Eye", 3), part("Mouth", 2), part("Sourcil", 2),
                    placed("Sourcil2", 2, {158.5, 90.5})};
        case 10:
            return {part("Head", 3),
                    part("Eyes", 2),
                    part("Lunettes", 2),
                    part("Sourcil", 1),
                    placed("Sourcil2", 1, {105.5, 96.5}),
                    part("Mouth", 2)};
        case 11:
            return {part("Head", 3), placed("HeadBis", 2, {146, 136}, false),
                    placed("Cafe", 1, {196, 178}, false), placed("Bras", 1, {214, 282})};
        // The facing pose sets no scale for Eyes and so relies on the 0.8 given here, which the
        // third pose sets again.
        case 12:
            return {part("Head", 3),
                    part("Casque", 3),
                    PartDef{"Eyes", 4, {}, true, {0.8, 0.8}, 0},
                    placed("Eyes2", 3, {137.5, 134.5}),
                    part("Sourcil", 1),
                    placed("Sourcil2", 1, {136.5, 117}),
                    part("Mouth", 3)};
        case 13:
            return {part("Head", 3),
                    placed("Cheveux", 1, {153, 77.5}),
                    part("Mouth", 4),
                    part("Sourcil", 1),
                    placed("Sourcil2", 1, {175.5, 110}),
                    placed("Main", 1, {206, 160}, false)};
        // Oreille comes before Head so that the head covers it even when both have drawing order
        // 0. No pose sets the scale of Eyes, so 1.2 by 1.1 holds in the poses that show them.
        case 14:
            return {part("Oreille", 3), part("Head", 3),
                    PartDef{"Eyes", 2, {}, true, {1.2, 1.1}, 0}, part("Mouth", 2)};
        default:
            return {};
    }
}

}  // namespace zibs::look
