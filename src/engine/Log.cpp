#include "engine/Log.h"

#include <cstdio>

namespace engine {

void console(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace engine
