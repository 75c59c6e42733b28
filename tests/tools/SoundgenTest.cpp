/*
 * Each sound in the list is read from the asset folder as raw bytes, its RIFF chunks are walked to
 * find the format and the sample data, and the samples are scanned for their loudest value. One
 * parameterised test runs per listed sound, so a bad file fails under its own name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "assets/SoundNames.h"

namespace assets {

// GoogleTest finds this through the argument's namespace, so it has to live in assets.
void PrintTo(const Sound& sound, std::ostream* out) {
    *out << sound.name;
}

}  // namespace assets

namespace {

using Bytes = std::vector<unsigned char>;

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian, so the highest byte is taken first: 44 AC 00 00 becomes 0xAC44, or 44100. There
// is no range check here; callers make sure the bytes exist.
std::uint32_t le(const Bytes& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

bool tagAt(const Bytes& b, std::size_t at, const char* tag) {
    return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + static_cast<long>(at));
}

struct Wave {
    std::uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    std::size_t dataAt = 0, dataBytes = 0;
};

// Walks the RIFF chunks; a missing or truncated chunk leaves its fields at zero.
Wave parse(const Bytes& b) {
    Wave w;
    if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return w;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::size_t size = le(b, at + 4, 4);
        if (at + 8 + size > b.size()) break;
        // The last field read ends 16 bytes into the chunk's body, hence the minimum size.
        if (tagAt(b, at, "fmt ") && size >= 16) {
            w.format = le(b, at + 8, 2);
            w.channels = le(b, at + 10, 2);
            w.rate = le(b, at + 12, 4);
            w.bits = le(b, at + 22, 2);
        } else if (tagAt(b, at, "data")) {
            w.dataAt = at + 8;
            w.dataBytes = size;
        }
        // RIFF pads odd chunks to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1u);
    }
    return w;
}

int peakOf(const Bytes& b, const Wave& w) {
    int peak = 0;
    for (std::size_t i = w.dataAt; i + 1 < w.dataAt + w.dataBytes; i += 2) {
        // The cast restores the sign, 0xFFFF becoming -1; widening to int before abs lets -32768
        // give 32768.
        const auto sample = static_cast<std::int16_t>(le(b, i, 2));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

class SoundgenFile : public testing::TestWithParam<assets::Sound> {};

TEST_P(SoundgenFile, IsAnAudible16BitPcmWave) {
    const Bytes bytes = readFile(std::string(ZIBS_ASSET_DIR "/sound/") + GetParam().name + ".wav");
    ASSERT_FALSE(bytes.empty()) << "missing or empty file";
    const Wave w = parse(bytes);
    EXPECT_EQ(w.format, 1u);
    EXPECT_GE(w.channels, 1u);
    EXPECT_EQ(w.rate, 44100u);
    EXPECT_EQ(w.bits, 16u);
    ASSERT_GT(w.dataBytes, 0u);
    EXPECT_GT(peakOf(bytes, w), 1000) << "silent";
}

INSTANTIATE_TEST_SUITE_P(EverySound, SoundgenFile, testing::ValuesIn(assets::kSounds),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
