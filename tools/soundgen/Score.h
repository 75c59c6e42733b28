#pragma once

#include <string_view>
#include <vector>

namespace soundgen {

// Written music, read from short text lines so that tunes stay legible in the source.
// Lengths are in sixteenth notes; beats are quarter notes from the start of the track.

struct Note {
    double beat;
    double beats;
    double midi;
};

// "c5" is middle C's octave up, "f#4" and "bb3" carry accidentals.
double parsePitch(std::string_view name);
// "g4:2 c5:2 e5:4 r:8": pitch and length per note, "r" for a rest. Throws on a typo.
std::vector<Note> parseMelody(std::string_view text, double startBeat);
// How many beats a melody or progression line lasts, rests included.
double beatsOf(std::string_view text);

struct Chord {
    double beat;
    double beats;
    int root;  // pitch class, 0 = C
    std::vector<int> intervals;

    // The root in the given octave (3 gives the octave below middle C).
    double bass(int octave) const;
    // Every chord tone placed in the octave from `lowest` up: close voicings that move
    // little from one chord to the next.
    std::vector<double> voicing(double lowest) const;
};

// "C:16 Am:16 Dm7:8 G7:8 Bbmaj7:16 C7sus:16": root, quality (none, m, 7, m7, maj7, sus) and
// length per chord.
std::vector<Chord> parseProgression(std::string_view text, double startBeat);

// Moves a note `steps` degrees along the major scale on `tonic` (a pitch class): a
// harmony a third below is inScale(note, -2, tonic).
double inScale(double midi, int steps, int tonic);

}  // namespace soundgen
