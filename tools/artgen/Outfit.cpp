/*
 * Looks up the clothes for a body shape: garment, main colour and accent are written out by sheet
 * and frame, while the skin colour is taken from the character who wears that shape. That keeps a
 * body's skin in step with its character when the latter is changed.
 */
#include "Outfit.h"

#include "Characters.h"

namespace artgen {

namespace {

// Which pair wears each body shape; pair 6's body sign uses its lit chassis.
constexpr int kWearer[2][8] = {{0, 4, 1, 2, 6, 3, 5, 6}, {7, 8, 9, 10, 11, 12, 13, 14}};

// A robot has no skin to show, so its metal colour stands in for it.
Rgb skinOf(int pair) {
    const Character c = opponent(pair, 1);
    return c.robot == Robot::None ? c.skin : c.metal;
}

}  // namespace

// For sheets 1 and 2 the frame must be 0 to 7, as it indexes kWearer unchecked; sheet 0 returns
// before that and ignores it. Sheet 2, frame 0 takes its skin from pair 7. On sheet 1, frames 4
// and 7 both lead to pair 6.
Outfit outfitOf(int sheet, int frame) {
    const auto hex = [](std::uint32_t v) { return Rgb::hex(v); };
    if (sheet == 0) return {Garment::Tee, hex(0xf08a2a), hex(0x2a8a5a), partner().skin};
    const Rgb skin = skinOf(kWearer[sheet - 1][frame]);
    if (sheet == 1) {
        switch (frame) {
            case 0:
                return {Garment::Waistcoat, hex(0x8a5a32), hex(0xf4ede0), skin};
            case 1:
                return {Garment::Robe, hex(0x5a2a90), hex(0xf4c030), skin};
            case 2:
                return {Garment::Stripes, hex(0x1f3a7a), hex(0xf6f6f2), skin};
            case 3:
                return {Garment::Leather, hex(0x2a2a30), hex(0xb0b0b8), skin};
            case 4:
                return {Garment::Chassis, hex(0x8aa0b8), hex(0x49e0ff), skin};
            case 5:
                return {Garment::Blazer, hex(0x23305a), hex(0xd03040), skin};
            case 6:
                return {Garment::Trench, hex(0xc09a5a), hex(0x6a4a2a), skin};
            default:
                return {Garment::ChassisLit, hex(0x8aa0b8), hex(0xff5040), skin};
        }
    }
    // The table lookup has already required a frame from 0 to 7, so default here means frame 7.
    switch (frame) {
        case 0:
            return {Garment::SpyCoat, hex(0x34303c), hex(0x1a1820), skin};
        case 1:
            return {Garment::Shawl, hex(0xb07ac0), hex(0xf2e6d0), skin};
        case 2:
            return {Garment::SharpVest, hex(0xb0202a), hex(0xf8f4ec), skin};
        case 3:
            return {Garment::Cardigan, hex(0x5a7a3a), hex(0xe8dcc0), skin};
        case 4:
            return {Garment::ShirtTie, hex(0xdce8f4), hex(0x2a4a9a), skin};
        case 5:
            return {Garment::Hoodie, hex(0x30c080), hex(0x1a2a3a), skin};
        case 6:
            return {Garment::RockJacket, hex(0x1a1a20), hex(0xff3a8a), skin};
        default:
            return {Garment::Jersey, hex(0xf2b02a), hex(0xd03030), skin};
    }
}

}  // namespace artgen
