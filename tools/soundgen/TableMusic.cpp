/*
 * Composes the looping table track by laying bass, stabs, pad, tune and drums onto one
 * arrangement. The chord and tune lines are joined from sections and checked for length before
 * anything is rendered. The harmony, pad, sparkle and drum patterns pick their sections by fixed
 * beat or bar numbers, so moving a section in the text means changing those numbers too.
 */
#include <stdexcept>
#include <string>
#include <string_view>

#include "Arrangement.h"
#include "Drums.h"
#include "Instruments.h"
#include "Music.h"

namespace soundgen {

namespace {

// 32 bars at 128 beats a minute make exactly one minute.
constexpr double kBpm = 128.0;
constexpr int kBars = 32;
constexpr int kTonic = 0;  // C major

// The tune twice, a bridge, the tune again; the last bar turns on G7 back to the top.
constexpr std::string_view kVerse = "C:16 Am:16 F:16 G:16 C:16 Am:16 Dm:8 G:8 C:16 ";
constexpr std::string_view kBridgeChords = "F:16 G:16 Em:16 Am:16 F:16 G:16 Dm:16 G7:16 ";
constexpr std::string_view kLastVerse = "C:16 Am:16 F:16 G:16 C:16 Am:16 Dm:8 G:8 C:8 G7:8";

// Seven bars of 16 sixteenths; an ending supplies the eighth.
constexpr std::string_view kTheme =
    "g4:2 c5:2 e5:2 g5:4 e5:2 c5:2 e5:2 "
    "a5:4 g5:2 e5:2 c5:4 r:2 e5:2 "
    "f5:2 a5:2 f5:2 c5:4 a4:2 c5:2 f5:2 "
    "g5:6 f5:2 e5:2 d5:2 b4:4 "
    "g4:2 c5:2 e5:2 g5:4 c6:2 b5:2 g5:2 "
    "a5:4 e5:2 a5:2 c6:4 b5:2 a5:2 "
    "f5:2 e5:2 d5:2 f5:2 g5:2 f5:2 e5:2 d5:2 ";
constexpr std::string_view kHomeEnding = "c5:4 e5:2 g5:2 c6:4 r:4 ";
constexpr std::string_view kTurnEnding = "c5:4 r:4 b4:2 d5:2 f5:2 d5:2";
constexpr std::string_view kBridgeTune =
    "a5:6 g5:2 f5:4 c5:4 d5:6 e5:2 f5:4 g5:4 e5:6 d5:2 e5:4 b4:4 c5:6 d5:2 e5:8 "
    "a5:6 g5:2 f5:4 a5:4 b5:6 a5:2 g5:4 d6:4 c6:4 a5:4 f5:4 d5:4 g5:4 f5:4 d5:4 b4:4";

std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out += p;
    return out;
}

void requireBars(const std::string& line, const char* what) {
    // Quarter steps are exact in binary, so comparing doubles for equality works here.
    if (beatsOf(line) != 4.0 * kBars) throw std::logic_error(std::string(what) + " length");
}

void addBass(Arrangement& song, const std::vector<Chord>& chords) {
    // Root and octave on alternate eighths, the fifth half-way: the bounce of the track.
    for (const Chord& c : chords) {
        for (int k = 0; k < static_cast<int>(c.beats * 2.0); ++k) {
            // Over a four-beat C chord, bass(2) is 36 and the eighths run 36, 48, 36, 48, 43, 48,
            // 36, 48.
            const double offset = (k % 2 == 1) ? 12.0 : (k % 8 == 4) ? 7.0 : 0.0;
            song.add(pluckBass(c.bass(2) + offset, song.seconds(0.42)), c.beat + 0.5 * k, 0.5, 0.0);
        }
    }
}

void addStabs(Arrangement& song, const std::vector<Chord>& chords) {
    // Short chords on every off-beat.
    for (const Chord& c : chords) {
        // Rendered once per chord and reused for each of its off-beats.
        Buffer stab;
        for (double note : c.voicing(60.0)) mixAt(stab, epiano(note, song.seconds(0.3), 0.7), 0, 1);
        for (double beat = 0.5; beat < c.beats; beat += 1.0)
            song.add(stab, c.beat + beat, 0.11, 0.35);
    }
}

void addBridgePad(Arrangement& song, const std::vector<Chord>& chords) {
    // Beats 64 to 96 are bars 16 to 23, the bridge.
    for (const Chord& c : chords)
        if (c.beat >= 64.0 && c.beat < 96.0)
            song.add(pad(c.voicing(55.0), song.seconds(c.beats)), c.beat, 0.22, 0.5);
}

void addTune(Arrangement& song, const std::string& tune) {
    const auto notes = parseMelody(tune, 0.0);
    song.addLine(notes, lead, 0.3, 0.3);
    std::vector<Note> harmony, sparkle;
    for (const Note& n : notes) {
        // The second pass of the tune gets a harmony a third below. inScale throws on notes
        // outside C major, so an accidental in that pass would stop the synthesis.
        if (n.beat >= 32.0 && n.beat < 64.0)
            harmony.push_back({n.beat, n.beats, inScale(n.midi, -2, kTonic)});
        // The last verse is doubled an octave up.
        if (n.beat >= 96.0) sparkle.push_back({n.beat, n.beats, n.midi + 12.0});
    }
    song.addLine(
        harmony, [](double m, double) { return marimba(m, 0.6); }, 0.28, 0.3);
    song.addLine(
        sparkle, [](double m, double) { return glockenspiel(m, 0.8); }, 0.07, 0.4);
}

// The seed goes up before each noise hit and carries over from bar to bar, so no two hits share
// one; adding or reordering hits changes the seeds of those after it.
void addDrumBar(Arrangement& song, int bar, std::uint64_t& seed) {
    const double start = 4.0 * bar;
    const bool bridge = bar >= 16 && bar < 24;
    const bool fill = bar % 8 == 7;
    for (int beat = 0; beat < 4; ++beat)
        if (bridge || beat % 2 == 0) song.add(kick(0.8), start + beat, 0.55, 0.0);
    if (!bridge && bar % 2 == 1) song.add(kick(0.5), start + 2.5, 0.4, 0.0);
    song.add(snare(++seed), start + 1.0, 0.32, 0.2);
    if (!fill) song.add(snare(++seed), start + 3.0, 0.32, 0.2);
    // In the last bar of every eight, four sixteenth snares replace the hit on the last beat,
    // their level growing from 0.18 to 0.33.
    for (int k = 0; fill && k < 4; ++k)
        song.add(snare(++seed), start + 3.0 + 0.25 * k, 0.18 + 0.05 * k, 0.2);
    for (int k = 0; k < 8; ++k) {
        const bool open = k == 7 && bar % 2 == 1 && !fill;
        song.add(hat(++seed, open ? 0.1 : 0.025), start + 0.5 * k, k % 2 ? 0.14 : 0.08, 0.1);
    }
    if (bar % 8 == 0) song.add(crash(++seed, 1.6), start, 0.14, 0.3);
}

}  // namespace

Buffer tableMusic() {
    const std::string chordsLine = join({kVerse, kVerse, kBridgeChords, kLastVerse});
    // The bridge tune has no trailing space; without the separator, "b4:4g4:2" would be one word
    // and its length would not parse.
    const std::string tune =
        join({kTheme, kHomeEnding, kTheme, kHomeEnding, kBridgeTune, " ", kTheme, kTurnEnding});
    requireBars(chordsLine, "table chords");
    requireBars(tune, "table tune");

    Arrangement song(kBpm, kBars);
    const auto chords = parseProgression(chordsLine, 0.0);
    addBass(song, chords);
    addStabs(song, chords);
    addBridgePad(song, chords);
    addTune(song, tune);
    std::uint64_t seed = 100;
    for (int bar = 0; bar < kBars; ++bar) addDrumBar(song, bar, seed);
    return song.mixdown(0.55, 0.35, 0.9);
}

}  // namespace soundgen
