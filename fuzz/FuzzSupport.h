#pragma once

// Shared by the fuzz targets: a private scratch folder per process, and a quiet console,
// since the loaders report every damaged input there.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

inline std::filesystem::path scratchFolder(const char* name) {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / (std::string("zibs-fuzz-") + name + "-XXXXXX"))
            .string();
    const char* made = mkdtemp(tmpl.data());
    if (made == nullptr) std::abort();
    std::freopen("/dev/null", "w", stdout);
    return made;
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view asText(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
