// Writes the fuzz targets' seed inputs from the game's own data: the default settings file
// and save record as a first run writes them, and every text of the text table that holds
// markup. Usage: fuzz_seeds FOLDER (makes FOLDER/settings, FOLDER/save, FOLDER/richtext).

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/Random.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Text.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    for (const char* part : {"settings", "save", "richtext"}) fs::create_directories(out / part);
    zibs::ConfigManager config(out / "settings" / "config.ini");
    config.saveConfig();
    engine::Random random(1);
    zibs::GameDataManager game(config, random, out / "save" / "save.dat");
    int n = 0;
    const zibs::Text texts;
    for (const auto& [key, text] : texts.data()) {
        if (text.find('[') == std::string::npos) continue;
        std::ofstream(out / "richtext" / ("text" + std::to_string(n++))) << text;
    }
    return 0;
}
