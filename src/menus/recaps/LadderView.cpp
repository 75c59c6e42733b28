/*
 * Fills six rows of sprites and labels from six ladder entries. find must run first, because it
 * stores the pointers that draw and setVisible then use without a check. The nodes belong to the
 * popup's tree, so this view must not be used after they are gone.
 */
#include "menus/recaps/LadderView.h"

#include <string>

#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/Sprite.h"

namespace zibs {

void LadderView::find(const engine::Node& popup) {
    using engine::require;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& r = rows_[i];
        // The scene numbers its rows from 1 and the array from 0: index 0 takes Score1 and index 5
        // takes Score6.
        r.row = &require<engine::Node>(popup, "Score" + std::to_string(i + 1));
        r.scoreNous = &require<engine::Sprite>(*r.row, "ScoreNous");
        r.scoreEux = &require<engine::Sprite>(*r.row, "ScoreEux");
        r.nous = &require<engine::Sprite>(*r.row, "Nous");
        r.eux = &require<engine::Sprite>(*r.row, "Eux");
        r.star = &require<engine::Node>(*r.row, "Star");
        r.points = &require<engine::Label>(*r.row, "Star/Label");
    }
}

void LadderView::draw(const std::array<LadderRow, 6>& rows) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const LadderRow& from = rows[i];
        Row& r = rows_[i];
        r.scoreNous->setFrame(from.scoreNous);
        r.scoreEux->setFrame(from.scoreEux);
        r.nous->setFrame(from.nousFrame);
        r.eux->texture = from.head;
        r.eux->setFrame(from.euxFrame);
        r.eux->scale = {from.headScale, from.headScale};
        // A step not reached yet keeps its opponent a secret: the head drawn in black.
        r.eux->modulate = from.silhouette ? engine::Color::black() : engine::Color::white();
        r.points->text = from.points;
        // The points label sits under the star, so an entry with empty points hides both.
        r.star->setVisible(!from.points.empty());
    }
}

void LadderView::setVisible(bool shown) {
    for (Row& r : rows_) r.row->setVisible(shown);
}

}  // namespace zibs
