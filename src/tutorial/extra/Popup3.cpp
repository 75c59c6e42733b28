/*
 * Fills the popup's one label with its localized text when the node becomes ready.
 */
#include "tutorial/extra/Popup3.h"

#include "engine/Label.h"
#include "engine/Require.h"
#include "services/Services.h"

namespace zibs {

void Popup3::ready() {
    engine::require<engine::Label>(*this, "Label").text = localText(*this, "TutoMiniPop0");
}

}  // namespace zibs
