#pragma once

#include <filesystem>

#include "engine/Storage.h"
#include "services/App.h"
#include "services/Language.h"
#include "services/Saving.h"
#include "services/Setting.h"

namespace zibs {

// The game's settings, shared by every screen for the whole run and kept in config.ini.
// Screens read and assign the members directly and call saveConfig() after a change.
class ConfigManager {
  public:
    // Loads the file at once; the location is fixed from then on. With Saving::Off the
    // file is only read: saveConfig() keeps the settings in memory.
    explicit ConfigManager(std::filesystem::path file = engine::userDataDir(appInfo()) /
                                                        "config.ini",
                           Saving saving = Saving::On);

    Setting langue;           // "Francais": language of every text, read by language()
    Setting musique;          // 3: music level, 1 = silent
    Setting son;              // 3: sound-effect level, 1 = silent
    Setting vitesse;          // 2: carried through the file
    Setting difficulte;       // 1: 1 Normal, 2 Expert
    Setting pointPourGagner;  // 5: carried through the file
    Setting math;             // false: card variant switch
    Setting signe;            // 1: the human side's secret sign, 1 to 4
    Setting tournoi;          // 0: 0 Training, 1 Challenge, 2 Adventure
    Setting adversaire;       // 0: opponent pair, 0 to 14
    Setting page;             // 0: page of the achievements screen
    Setting tuto;             // false: carried through the file

    // Sets every setting from the file, or from its default when the file lacks it.
    // Never writes the file.
    void loadConfig();
    // Writes all twelve settings over the file, and nothing else.
    void saveConfig();

    // The language of the texts, by the one reading of `langue`.
    Language language() const { return languageOf(langue); }
    // Stores a language under its name; the file keeps the names it always had.
    void setLanguage(Language l) { langue = std::string(storedName(l)); }

    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    Saving saving_;
};

}  // namespace zibs
