/*
 * Finds the lives popup under the screen root and opens it over another popup. A missing node and
 * a node of the wrong type both end as nullptr, told apart only in the console line.
 */
#include "table/popups/PopupVieLink.h"

#include "engine/Log.h"
#include "engine/Require.h"

namespace zibs {

PopupVieLink* livesPopup(const engine::Node& from, const std::string& forWhat) {
    engine::Node* node = engine::screenRoot(from).child("PopupVie");
    auto* lives = dynamic_cast<PopupVieLink*>(node);
    if (!lives)
        engine::console(std::string(node ? "the node PopupVie is not the lives popup"
                                         : "this screen has no lives popup PopupVie") +
                        ": " + forWhat);
    return lives;
}

bool openLives(engine::Node& over, const std::string& flag) {
    PopupVieLink* lives = livesPopup(over, "the lives stay unlimited, the popup stays open");
    if (!lives) return false;
    lives->setFlag(flag);
    // PopupVieLink is not itself a node, hence the cast back; it succeeds because livesPopup()
    // obtained the pointer from a node.
    dynamic_cast<engine::Node&>(*lives).show();
    over.hide();
    return true;
}

}  // namespace zibs
