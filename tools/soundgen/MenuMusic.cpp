/*
 * Writes the menu track as text scores for chords and tune, and turns them into notes placed by
 * beat in one arrangement. The scores are checked against the loop length first; then harmony,
 * bass, tune and drums add their sounds, and a mixdown yields the buffer. Chords are parsed once
 * and shared by harmony and bass, which keeps the two in step. Seeds are fixed, so the noise in
 * the flute and drums repeats from run to run.
 */
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Arrangement.h"
#include "Drums.h"
#include "Instruments.h"
#include "Music.h"

namespace soundgen {

namespace {

// 24 bars at 96 beats a minute make exactly one minute.
constexpr double kBpm = 96.0;
// Bars have four beats, so both scores must add up to 96 beats. Their counts total 384, four to a
// beat: 16 fills a bar.
constexpr int kBars = 24;

// F major: a verse, a middle part, a verse that ends on C to lead back to the top.
constexpr std::string_view kChords =
    "Fmaj7:16 Am7:16 Bbmaj7:16 C:16 Fmaj7:16 Am7:16 Bbmaj7:8 C:8 F:16 "
    "Dm7:16 Am7:16 Bbmaj7:16 F:16 Gm7:16 Am7:16 Bbmaj7:16 Csus:8 C7:8 "
    "Fmaj7:16 Am7:16 Bbmaj7:16 C:16 Dm7:16 Gm7:16 Bbmaj7:16 Csus:8 C:8";

// The tune is these pieces joined end to end, so a piece that others follow must end in a space or
// two notes would run together.
constexpr std::string_view kOpening =
    "a4:4 c5:4 e5:6 d5:2 c5:8 r:4 a4:2 c5:2 d5:4 f5:4 a5:6 g5:2 g5:8 e5:4 c5:4 ";
constexpr std::string_view kVerseEnd =
    "a4:4 c5:4 e5:6 f5:2 g5:6 e5:2 c5:8 d5:4 f5:4 e5:4 g5:4 f5:12 r:4 ";
constexpr std::string_view kMiddle =
    "a5:6 g5:2 f5:4 d5:4 e5:6 d5:2 c5:4 a4:4 bb4:4 d5:4 f5:4 a5:4 g5:4 f5:4 c5:8 "
    "bb4:6 d5:2 f5:4 g5:4 a5:6 g5:2 e5:8 f5:4 d5:4 bb4:4 d5:4 c5:8 r:4 g4:4 ";
constexpr std::string_view kLastEnd =
    "f5:4 e5:4 d5:4 a4:4 bb4:4 d5:4 g5:8 f5:6 e5:2 d5:4 c5:4 c5:8 r:8";

// Which chord tone each eighth of a bar picks: a rocking arpeggio.
constexpr std::array<std::size_t, 8> kRock{0, 1, 2, 3, 2, 1, 2, 1};
// The pattern for the middle part, beats 32 to 64. Entries go up to 3, so it needs four tones to
// draw on.
constexpr std::array<std::size_t, 8> kRoll{0, 2, 1, 3, 0, 2, 1, 3};

void addHarmony(Arrangement& song, const std::vector<Chord>& chords) {
    for (const Chord& c : chords) {
        song.add(pad(c.voicing(55.0), song.seconds(c.beats)), c.beat, 0.3, 0.5);
        auto tones = c.voicing(57.0);
        // A three-note chord gets its first tone again an octave up, so that pick 3 finds a new
        // note instead of wrapping to the first.
        if (tones.size() < 4) tones.push_back(tones.front() + 12.0);
        const bool middle = c.beat >= 32.0 && c.beat < 64.0;
        // Two notes per beat: a four-beat chord plays the whole pattern, a two-beat chord its
        // first four picks, since k restarts with each chord.
        for (int k = 0; k < static_cast<int>(c.beats * 2.0); ++k) {
            const std::size_t pick = (middle ? kRoll : kRock)[static_cast<std::size_t>(k) % 8];
            // Notes last a full beat but start half a beat apart, so they ring into each other.
            song.add(epiano(tones[pick % tones.size()], song.seconds(1.0), 0.4), c.beat + 0.5 * k,
                     0.09, 0.5);
        }
    }
}

void addBass(Arrangement& song, const std::vector<Chord>& chords) {
    // The root on the bar, the fifth on its second half.
    for (const Chord& c : chords) {
        // Stops 0.2 beat short of the next bass note: a four-beat chord holds its root for 1.8
        // beats, then the fifth for 1.6. A two-beat chord has the root alone.
        song.add(softBass(c.bass(2), song.seconds(std::min(c.beats, 2.0) - 0.2)), c.beat, 0.32, 0);
        if (c.beats > 2.0)
            song.add(softBass(c.bass(2) + 7.0, song.seconds(1.6)), c.beat + 2.0, 0.27, 0.0);
    }
}

void addTune(Arrangement& song, const std::string& tune) {
    std::vector<Note> flutePart, bells;
    // Opening, verse end and middle take 16 + 16 + 32 = 64 beats, so the flute plays those and the
    // vibraphone takes the closing verse.
    for (const Note& n : parseMelody(tune, 0.0)) (n.beat < 64.0 ? flutePart : bells).push_back(n);
    std::uint64_t seed = 500;
    // The seed is captured by reference and stepped for each note, so no two breaths are the same
    // noise.
    song.addLine(
        flutePart, [&](double m, double s) { return flute(m, s, ++seed); }, 0.3, 0.45);
    // The written length is ignored: bells ring for 1.6 s whatever the note's value.
    song.addLine(
        bells, [](double m, double) { return vibraphone(m, 1.6); }, 0.3, 0.5);
}

// `seed` is a reference that runs on through the song. A bar uses ten values, two rims and eight
// shakers, so the first takes 901 to 910 and the next starts at 911.
void addDrumBar(Arrangement& song, int bar, std::uint64_t& seed) {
    const double start = 4.0 * bar;
    song.add(kick(0.2), start, 0.4, 0.0);
    song.add(kick(0.15), start + 2.0, 0.32, 0.0);
    song.add(rim(++seed), start + 1.0, 0.12, 0.4);
    song.add(rim(++seed), start + 3.0, 0.12, 0.4);
    // Odd k falls between the beats and is the louder, which gives the lilt.
    for (int k = 0; k < 8; ++k) song.add(shaker(++seed), start + 0.5 * k, k % 2 ? 0.07 : 0.04, 0.2);
}

}  // namespace

Buffer menuMusic() {
    const std::string tune = std::string(kOpening) + std::string(kVerseEnd) + std::string(kMiddle) +
                             std::string(kOpening) + std::string(kLastEnd);
    // Checked before any rendering, so a miscounted note in a score stops the run instead of
    // producing a loop whose parts drift apart.
    if (beatsOf(kChords) != 4.0 * kBars || beatsOf(tune) != 4.0 * kBars)
        throw std::logic_error("menu music length");

    Arrangement song(kBpm, kBars);
    const auto chords = parseProgression(kChords, 0.0);
    addHarmony(song, chords);
    addBass(song, chords);
    addTune(song, tune);
    std::uint64_t seed = 900;
    for (int bar = 0; bar < kBars; ++bar) addDrumBar(song, bar, seed);
    return song.mixdown(0.8, 0.45, 1.2);
}

}  // namespace soundgen
