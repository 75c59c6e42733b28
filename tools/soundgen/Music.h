#pragma once

#include "Buffer.h"

namespace soundgen {

// The table's track: lively and bouncy, about a minute, looping seamlessly.
Buffer tableMusic();
// The menus' track: calm and warm, about a minute, looping seamlessly.
Buffer menuMusic();

}  // namespace soundgen
