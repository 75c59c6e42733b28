/*
 * Turns lines of symbol:length words into timed notes and chords. One word splitter serves
 * melodies, progressions and length counts; each parser keeps a running beat, so a word starts
 * where the previous one ended. Malformed text throws invalid_argument instead of being skipped.
 * Pitches are MIDI numbers held as doubles, with middle C at 60.
 */
#include "Score.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};

int letterClass(char letter) {
    switch (letter) {
        case 'c':
        case 'C':
            return 0;
        case 'd':
        case 'D':
            return 2;
        case 'e':
        case 'E':
            return 4;
        case 'f':
        case 'F':
            return 5;
        case 'g':
        case 'G':
            return 7;
        case 'a':
        case 'A':
            return 9;
        case 'b':
        case 'B':
            return 11;
        default:
            throw std::invalid_argument("not a note letter: " + std::string(1, letter));
    }
}

// The whole text must be consumed, so an empty length or "4x" throws. A leading minus is accepted,
// which lets "c-1" name MIDI note 0.
int parseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a number: " + std::string(text));
    return value;
}

// The pitch class of a root like "Bb" or "F#", and how many characters it took.
std::pair<int, std::size_t> parseRoot(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("empty note");
    int pc = letterClass(text[0]);
    std::size_t used = 1;
    if (text.size() > 1 && text[1] == '#')
        pc += 1, used = 2;
    else if (text.size() > 1 && text[1] == 'b')
        pc -= 1, used = 2;
    // Adding 12 before the remainder keeps flats non-negative: Cb is -1 and becomes 11, while B#
    // is 12 and becomes 0.
    return {(pc + 12) % 12, used};
}

std::vector<int> intervalsOf(std::string_view quality) {
    if (quality.empty()) return {0, 4, 7};
    if (quality == "m") return {0, 3, 7};
    if (quality == "7") return {0, 4, 7, 10};
    if (quality == "m7") return {0, 3, 7, 10};
    if (quality == "maj7") return {0, 4, 7, 11};
    if (quality == "sus") return {0, 5, 7, 10};
    throw std::invalid_argument("unknown chord quality: " + std::string(quality));
}

// Calls `each(symbol, sixteenths)` for every "symbol:length" word of the line.
template <class Each>
void forEachWord(std::string_view text, Each each) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        // For the last word find gives npos; min turns that into the end of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        const std::size_t colon = word.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("no length in: " + std::string(word));
        each(word.substr(0, colon), parseInt(word.substr(colon + 1)));
        pos = end;
    }
}

}  // namespace

double parsePitch(std::string_view name) {
    const auto [pc, used] = parseRoot(name);
    const int octave = parseInt(name.substr(used));
    // Written Cb and B# belong to the octave of their letter.
    const int letter = letterClass(name[0]);
    // The wrapped pitch class alone would land an octave off: "cb4" has class 11, and the shift of
    // -1 gives 12 * 4 + 11 = 59, one below middle C.
    const int shift = (letter == 0 && pc == 11) ? -1 : (letter == 11 && pc == 0) ? 1 : 0;
    return 12.0 * (octave + 1 + shift) + pc;
}

std::vector<Note> parseMelody(std::string_view text, double startBeat) {
    std::vector<Note> notes;
    double beat = startBeat;
    forEachWord(text, [&](std::string_view symbol, int sixteenths) {
        const double beats = sixteenths / 4.0;
        // A rest adds no note but still moves the beat on.
        if (symbol != "r") notes.push_back({beat, beats, parsePitch(symbol)});
        beat += beats;
    });
    return notes;
}

double beatsOf(std::string_view text) {
    double beats = 0.0;
    forEachWord(text, [&](std::string_view, int sixteenths) { beats += sixteenths / 4.0; });
    return beats;
}

double Chord::bass(int octave) const {
    return 12.0 * (octave + 1) + root;
}

std::vector<double> Chord::voicing(double lowest) const {
    std::vector<double> notes;
    for (int interval : intervals) {
        const int pc = (root + interval) % 12;
        // Starts from the octave holding `lowest` and moves up one if the tone falls below it. For
        // Am from 60 the tones come out as 69, 60 and 64, hence the sort.
        double note = 12.0 * std::floor(lowest / 12.0) + pc;
        if (note < lowest) note += 12.0;
        notes.push_back(note);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

std::vector<Chord> parseProgression(std::string_view text, double startBeat) {
    std::vector<Chord> chords;
    double beat = startBeat;
    forEachWord(text, [&](std::string_view symbol, int sixteenths) {
        const auto [root, used] = parseRoot(symbol);
        const double beats = sixteenths / 4.0;
        chords.push_back({beat, beats, root, intervalsOf(symbol.substr(used))});
        beat += beats;
    });
    return chords;
}

// Works in scale degrees counted across octaves. For midi 72, steps -2 and tonic 0, the note is
// octave 6, degree 0, so the target is degree 40; that wraps to 5 with 5 octaves, giving 60 + 9 =
// 69.
double inScale(double midi, int steps, int tonic) {
    const int note = static_cast<int>(std::lround(midi)) - tonic;
    // Subtracting the non-negative remainder first makes the division exact, so notes below the
    // tonic round down rather than toward zero.
    const int octave = (note - ((note % 12 + 12) % 12)) / 12;
    const int pc = (note % 12 + 12) % 12;
    const auto found = std::find(kMajor.begin(), kMajor.end(), pc);
    if (found == kMajor.end()) throw std::invalid_argument("note outside the scale");
    const int degree = static_cast<int>(found - kMajor.begin()) + steps + 7 * octave;
    const int wrapped = ((degree % 7) + 7) % 7;
    const int octaves = (degree - wrapped) / 7;
    return static_cast<double>(tonic + 12 * octaves + kMajor[static_cast<std::size_t>(wrapped)]);
}

}  // namespace soundgen
