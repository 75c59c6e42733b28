#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/Random.h"
#include "engine/Storage.h"
#include "services/App.h"
#include "services/ConfigManager.h"
#include "services/RecordReader.h"
#include "services/Saving.h"

namespace zibs {

// The player's progress, shared by every screen for the whole run and kept in save.dat.
// Screens read and assign `data` in place by key and call saveData() after a change.
// Start-up loads the file, upgrades a record of an older format and saves it at once.
class GameDataManager {
  public:
    // Keeps the keys in the order they were made, so the file reads like the record.
    using Record = zibs::Record;

    // With Saving::Off the file is only read: saveData() keeps the record in memory.
    GameDataManager(ConfigManager& config, engine::Random& random,
                    std::filesystem::path file = engine::userDataDir(appInfo()) / "save.dat",
                    Saving saving = Saving::On);

    // The live record. After start-up it holds every key of the current format.
    Record data;

    // The record read from the file, or the defaults when there is none to read. A file
    // that is there but holds no record, or one nested deeper than a record's shape, is
    // moved aside as save.dat.damaged.
    Record loadData();
    // Writes the whole record over the file; on failure the file keeps its old content.
    void saveData();
    // The defaults of a new record; the opponents' sign is drawn once, at start-up.
    const Record& defaultData() const { return defaults_; }

    // Readers that never fail on a damaged record: a missing key or a value of the wrong
    // kind reads as 0 or false; a real is cut to a whole number.
    int whole(std::string_view key) const;
    std::int64_t time(std::string_view key) const;
    double real(std::string_view key) const;
    bool truth(std::string_view key) const;
    // Entries of a list key; 0 for an entry that is not there.
    int listWhole(std::string_view key, int index) const;
    int listSize(std::string_view key) const;
    // Changes one entry of a list key; an entry that is not there is reported on the
    // console and nothing changes. Does not save.
    void setListWhole(std::string_view key, int index, int value);

    const std::filesystem::path& file() const { return file_; }

  private:
    const Record* find(std::string_view key) const;
    const Record* entry(std::string_view key, int index) const;
    void upgrade(ConfigManager& config);
    void fillMissing();

    std::filesystem::path file_;
    Saving saving_;
    Record defaults_;
};

}  // namespace zibs
