#pragma once

#include "Color.h"

namespace artgen {

enum class Garment {
    Waistcoat,
    Robe,
    Stripes,
    Leather,
    Chassis,
    ChassisLit,
    Blazer,
    Trench,
    SpyCoat,
    Shawl,
    SharpVest,
    Cardigan,
    ShirtTie,
    Hoodie,
    RockJacket,
    Jersey,
    Tee
};

// The clothes of one body shape, shared by its arm frames.
struct Outfit {
    Garment garment;
    Rgb main;
    Rgb accent;
    Rgb skin;
};

// Body shape f of sheet 1 or 2 (the partner uses sheet 0).
Outfit outfitOf(int sheet, int frame);

}  // namespace artgen
