// Any config.ini loads without failing, and what it loads survives a save and a load.

#include <array>

#include "FuzzSupport.h"
#include "services/ConfigManager.h"

namespace {

using zibs::ConfigManager;
using zibs::Setting;

// Member pointers let one loop read the same setting from two managers. The count must match the
// list: a larger one would leave null pointers at the end, and a setting not listed is not
// compared.
constexpr std::array<Setting ConfigManager::*, 12> kSettings = {
    &ConfigManager::langue,     &ConfigManager::musique,    &ConfigManager::son,
    &ConfigManager::vitesse,    &ConfigManager::difficulte, &ConfigManager::pointPourGagner,
    &ConfigManager::math,       &ConfigManager::signe,      &ConfigManager::tournoi,
    &ConfigManager::adversaire, &ConfigManager::page,       &ConfigManager::tuto};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const std::filesystem::path folder = fuzz::scratchFolder("settings");
    const std::filesystem::path file = folder / "config.ini";
    fuzz::writeBytes(file, fuzz::asText(data, size));
    ConfigManager loaded(file);
    // Saved before the second manager is built, so that one loads the saved text and not the
    // fuzzed bytes.
    loaded.saveConfig();
    ConfigManager again(file);
    for (auto member : kSettings)
        if ((loaded.*member).literal() != (again.*member).literal()) __builtin_trap();
    return 0;
}
