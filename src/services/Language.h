#pragma once

// The languages of the game's texts and the one reading of the stored setting `langue`.
// Plain values and functions; the settings service owns the stored text.
#include <array>
#include <optional>
#include <string_view>

#include "services/Setting.h"

namespace zibs {

enum class Language { French, English, Spanish, Portuguese };

// The two languages a player can choose, by the options screen and the in-match menu.
inline constexpr std::array<Language, 2> kChoosableLanguages{Language::French, Language::English};

// The name the settings file stores for a language; the language toggles carry it as
// their node name too.
std::string_view storedName(Language language);

// The language a stored name stands for; none for a name the game does not know.
std::optional<Language> parseLanguage(std::string_view stored);

// The language a stored setting gives the texts. A value that names no language (another
// kind, an empty or unknown name) is read as French, the game's first language.
Language languageOf(const Setting& stored);

// The choosable language whose toggle shows as on: English for English, French for any
// other, so that a stored Spanish or Portuguese keeps its texts with the French toggle on.
Language shownChoice(Language language);

}  // namespace zibs
