#include "tutorial/TableScene.h"

#include "engine/Sprite.h"
#include "players/look/FigureBuilder.h"

namespace zibs::tuto {

void TableScene::ready() {
    // The figures stand behind the table top, so the table hides their lower half.
    Node* table = child("Table");
    for (int seat : {1, 3}) {
        auto figure = look::buildFigure("Player" + std::to_string(seat), 0, seat);
        // The lessons' head sheet holds the turned head at frame 1 and the third pose at 2.
        if (auto* head = figure->findAs<engine::Sprite>("Head"))
            head->texture = "image/Tuto" + look::partPicture(0, seat, "Head").substr(6);
        addChildAt(std::move(figure), table ? indexOf(*table) : children().size());
    }
    if (Node* partner = child("Player2")) look::dressPartner(*partner);
}

}  // namespace zibs::tuto
