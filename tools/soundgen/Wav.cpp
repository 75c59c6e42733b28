/*
 * Writes the header with its final sizes first, then the samples, so nothing has to be patched
 * afterwards. Numeric fields and samples share one little-endian writer.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace soundgen {

namespace {

// RIFF is little-endian whatever the host is, so fields are written byte by byte.
void putLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

void putTag(std::ofstream& out, std::string_view tag) {
    out.write(tag.data(), static_cast<std::streamsize>(tag.size()));
}

std::uint32_t toPcm(float x) {
    // Beyond full scale the product would not fit in 16 bits.
    const double clamped = std::clamp(static_cast<double>(x), -1.0, 1.0);
    const auto pcm = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
    // Going through uint16_t keeps the sign out of the upper bits: -1 becomes 0xFFFF.
    return static_cast<std::uint16_t>(pcm);
}

void putHeader(std::ofstream& out, std::uint32_t dataBytes) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBits = 16;
    constexpr auto kRate = static_cast<std::uint32_t>(kSampleRate);
    constexpr std::uint32_t kBlockAlign = kChannels * kBits / 8;
    putTag(out, "RIFF");
    // The 36 counts what follows this field before the samples: 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk's header.
    putLe(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, 16, 4);  // size of the PCM format chunk
    putLe(out, 1, 2);   // PCM
    putLe(out, kChannels, 2);
    putLe(out, kRate, 4);
    putLe(out, kRate * kBlockAlign, 4);
    putLe(out, kBlockAlign, 2);
    putLe(out, kBits, 2);
    putTag(out, "data");
    putLe(out, dataBytes, 4);
}

}  // namespace

bool writeWav(const std::filesystem::path& file, const Buffer& sound) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    // Two bytes per sample give an even size, so the data chunk needs no pad byte.
    putHeader(out, static_cast<std::uint32_t>(sound.size() * 2));
    for (float x : sound) putLe(out, toPcm(x), 2);
    return static_cast<bool>(out);
}

}  // namespace soundgen
