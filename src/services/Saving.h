#pragma once

// Whether the services write the player's files. Chosen once at start-up by main() from the
// data folder's lock and permissions, and held by the settings and save-data services.

namespace zibs {

enum class Saving {
    On,   // every change is written through
    Off,  // the folder is not this copy's to write: files are read, never written or moved
};

}  // namespace zibs
