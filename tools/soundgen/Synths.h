// The table binding each sound of data/assets/sounds.txt to the function that synthesizes
// it and its peak level; read by soundgen's main, which writes the files.
#pragma once

#include <cstdio>
#include <string_view>

#include "Buffer.h"

namespace soundgen {

struct Synth {
    const char* name;
    Buffer (*make)();
    double peakDb;  // soft cues below loud ones; the music level itself comes from the player
};

// The synthesis of the sound with this name, or null when there is none.
const Synth* synthOf(std::string_view name);

// Reports each listed sound that nothing synthesizes, each synthesized sound that is not
// listed and each sound synthesized twice; true when there is none.
bool synthsMatchList(std::FILE* err);

}  // namespace soundgen
