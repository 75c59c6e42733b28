/*
 * Holds the table from sound names to their synthesis functions and checks it against the asset
 * list. Lookups return pointers into the constant table, which stay valid for the whole run. main
 * runs the check first because it dereferences the lookup result for each listed sound without
 * testing it.
 */
#include "Synths.h"

#include <algorithm>
#include <array>

#include "Cues.h"
#include "Music.h"
#include "assets/SoundNames.h"

namespace soundgen {

namespace {

constexpr std::array kSynths{
    Synth{"Musique", tableMusic, -1.0},  Synth{"MusiqueMenu", menuMusic, -1.0},
    Synth{"Annonces", annonces, -1.0},   Synth{"Win", win, -1.0},
    Synth{"Stars", stars, -2.0},         Synth{"Dring", dring, -2.0},
    Synth{"Cartes", cartes, -3.0},       Synth{"Vent", vent, -2.0},
    Synth{"Clic", clic, -8.0},           Synth{"Loose", loose, -1.5},
    Synth{"Booster", booster, -1.5},     Synth{"TicTac", ticTac, -4.0},
    Synth{"Sonnerie", sonnerie, -3.0},   Synth{"Mmmhhh", mmmhhh, -1.5},
    Synth{"Explosion", explosion, -1.0}, Synth{"FinIA", finIa, -3.0},
    Synth{"Succes", succes, -1.5},       Synth{"Wouhou", wouhou, -1.5},
};

// Taking a string_view makes the comparison one of text; two char pointers would compare
// addresses.
bool isListed(std::string_view name) {
    return std::any_of(assets::kSounds.begin(), assets::kSounds.end(),
                       [name](const assets::Sound& s) { return name == s.name; });
}

}  // namespace

const Synth* synthOf(std::string_view name) {
    for (const Synth& s : kSynths)
        if (name == s.name) return &s;
    return nullptr;
}

bool synthsMatchList(std::FILE* err) {
    bool ok = true;
    for (const assets::Sound& s : assets::kSounds) {
        if (synthOf(s.name)) continue;
        std::fprintf(err,
                     "soundgen: %s is listed in data/assets/sounds.txt but nothing "
                     "synthesizes it\n",
                     s.name);
        ok = false;
    }
    // The lookup stops at the first matching entry, so a later entry with the same name gets back
    // a different address, which is how a duplicate is found. The first of the pair passes.
    for (const Synth& s : kSynths) {
        if (!isListed(s.name)) {
            std::fprintf(err,
                         "soundgen: %s is synthesized but not listed in "
                         "data/assets/sounds.txt\n",
                         s.name);
            ok = false;
        } else if (synthOf(s.name) != &s) {
            std::fprintf(err, "soundgen: %s is synthesized twice\n", s.name);
            ok = false;
        }
    }
    return ok;
}

}  // namespace soundgen
