/*
 * Builds figures as nodes with one sprite per part, from the look tables. Opponents' tables are
 * laid out for seat 1; seat 3 gets the same values mirrored, then its own corrections. The partner
 * has separate tables and is never mirrored.
 */
#include "players/look/FigureBuilder.h"

#include "engine/Sprite.h"
#include "players/look/LookTables.h"
#include "players/look/LookValues.h"
#include "players/look/PartnerTables.h"
#include "table/rules/OpponentProfile.h"

namespace zibs::look {

namespace {

// Where pair 9's head sits, on seat 1.
constexpr XY kPair9Head{135, 99};

engine::Sprite& addPart(engine::Node& figure, const PartDef& d, const std::string& picture,
                        bool mirrored) {
    auto& s = figure.add<engine::Sprite>(d.name);
    s.texture = picture;
    s.hframes = d.frames;
    s.setFrame(d.frame);
    const engine::Vec2 at{d.position.x, d.position.y};
    // Mirroring moves the part only; its scale and frame stay as the table gives them.
    s.position = mirrored ? zibs::mirrored(at) : at;
    s.scale = {d.scale.x, d.scale.y};
    s.setVisible(d.visible);
    return s;
}

void applyEntry(engine::Node& figure, const PoseEntry& entry, bool mirrored) {
    for (const Setting& s : entry) {
        engine::Node* n = figure.child(s.part);
        // A setting for a part this figure lacks is passed over.
        if (n) apply(*n, s.prop, mirrored ? mirroredValue(s.prop, s.v) : s.v);
    }
}

}  // namespace

// Each seat has its own pictures: pair 0, seat 3, part "Head" gives image/Perso0-3-Head.png.
std::string partPicture(int pair, int seat, const std::string& part) {
    return "image/Perso" + std::to_string(pair) + "-" + std::to_string(seat) + "-" + part + ".png";
}

// The caller owns the figure, which stays hidden until it is shown.
std::unique_ptr<engine::Node> buildFigure(const std::string& name, int pair, int seat) {
    auto figure = std::make_unique<engine::Node>(name);
    dressFigure(*figure, pair, seat);
    figure->hide();
    return figure;
}

// Expects a node that does not have these parts yet, since each one is added without a look at the
// existing children.
void dressFigure(engine::Node& node, int pair, int seat) {
    engine::Node* figure = &node;
    const bool mirrored = seat == 3;
    const PairLook& look = pairLook(pair);
    for (const PartDef& d : look.parts)
        addPart(*figure, d, partPicture(pair, seat, d.name), mirrored);
    // Every part takes its place from the facing pose; then the round's opening pose.
    applyEntry(*figure, look.poses[Facing], mirrored);
    // An entry changes only the settings it lists, so whatever this pose leaves out keeps its
    // facing value. In the reverse order the facing values would win.
    applyEntry(*figure, look.poses[Turned], mirrored);
    if (mirrored) {
        for (const PartDef& d : look.parts)
            if (restsFlippedOnSeat3(pair, d.name)) figure->child(d.name)->flipH = true;
        // These come last so that they override the mirrored poses, and they are applied as
        // written, without mirroring. Only entries with pose -1 are used here.
        for (const SeatException& e : seat3PoseExceptions())
            if (e.pair == pair && e.pose == -1)
                if (engine::Node* n = figure->child(e.part)) apply(*n, e.prop, e.v);
    }
}

std::unique_ptr<engine::Node> buildExtraHead(int seat, int index) {
    // Seat 3 and index 2 give the name "Head932", which also names the picture.
    auto head =
        std::make_unique<engine::Sprite>("Head9" + std::to_string(seat) + std::to_string(index));
    head->texture = "image/" + head->name() + ".png";
    const engine::Vec2 at{kPair9Head.x, kPair9Head.y};
    head->position = seat == 3 ? zibs::mirrored(at) : at;
    head->hide();
    return head;
}

void dressPartner(engine::Node& figure) {
    figure.position = {};
    // Parts the node already has are kept and only the lacking ones added, so dressing it again
    // makes no duplicates; the pose below then applies to old and new parts alike.
    for (const PartDef& d : partnerParts())
        if (!figure.child(d.name)) addPart(figure, d, "image/Partenaire-" + d.name + ".png", false);
    applyEntry(figure, partnerPose(FacingHuman), false);
}

}  // namespace zibs::look
