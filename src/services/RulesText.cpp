#include "services/RulesText.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "services/App.h"

namespace zibs {

std::string rulesText(std::string_view langue) {
    return rulesText(langue, dataFolder() / "rules");
}

std::string rulesText(std::string_view langue, const std::filesystem::path& folder) {
    const std::filesystem::path file =
        folder / (langue == "Francais" ? "rules_fr.txt" : "rules_en.txt");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::console("something went wrong: cannot read " + file.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace zibs
