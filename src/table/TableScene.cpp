/*
 * Builds the opponents' figures when the scene starts: one hidden node with a head sprite for each
 * pair at seats 1 and 3. dressFigures later shows the two that play.
 */
#include "table/TableScene.h"

#include "engine/Sprite.h"
#include "table/rules/OpponentProfile.h"

namespace zibs {

namespace {

constexpr engine::Vec2 kHeadOffset{12, -160};

}  // namespace

TableScene::TableScene() : Node("Scene") {}

engine::Vec2 TableScene::headPosition(int pair, int seat) {
    // The head is placed from the left body: a body at (200, 400) puts it at (212, 240). Any seat
    // but 1 gets the mirror image.
    engine::Vec2 left = figureLayout(pair).leftBody + kHeadOffset;
    return seat == 1 ? left : mirrored(left);
}

void TableScene::ready() {
    // The figures stand behind the table top, so the table hides their lower half.
    Node* table = child("Table");
    for (int pair = 0; pair < kPairCount; ++pair) {
        for (int seat : {1, 3}) {
            // figureNodeName gives a path that starts with "Scene/"; the node is added under this
            // one, so that prefix is cut off.
            auto figure = std::make_unique<engine::Node>(
                figureNodeName(pair, seat).substr(std::string("Scene/").size()));
            figure->position = headPosition(pair, seat);
            figure->hide();
            auto& head = figure->add<engine::Sprite>("Head");
            head.texture =
                "image/Perso" + std::to_string(pair) + "-" + std::to_string(seat) + "-Head.png";
            head.hframes = 3;
            head.setFrame(2);
            // The table's index is asked for again each time, because every figure put before it
            // moves it one place on.
            addChildAt(std::move(figure), table ? indexOf(*table) : children().size());
        }
    }
}

}  // namespace zibs
