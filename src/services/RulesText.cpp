/*
 * Picks the rules file by language and returns its whole content in one string.
 */
#include "services/RulesText.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "services/App.h"

namespace zibs {

std::string rulesText(Language language) {
    return rulesText(language, dataFolder() / "rules");
}

std::string rulesText(Language language, const std::filesystem::path& folder) {
    const std::filesystem::path file =
        folder / (language == Language::French ? "rules_fr.txt" : "rules_en.txt");
    // Binary mode keeps the bytes as they are, so line endings reach the caller untranslated.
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
