#pragma once

#include <string_view>

namespace engine {

// One line on the game's console (standard output).
void console(std::string_view line);

}  // namespace engine
