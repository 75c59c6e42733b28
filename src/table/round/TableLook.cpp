#include "table/round/TableLook.h"

#include "engine/Log.h"
#include "players/look/OpponentLook.h"
#include "players/look/PartnerLook.h"
#include "services/ConfigManager.h"
#include "services/Services.h"
#include "table/round/GameTable.h"
#include "table/rules/OpponentProfile.h"

namespace zibs {

namespace {

// The match table's seat 1 or 3: its pair's figure and the table's body, arm and extra
// head nodes of that side.
look::SeatFigure tableSeat(GameTable& table, int seat) {
    look::SeatFigure s;
    // The controllers make their looks before the table has read its pair.
    s.pair = checkedPair(config(table).adversaire.whole());
    s.mirrored = seat == 3;
    s.figure = table.find(figureNodeName(s.pair, seat));
    const std::string side = seat == 3 ? "Droite" : "Gauche";
    const std::string digit = std::to_string(seat);
    s.tableNode = [&table, side, digit](const std::string& name) -> engine::Node* {
        if (name == "@Corps") return table.find("Scene/Corps" + side);
        if (name == "@Bras") return table.find("Scene/Bras" + side);
        if (name == "@Head1") return table.find("Scene/Head9" + digit + "1");
        if (name == "@Head2") return table.find("Scene/Head9" + digit + "2");
        return nullptr;
    };
    return s;
}

// A seat without a figure: poses and signs do nothing.
class NoLook : public SeatLook {
  public:
    void applyPose(int) override {}
    int headPose() const override { return 0; }
    bool playSign(int, int) override { return false; }
};

}  // namespace

std::unique_ptr<SeatLook> makeTableLook(GameTable& table, int seat,
                                        engine::AnimationPlayer& signs) {
    if (seat == 2) {
        if (engine::Node* figure = table.find("Scene/Player2"))
            return std::make_unique<look::PartnerLook>(*figure, signs);
    } else if (seat == 1 || seat == 3) {
        look::SeatFigure s = tableSeat(table, seat);
        if (s.figure) return std::make_unique<look::OpponentLook>(std::move(s), signs);
    }
    engine::console("No figure at seat " + std::to_string(seat) + "; it keeps still.");
    return std::make_unique<NoLook>();
}

}  // namespace zibs
