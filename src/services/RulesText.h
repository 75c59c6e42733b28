#pragma once

#include <filesystem>
#include <string>

#include "services/Language.h"

namespace zibs {

// The rules of the game as plain text (paragraphs separated by blank lines): the French
// rules for French, the English rules for any other language. Read from the game's
// data folder; an unreadable file gives an empty text and a console line.
std::string rulesText(Language language);

// The same, read from the rules folder `folder` (which holds rules_fr.txt and rules_en.txt).
std::string rulesText(Language language, const std::filesystem::path& folder);

}  // namespace zibs
