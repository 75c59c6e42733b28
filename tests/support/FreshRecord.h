#pragma once

// A save record of its own in a private data folder, with the settings it loads beside: for
// tests that read and write the record through the services. Owned by the test.

#include "engine/Random.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "support/TempDataDir.h"

namespace zibs {

struct FreshRecord {
    TempDataDir dir;
    ConfigManager config;
    engine::Random random;
    GameDataManager data{config, random};
};

}  // namespace zibs
