/*
 * Builds the opponents' figures and extra heads as children of the scene, just before the table in
 * child order, then completes the partner.
 */
#include "table/round/TableScene.h"

#include "players/look/FigureBuilder.h"
#include "table/rules/OpponentProfile.h"

namespace zibs {

TableScene::TableScene() : Node("Scene") {}

void TableScene::ready() {
    // The figures stand behind the table top, so the table hides their lower half.
    Node* table = child("Table");
    // The table's index is read again for each insertion, as a node added before it moves it up by
    // one; without a table, nodes go last.
    const auto behindTable = [&](std::unique_ptr<engine::Node> n) {
        addChildAt(std::move(n), table ? indexOf(*table) : children().size());
    };
    for (int pair = 0; pair < kPairCount; ++pair) {
        for (int seat : {1, 3}) {
            // `figureNodeName` gives a path from the table root, but a child carries its bare
            // name, so the `Scene/` prefix is cut.
            const std::string name =
                figureNodeName(pair, seat).substr(std::string("Scene/").size());
            behindTable(look::buildFigure(name, pair, seat));
        }
    }
    for (int seat : {1, 3})
        for (int index : {1, 2}) behindTable(look::buildExtraHead(seat, index));
    if (Node* partner = child("Player2")) look::dressPartner(*partner);
}

}  // namespace zibs
