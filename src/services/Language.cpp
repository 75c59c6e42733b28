/*
 * Translates between languages and their stored names by searching one table in both directions,
 * with French as the answer where nothing matches.
 */
#include "services/Language.h"

#include <utility>

namespace zibs {

namespace {

// Names are matched byte for byte, case and accents included. Changing one makes settings already
// stored under the old name read as French.
constexpr std::array<std::pair<Language, std::string_view>, 4> kNames{{
    {Language::French, "Francais"},
    {Language::English, "English"},
    {Language::Spanish, "Español"},
    {Language::Portuguese, "Português"},
}};

}  // namespace

std::string_view storedName(Language language) {
    for (const auto& [l, name] : kNames)
        if (l == language) return name;
    // Reached only by a value outside the enum, since the table covers all four languages.
    return kNames.front().second;
}

std::optional<Language> parseLanguage(std::string_view stored) {
    for (const auto& [l, name] : kNames)
        if (name == stored) return l;
    return std::nullopt;
}

Language languageOf(const Setting& stored) {
    return parseLanguage(stored.text()).value_or(Language::French);
}

Language shownChoice(Language language) {
    return language == Language::English ? Language::English : Language::French;
}

}  // namespace zibs
