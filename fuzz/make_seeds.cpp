// Writes the fuzz targets' seed inputs from the game's own data: the default settings file
// and save record as a first run writes them, every text of the text table that holds
// markup, and whole-game inputs: the defaults, and records holding values out of the range
// the game writes, each with moves that lead to the screens that show them.
// Usage: fuzz_seeds FOLDER (makes FOLDER/settings, FOLDER/save, FOLDER/richtext, FOLDER/game).

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/Random.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/RecordReader.h"
#include "services/Text.h"

namespace fs = std::filesystem;

namespace {

using zibs::Record;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

constexpr const char* kModes = "/SceneRoot/Control/Menu/CenterRow/Buttons/";

// Past the intro, into one of the three modes of the main menu, then taps all round.
std::string intoMode(const char* mode) {
    return std::string("+6\n") + kModes + mode + "\n+1\nAaBbCcDdEeFfGgHh\n+5\nIiJjKkLlMm";
}

struct GameSeed {
    const char* name;
    const char* settings;  // config.ini lines over the defaults; "" for none
    Record changes;        // keys set over the default record
    std::string moves;
};

void writeGameSeeds(const fs::path& out, const std::string& settings, const Record& defaults) {
    const long long big = LLONG_MAX;
    const GameSeed seeds[] = {
        {"first-run", "", nullptr, intoMode("Entrainement/NouvellePartie")},
        {"defaults", "", Record::object(), intoMode("Aventure/Aventure")},
        {"challenge", "", Record::object(), intoMode("Tournoi/Tournoi")},
        {"menus", "", Record::object(), "+6\nAbAcAdAeAfAgAhAiAjAkAlAm\n+3\nAnAoApAqArAs"},
        {"stars-above-five",
         "",
         {{"AventureStars0", {6, 9, 10, 5, 5, 5, 5, 5, 5, 5}}, {"AventureLevelMax", 13}},
         intoMode("Aventure/Aventure")},
        {"stars-at-limit",
         "",
         {{"AventureStars0", Record::array({INT_MAX, INT_MAX, INT_MAX, 0, 0, 0, 0, 0, 0, 0})},
          {"AventureFirstrealGame", true},
          {"AventureLevelMax", 13}},
         intoMode("Aventure/Aventure")},
        {"challenge-bests-at-limit",
         "",
         {{"ChallengeBestScore", {INT_MAX, INT_MAX, INT_MAX}},
          {"ChallengeBestTour", {INT_MAX, INT_MAX, INT_MAX}},
          {"AventureLevelMax", 30}},
         intoMode("Tournoi/Tournoi")},
        {"huge-recap-score",
         "[tournoi]\ntournoi=2\n",
         {{"AventureScore1", INT_MAX}, {"AventureScore2", big}, {"AventureFirstrealGame", true}},
         intoMode("Aventure/Aventure")},
        {"training-unlock-at-limit",
         "",
         {{"AdversaireTraining", INT_MAX}, {"TrainingScore1", INT_MAX}},
         intoMode("Entrainement/NouvellePartie")},
        {"challenge-step-99",
         "[tournoi]\ntournoi=1\n",
         {{"TournoiStep", 99}, {"TournoiCurrentScore", INT_MAX}, {"AventureLevelMax", 30}},
         intoMode("Tournoi/Tournoi")},
        {"clocks-and-lives-out-of-range",
         "",
         {{"Vie", -5}, {"VieMax", INT_MAX}, {"Heure", big}, {"RoueTime", -big}, {"PubLeft", -1}},
         intoMode("Entrainement/NouvellePartie")},
    };
    for (const GameSeed& seed : seeds) {
        std::string record;
        if (!seed.changes.is_null()) {
            Record r = defaults;
            for (const auto& [key, value] : seed.changes.items()) r[key] = value;
            record = r.dump();
        }
        std::string text = std::string("1767225600") + std::string(fuzz::kPartBreak) + settings +
                           seed.settings + std::string(fuzz::kPartBreak) + record +
                           std::string(fuzz::kPartBreak) + seed.moves;
        fuzz::writeBytes(out / "game" / seed.name, text);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    for (const char* part : {"settings", "save", "richtext", "game"})
        fs::create_directories(out / part);
    zibs::ConfigManager config(out / "settings" / "config.ini");
    config.saveConfig();
    engine::Random random(1);
    zibs::GameDataManager game(config, random, out / "save" / "save.dat");
    writeGameSeeds(out, readAll(out / "settings" / "config.ini"), game.defaultData());
    int n = 0;
    const zibs::Text texts;
    for (const auto& [key, text] : texts.data()) {
        if (text.find('[') == std::string::npos) continue;
        std::ofstream(out / "richtext" / ("text" + std::to_string(n++))) << text;
    }
    return 0;
}
