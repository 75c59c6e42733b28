/*
 * Runs the achievements screen: six pages turned by arrows or swipes, the check for new unlocks on
 * entry, and the leaderboard request. ready() restores the stored page, checks the achievements
 * and draws; from then on page turns go through showPage(), which saves the page and redraws. The
 * chest pages are handed to the Recompenses grid, while the account pages are drawn here. A
 * leaderboard request pauses the tree until one of the service's signals ends the wait.
 */
#include "menus/achievements/Succes.h"

#include <algorithm>

#include "engine/Advert.h"
#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "menus/achievements/Recompenses.h"
#include "menus/choosers/Swipe.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "services/StatRecord.h"

namespace zibs {

namespace {

// Three pages for each track: 0 to 2 are Normal's and 3 to 5 Expert's, in both cases two pages of
// chests and then the account.
constexpr int kPages = 6;
constexpr int kNormalAccountPage = 2;
// The game's two leaderboards in the game-services account.
constexpr const char* kLeaderBordIdNormal = "zibs_challenge_normal";
constexpr const char* kLeaderBordIdExpert = "zibs_challenge_expert";

Track trackOf(int page) {
    return page < 3 ? Track::Normal : Track::Expert;
}

// A stored page out of range (a hand-edited file) starts at the first page.
int storedPage(const ConfigManager& c) {
    int p = c.page.whole();
    return p >= 0 && p < kPages ? p : 0;
}

}  // namespace

void Succes::ready() {
    grid_ = &engine::require<Recompenses>(*this, "Succes/Recompenses");
    page = storedPage(config(*this));
    // The handler is captured by copy, because the connection outlives this call.
    auto connect = [this](const char* name, void (Succes::*handler)()) {
        engine::require<engine::Button>(*this, name).pressed.connect(lifetime(), [=, this] {
            (this->*handler)();
        });
    };
    connect("Droite", &Succes::_on_Droite_pressed);
    connect("Gauche", &Succes::_on_Gauche_pressed);
    connect("Compte/Classement", &Succes::_on_Classement_pressed);
    engine::require<Swipe>(*this, "SwipeDetector")
        .swipe.connect(lifetime(), [this](engine::Vec2 d) { _on_SwipeDetector_swipe(d.x); });
    buildAnimations();
    connectLeaderboard();
    // This runs after grid_ is set, as it fills the grid's queue, and before Affichage(), so that
    // chests unlocked just now are already drawn open.
    checkAchievements();
    engine::require<engine::Label>(*this, "Compte/BestScore").text =
        localText(*this, "SuccesCompte1");
    engine::require<engine::Label>(*this, "Compte/Classement/Label").text =
        localText(*this, "SuccesCompte2");
    engine::require<engine::Label>(*this, "Compte/Succes").text = localText(*this, "SuccesCompte3");
    Affichage();
}

// Normal first, then Expert, in number order; the popups then show the last pair first.
void Succes::checkAchievements() {
    GameDataManager& g = gameData(*this);
    for (Track t : {Track::Normal, Track::Expert}) {
        StatRecord record(g, t);
        auto flags = record.unlockedFlags();
        for (int n : achievements::numbers()) {
            // Flags are stored from index 0, so achievement 1 is flag 0. The slot of the absent
            // achievement 15 is left as it was.
            auto& flag = flags[static_cast<std::size_t>(n - 1)];
            // A flag already set is skipped, so an achievement gets its popup once and stays
            // unlocked even if its statistic later falls below the target.
            if (flag || !achievements::met(g, t, n)) continue;
            flag = true;
            grid_->queue.emplace_back(t, n);
        }
        record.setUnlockedFlags(flags);
    }
    // Only the first popup is opened here; the popup's own button brings up the rest. The flags
    // are already in the record by then, so the save below does not wait for the player to close
    // them.
    if (!grid_->queue.empty()) grid_->delock();
    g.saveData();
}

// Both loop by starting again from their own end: the title ribbon sways gently, and the
// account page's chest twinkles.
void Succes::buildAnimations() {
    // Builds a one-track animation and replays it at each end. The keys passed below begin and end
    // on the same value, so the restart shows no jump.
    auto loop = [this](const char* playerPath, const char* name, double length, const char* track,
                       const char* property,
                       std::initializer_list<std::pair<double, engine::Value>> keys) {
        auto& player = engine::require<engine::AnimationPlayer>(*this, playerPath);
        engine::Animation& a = player.animation(name);
        a.clearTracks();
        a.length = length;
        int t = a.addTrack(track, property);
        for (const auto& [time, v] : keys) a.tracks[t].insertKey(time, v);
        player.finished.connect(lifetime(), [&player](const std::string& n) { player.play(n); });
    };
    // The sway is built around the position the scene gave the ribbon: 5 down at two seconds and
    // back at four.
    const engine::Vec2 header = engine::require<engine::Node>(*this, "Header").position;
    loop("Animations", "SlowMove", 4, "Header", "position",
         {{0, header}, {2, engine::Vec2{header.x, header.y + 5}}, {4, header}});
    loop("Compte/Animations", "Etincelles", 1.4, "Etincelle", "modulate",
         {{0, engine::Color{255, 255, 255, 255}},
          {0.7, engine::Color{255, 255, 255, 60}},
          {1.4, engine::Color{255, 255, 255, 255}}});
    loop("Compte/LoadingAnimations", "Loading", 1, "Loading", "modulate",
         {{0, engine::Color{255, 255, 255, 255}},
          {0.5, engine::Color{255, 255, 255, 80}},
          {1, engine::Color{255, 255, 255, 255}}});
}

// The service reports to this screen: a signed-in player's best score goes up first, then
// the leaderboard is shown whether the score went up or not.
void Succes::connectLeaderboard() {
    board_ = &engine::require<engine::LeaderboardNode>(*this, "Leaderboard");
    board_->signedIn.connect(lifetime(), [this] {
        // boardId_ was set by the press that began the request, so the score sent belongs to the
        // board that will be shown.
        const Track t = boardId_ == kLeaderBordIdNormal ? Track::Normal : Track::Expert;
        board_->submitScore(boardId_,
                            StatReader(gameData(*this), t).count(stats::TournoiBestScore));
    });
    // A failed sign-in must end the wait as well, or the tree would stay paused.
    board_->signInFailed.connect(lifetime(), [this] { waitForLeaderboard(false); });
    auto show = [this] {
        board_->showLeaderboard(boardId_);
        waitForLeaderboard(false);
    };
    board_->scoreSubmitted.connect(lifetime(), show);
    board_->scoreSubmissionFailed.connect(lifetime(), show);
}

// Shows or clears the waiting state as a whole: shadow, loading sign, its animation and the pause.
// Each call with true needs a later call with false, which the signal handlers above make.
void Succes::waitForLeaderboard(bool waiting) {
    engine::require<engine::Node>(*this, "Compte/Shadow").setVisible(waiting);
    engine::require<engine::Node>(*this, "Compte/Loading").setVisible(waiting);
    auto& player = engine::require<engine::AnimationPlayer>(*this, "Compte/LoadingAnimations");
    if (waiting)
        player.play("Loading");
    else
        player.stop();
    tree()->paused = waiting;
}

void Succes::Affichage() {
    Track t = trackOf(page);
    // The remainder gives the kind of page within its track: page 4 is Expert's with remainder 1,
    // so it is titled " 2/2" and drawn by page2().
    bool account = page % 3 == 2;
    std::string title = localText(*this, account ? "SuccesHeader2" : "SuccesHeader1");
    if (!account) title += page % 3 == 0 ? " 1/2" : " 2/2";
    engine::require<engine::Label>(*this, "Header/Label").text = title;
    engine::require<engine::Label>(*this, "Difficulte").text =
        "[" + localText(*this, t == Track::Normal ? "Option5" : "Option6") + "]";
    engine::require<engine::Node>(*this, "Succes").setVisible(!account);
    engine::require<engine::Node>(*this, "Compte").setVisible(account);
    engine::require<engine::AnimationPlayer>(*this, "Animations").play("SlowMove");
    if (account)
        drawAccount(t == Track::Expert);
    else if (page % 3 == 0)
        grid_->page1(t);
    else
        grid_->page2(t);
}

// The best score and the unlock count are those of the given track, and one of the two chest
// pictures is shown to match it.
void Succes::drawAccount(bool expert) {
    const GameDataManager& g = gameData(*this);
    Track t = expert ? Track::Expert : Track::Normal;
    engine::require<engine::Label>(*this, "Compte/Star").text =
        std::to_string(StatReader(g, t).count(stats::TournoiBestScore));
    engine::require<engine::Label>(*this, "Compte/Succes1").text =
        std::to_string(achievements::unlockedCount(g, t));
    engine::require<engine::Node>(*this, "Compte/Coffre").setVisible(!expert);
    engine::require<engine::Node>(*this, "Compte/Coffre2").setVisible(expert);
    // The statistics are Expert's: they stand on the Expert account page, labelled so.
    engine::require<engine::Node>(*this, "Compte/StatGridPanel").setVisible(expert);
    engine::require<engine::AnimationPlayer>(*this, "Compte/Animations").play("Etincelles");
}

void Succes::showPage(int next) {
    // Wraps at both ends. Going back from page 0 gives -1, whose remainder in C++ is still -1;
    // adding 6 makes it 5, the last page. Going on from page 5 gives 6, which wraps to 0.
    page = (next % kPages + kPages) % kPages;
    ConfigManager& c = config(*this);
    // Stored at each turn, so the screen reopens on the page last shown.
    c.page = page;
    c.saveConfig();
    Affichage();
}

void Succes::_on_Droite_pressed() {
    showPage(page + 1);
}

void Succes::_on_Gauche_pressed() {
    showPage(page - 1);
}

// A move to the left, with negative dx, brings the next page. Moves of 30 or less either way are
// ignored, so a slightly slanted tap does not turn the page.
void Succes::_on_SwipeDetector_swipe(double dx) {
    if (dx < -30)
        showPage(page + 1);
    else if (dx > 30)
        showPage(page - 1);
}

// Without a leaderboard service (the desktop) there is nothing to sign in to and nothing to
// wait for. The screen waits before asking, in case the answer comes at once.
void Succes::_on_Classement_pressed() {
    if (!board_->present()) return;
    // The button sits inside the account panel, which is shown on pages 2 and 5 only, so any page
    // but 2 means Expert. The board must be chosen before signIn(), because the signal handlers
    // read it.
    boardId_ = page == kNormalAccountPage ? kLeaderBordIdNormal : kLeaderBordIdExpert;
    board_->initialise();
    waitForLeaderboard(true);
    board_->signIn();
}

}  // namespace zibs
