/*
 * Fills the statistics panel's labels once, in ready(): two column headings, then a title and two
 * counts for each row of kRows. Nothing refreshes them later, so a count that changes while the
 * panel exists is not shown.
 */
#include "menus/achievements/StatGridPanel.h"

#include <string>
#include <string_view>

#include "engine/Label.h"
#include "engine/Require.h"
#include "services/Services.h"
#include "services/StatKeys.h"
#include "services/StatRecord.h"

namespace zibs {

namespace {

struct Row {
    const char* title;        // node of the row's title
    const char* key;          // its text key
    const char* cell;         // the cells' name before "Toi" and "Eux"
    std::string_view ours;    // the player's side's statistic
    std::string_view theirs;  // the computer's
};

// The title and cell names are separate because they can differ, as in the first row, where only
// the title has a blank. A new row needs three labels in the scene: its title, and its cell name
// followed by "Toi" and by "Eux".
constexpr Row kRows[] = {
    {"Parties gagnées", "Stats3", "PartiesGagnées", stats::Partie1, stats::Partie2},
    {"ManchesGagnées", "Stats4", "ManchesGagnées", stats::Manche1, stats::Manche2},
    {"NombreZibs", "Z", "NombreZibs", stats::Zibs1, stats::Zibs2},
    {"NombreDoubleZibs", "DZ", "NombreDoubleZibs", stats::DoubleZibs1, stats::DoubleZibs2},
    {"NombreContreZibs", "CZ", "NombreContreZibs", stats::ContreZibs1, stats::ContreZibs2},
};

}  // namespace

void StatGridPanel::ready() {
    auto set = [this](const std::string& node, const std::string& text) {
        engine::require<engine::Label>(*this, node).text = text;
    };
    set("Toi", localText(*this, "Stats1"));
    set("Ordinateur", localText(*this, "Stats2"));
    const StatReader expert(gameData(*this), Track::Expert);
    for (const Row& r : kRows) {
        set(r.title, localText(*this, r.key));
        set(std::string(r.cell) + "Toi", std::to_string(expert.count(r.ours)));
        set(std::string(r.cell) + "Eux", std::to_string(expert.count(r.theirs)));
    }
}

}  // namespace zibs
