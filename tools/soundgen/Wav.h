#pragma once

#include <filesystem>

#include "Buffer.h"

namespace soundgen {

// Writes the sound as a 16-bit PCM mono WAV file at kSampleRate; false when it cannot.
bool writeWav(const std::filesystem::path& file, const Buffer& sound);

}  // namespace soundgen
