#include "menus/achievements/StatGridPanel.h"

#include <string>

#include "engine/Label.h"
#include "engine/Require.h"
#include "services/GameDataManager.h"
#include "services/Services.h"

namespace zibs {

namespace {

struct Row {
    const char* title;  // node of the row's title
    const char* key;    // its text key
    const char* cell;   // the cells' name before "Toi" and "Eux"
    const char* stat;   // the statistic before "1" and "2"
};

constexpr Row kRows[] = {
    {"Parties gagnées", "Stats3", "PartiesGagnées", "Partie"},
    {"ManchesGagnées", "Stats4", "ManchesGagnées", "Manche"},
    {"NombreZibs", "Z", "NombreZibs", "Zibs"},
    {"NombreDoubleZibs", "DZ", "NombreDoubleZibs", "DoubleZibs"},
    {"NombreContreZibs", "CZ", "NombreContreZibs", "ContreZibs"},
};

}  // namespace

void StatGridPanel::ready() {
    auto set = [this](const std::string& node, const std::string& text) {
        engine::require<engine::Label>(*this, node).text = text;
    };
    set("Toi", localText(*this, "Stats1"));
    set("Ordinateur", localText(*this, "Stats2"));
    const GameDataManager& g = gameData(*this);
    for (const Row& r : kRows) {
        set(r.title, localText(*this, r.key));
        set(std::string(r.cell) + "Toi", std::to_string(g.whole(std::string(r.stat) + "1")));
        set(std::string(r.cell) + "Eux", std::to_string(g.whole(std::string(r.stat) + "2")));
    }
}

}  // namespace zibs
