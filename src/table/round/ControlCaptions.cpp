/*
 * Finds the labels of five controls and three calls under a screen's root and fills them with
 * localized text. find must run before write, which dereferences the stored pointers.
 */
#include "table/round/ControlCaptions.h"

#include <string>

#include "engine/Label.h"
#include "engine/Require.h"
#include "services/Services.h"
#include "table/round/GameTable.h"

namespace zibs {

void ControlCaptions::find(engine::Node& root) {
    using engine::require;
    // The order must match keys in write, since both arrays are paired by index.
    const char* captioned[] = {"Start Next", "FaireSigne", "Zib's", "Double Zib's", "Contre Zib's"};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = &require<engine::Label>(root, std::string(captioned[i]) + "/Label");
    const char* calls[] = {"Z", "DZ", "CZ"};
    for (std::size_t i = 0; i < announcements.size(); ++i)
        announcements[i] =
            &require<engine::Label>(root, std::string("Animations/Annonces/Zibs/") + calls[i]);
}

void ControlCaptions::write(const engine::Node& root, const char* startKey) const {
    const char* keys[] = {startKey, "GameButton2", "GameButton3", "GameButton4", "GameButton5"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->text = localText(root, keys[i]);
        // Fitted after the text is set, because the fit depends on its length.
        GameTable::ButtonLabel(*buttons[i]);
    }
    // Keys count from 1: the label at index 0 reads GameAnnonce1.
    for (std::size_t i = 0; i < announcements.size(); ++i)
        announcements[i]->text = localText(root, "GameAnnonce" + std::to_string(i + 1));
}

}  // namespace zibs
