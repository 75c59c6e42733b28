#pragma once

#include <span>

#include "services/Text.h"

// The families of the text table. Each family file holds its rows as constant data and
// adds them to the table when the text service is built.
namespace zibs::text {

// One base key and its texts. A null Spanish or Portuguese text means that the key has
// no entry in that language (an empty text is an entry whose text is empty).
struct Row {
    const char* key;
    const char* fr;
    const char* en;
    const char* es = nullptr;
    const char* pt = nullptr;
};

void addRows(Text::Table& table, std::span<const Row> rows);

void addCalls(Text::Table& table);         // calls, table controls, result sentences
void addMenus(Text::Table& table);         // buttons, main menu, settings, in-match menu, shop
void addAchievements(Text::Table& table);  // achievements, account, statistics
void addRounds(Text::Table& table);        // challenge round names and the keys built on them
void addPreMatch(Text::Table& table);      // pre-match screen, sign popup, table variants
void addOpponents(Text::Table& table);     // the fifteen opponent pairs
void addTutorial(Text::Table& table);      // tutorial steps and hints
void addMessages(Text::Table& table);      // information messages

}  // namespace zibs::text
