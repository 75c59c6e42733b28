/*
 * Builds the text table and looks texts up in it. The constructor passes the map to one add
 * function per group of texts; those shown hand their rows to addRows, which makes one entry per
 * language. A lookup appends the language's letter to the base key, so addRows and letterOf must
 * agree on the letters. After construction the map is only read.
 */
#include "services/Text.h"

#include <string>

#include "services/text/TextRows.h"

namespace zibs {

namespace text {

// emplace keeps an entry that is already there, so when two rows share a base key the first one
// added wins and the later text is dropped without notice. French and English are stored without a
// null test, so a row must give both.
void addRows(Text::Table& table, std::span<const Row> rows) {
    for (const Row& row : rows) {
        // The language letter is the last character, so base keys may themselves end in such a
        // letter: "Z" in English becomes "ZE", while the base key "ZE" in French becomes "ZEF".
        const std::string key = row.key;
        table.emplace(key + 'F', row.fr);
        table.emplace(key + 'E', row.en);
        // A null text makes no entry at all, while an empty string makes an entry with an empty
        // text. text() returns an empty string for both; only data() shows the difference.
        if (row.es != nullptr) table.emplace(key + 'S', row.es);
        if (row.pt != nullptr) table.emplace(key + 'P', row.pt);
    }
}

}  // namespace text

namespace {

// The letter that ends the entry keys of a language.
char letterOf(Language language) {
    switch (language) {
        case Language::French:
            return 'F';
        case Language::English:
            return 'E';
        case Language::Spanish:
            return 'S';
        case Language::Portuguese:
            return 'P';
    }
    // Reached only by a value that matches no case above; it is then treated as French.
    return 'F';
}

}  // namespace

// The order matters only for a base key present in two groups: the group added earlier keeps its
// text.
Text::Text() {
    text::addCalls(data_);
    text::addMenus(data_);
    text::addAchievements(data_);
    text::addRounds(data_);
    text::addPreMatch(data_);
    text::addOpponents(data_);
    text::addTutorial(data_);
    text::addMessages(data_);
}

std::string Text::text(std::string_view key, Language language) const {
    std::string entry(key);
    entry += letterOf(language);
    auto it = data_.find(entry);
    // A missing entry is not an error and is not logged; the caller gets an empty string, even if
    // the key exists in another language.
    return it == data_.end() ? std::string() : it->second;
}

// Message 5 with indice 3 looks for "Message5-3F", then "Message5-3E". Spanish and Portuguese are
// not tried: addRows stores French and English for each row, so a page added through it is found
// by these two.
bool Text::search(int message, int indice) const {
    const std::string base = "Message" + std::to_string(message) + "-" + std::to_string(indice);
    return data_.contains(base + 'F') || data_.contains(base + 'E');
}

}  // namespace zibs
