/*
 * Answers the computer players' questions by reading the match table, the settings and the save
 * record at each call, so nothing but the report flag is kept here. The start functions find the
 * seats, then give each controller its own instance and a look for its seat. Instances hold a
 * reference to the table, which must outlive them.
 */
#include "table/round/MatchPlayerTable.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "players/OpponentController.h"
#include "players/SignesJoueur2.h"
#include "services/ConfigManager.h"
#include "services/Services.h"
#include "table/calls/Bulle.h"
#include "table/round/GameTable.h"
#include "table/round/TableLook.h"

namespace zibs {

// Returns a copy, so terms kept by a caller do not follow a later para; before para they come from
// the default profile.
PlayerTerms MatchPlayerTable::terms() const {
    const OpponentProfile& p = t_.profile();
    PlayerTerms terms;
    terms.LookAtMe = p.lookAtMe();
    terms.Telepathie = p.Telepathie;
    terms.ProbaPartnerReussiCZ = p.ProbaPartnerReussiCZ;
    terms.ProbaZibsQuandSigneAdverse = p.ProbaZibsQuandSigneAdverse;
    terms.VitesseZibsQuandSigneAdverse = p.VitesseZibsQuandSigneAdverse;
    terms.AfraidPartner = p.afraidPartner();
    terms.VitesseCZAdverse = p.vitesseCZAdverse();
    return terms;
}

int MatchPlayerTable::seatState(int seat) const {
    return t_.seatState(seat);
}

bool MatchPlayerTable::holdsFour(int seat) const {
    return t_.fourMarked(seat);
}

int MatchPlayerTable::compt() const {
    return t_.compt();
}

int MatchPlayerTable::difficulte() const {
    return config(t_).difficulte.whole();
}

int MatchPlayerTable::checkedSign(int sign, const char* what) const {
    // Sign 3 passes unchanged, while 0 or 5 becomes 1, so callers always get a sign from 1 to 4.
    if (sign >= 1 && sign <= 4) return sign;
    // One flag serves both sources: after a bad opponents' sign, a bad sign of the side is
    // replaced without a second message.
    if (!reported_)
        engine::console(std::string(what) + " " + std::to_string(sign) +
                        " is no sign: the computer players use sign 1");
    reported_ = true;
    return 1;
}

int MatchPlayerTable::signeAdverse() const {
    return checkedSign(t_.progress().opponentsSign(), "the opponents' sign");
}

int MatchPlayerTable::signe() const {
    return checkedSign(config(t_).signe.whole(), "the side's sign");
}

int MatchPlayerTable::adventureLevel() const {
    return t_.progress().adventureLevel();
}

int MatchPlayerTable::headPose(int seat) const {
    // Dereferences the seat's head, hence the findSeats call before any controller begins.
    return t_.head(seat).frame();
}

void MatchPlayerTable::bulle(int speaker, BubbleKind kind) {
    t_.nodes().bulle->bulle(speaker, kind, true, true);
}

void MatchPlayerTable::lockPartnerPose() {
    t_.nodes().partner->PositionLock = true;
}

// The controllers start before the table's own start-up: the seats are found first.
void startOnMatchTable(OpponentController& controller) {
    GameTable& t = GameTable::of(controller);
    // Without this, pair() would still be 0 when begin receives it.
    t.findSeats();
    controller.begin(t.pair(), std::make_unique<MatchPlayerTable>(t),
                     makeTableLook(t, controller.seat().seat, controller));
}

void startOnMatchTable(SignesJoueur2& controller) {
    GameTable& t = GameTable::of(controller);
    t.findSeats();
    // The partner's seat is fixed at 2, and begin takes no pair here.
    controller.begin(std::make_unique<MatchPlayerTable>(t), makeTableLook(t, 2, controller));
}

}  // namespace zibs
