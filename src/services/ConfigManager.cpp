#include "services/ConfigManager.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/Log.h"

namespace zibs {

namespace {

struct Field {
    std::string_view name;
    Setting ConfigManager::*member;
    Setting fallback;
};

// The twelve settings in the order the file holds them, with their defaults.
std::array<Field, 12> fields() {
    return {{
        {"langue", &ConfigManager::langue, "Francais"},
        {"musique", &ConfigManager::musique, 3},
        {"son", &ConfigManager::son, 3},
        {"vitesse", &ConfigManager::vitesse, 2},
        {"difficulte", &ConfigManager::difficulte, 1},
        {"pointPourGagner", &ConfigManager::pointPourGagner, 5},
        {"math", &ConfigManager::math, false},
        {"signe", &ConfigManager::signe, 1},
        {"tournoi", &ConfigManager::tournoi, 0},
        {"adversaire", &ConfigManager::adversaire, 0},
        {"page", &ConfigManager::page, 0},
        {"tuto", &ConfigManager::tuto, false},
    }};
}

using Sections = std::map<std::string, std::map<std::string, Setting, std::less<>>, std::less<>>;

// Reads sections and keys of an INI text. Stops at the first line it cannot make sense of
// and says so by returning false; what was read before that line stays in out.
class IniReader {
  public:
    explicit IniReader(std::string_view text) : text_(text) {}

    bool read(Sections& out) {
        while (skipBlank()) {
            bool ok = peek() == '[' ? section() : entry(out);
            if (!ok) return false;
        }
        return true;
    }

  private:
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\n'; }

    // Skips blank lines, spaces and comment lines; false at the end of the text.
    bool skipBlank() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == ';' || c == '#') {
                pos_ = std::min(text_.find('\n', pos_), text_.size());
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++pos_;
            } else {
                return true;
            }
        }
        return false;
    }

    // True when only spaces or a comment follow on the current line.
    bool restOfLineBlank() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
        char c = peek();
        return c == '\n' || c == '\r' || c == ';' || c == '#';
    }

    std::string_view lineUpTo(char stop) {
        std::size_t end = text_.find_first_of(std::string{stop, '\n'}, pos_);
        if (end == std::string_view::npos || text_[end] != stop) return {};
        std::string_view part = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return part;
    }

    bool section() {
        ++pos_;
        std::string_view name = lineUpTo(']');
        if (name.empty()) return false;
        current_ = std::string(name);
        return restOfLineBlank();
    }

    bool entry(Sections& out) {
        std::string_view key = lineUpTo('=');
        std::size_t last = key.find_last_not_of(" \t");
        if (last == std::string_view::npos) return false;
        key = key.substr(0, last + 1);
        while (peek() == ' ' || peek() == '\t') ++pos_;
        auto value = Setting::parse(text_, pos_);
        if (!value || !restOfLineBlank()) return false;
        out[current_].insert_or_assign(std::string(key), *value);
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string current_;
};

const Setting* find(const Sections& sections, std::string_view name) {
    auto section = sections.find(name);
    if (section == sections.end()) return nullptr;
    auto key = section->second.find(name);
    return key == section->second.end() ? nullptr : &key->second;
}

// Reads what can be read of the file. A file that is there but cannot be read to the end
// is moved aside, so that the next save does not destroy what the player may want back.
Sections readSections(const std::filesystem::path& file, Saving saving) {
    Sections sections;
    std::error_code ec;
    bool present = std::filesystem::exists(file, ec);
    std::string text;
    bool whole = engine::readFile(file, text) && IniReader(text).read(sections);
    if (!whole) {
        engine::console("something went wrong");
        if (present && saving == Saving::On) engine::setAside(file);
    }
    return sections;
}

}  // namespace

ConfigManager::ConfigManager(std::filesystem::path file, Saving saving)
    : file_(std::move(file)), saving_(saving) {
    loadConfig();
}

void ConfigManager::loadConfig() {
    Sections sections = readSections(file_, saving_);
    for (const Field& field : fields()) {
        const Setting* stored = find(sections, field.name);
        this->*field.member = stored ? *stored : field.fallback;
    }
    // The stored text is kept as it is, so that nothing is lost by reading it.
    if (!parseLanguage(langue.text()))
        engine::console("settings: langue " + langue.literal() +
                        " names no language of the game; the texts are shown in French");
}

void ConfigManager::saveConfig() {
    if (saving_ == Saving::Off) return;
    std::string text;
    for (const Field& field : fields()) {
        if (!text.empty()) text += '\n';
        text += "[" + std::string(field.name) + "]\n";
        text += std::string(field.name) + "=" + (this->*field.member).literal() + "\n";
    }
    if (!engine::writeFileAtomic(file_, text)) engine::console("something went wrong");
}

}  // namespace zibs
