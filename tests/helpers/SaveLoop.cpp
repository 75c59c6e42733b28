// Starts the settings and save services on the data folder as the game does, then saves
// the record again and again, each time with one more coin, and prints the number of coins
// once each save is on the disk. The crash test kills it at random moments.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/Random.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"

int main() {
    // The services' console lines would mix with the progress lines.
    int out = dup(fileno(stdout));
    std::freopen("/dev/null", "w", stdout);
    std::FILE* report = fdopen(out, "w");
    if (report == nullptr) return 1;
    std::setvbuf(report, nullptr, _IONBF, 0);
    zibs::ConfigManager config;
    engine::Random random(3);
    zibs::GameDataManager game(config, random);
    for (int coins = game.whole("Monnaie");;) {
        game.data["Monnaie"] = ++coins;
        // A growing text, so that the file's size changes from save to save.
        game.data["Journal"] = std::string(static_cast<std::size_t>(coins % 4096), 'x');
        game.saveData();
        std::fprintf(report, "%d\n", coins);
    }
}
