/*
 * Draws a page of fourteen chests, keeps one selected, and presents the queued unlocks one popup
 * at a time. page1() and page2() set the track and page that the other methods read, redraw each
 * chest through showPicture(), then select the first achievement. The popups run apart from this:
 * delock() takes one pair off the queue, and the popup's continue button leads to
 * _on_BackButton_pressed(), which shows the next pair or ends the pause. ready() must come first,
 * as it connects the buttons and builds the popup's animations.
 */
#include "menus/achievements/Recompenses.h"

#include <cmath>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "menus/options/BackButton.h"
#include "services/Audio.h"
#include "services/GameDataManager.h"
#include "services/Services.h"

namespace zibs {

namespace {

constexpr int kCells = 14;
// Where a chest's button stands within its cell. The open and locked pictures differ in size, so
// each state has its own offset.
constexpr engine::Vec2 kLockedOffset{10, 15};
constexpr engine::Vec2 kUnlockedOffset{-9, -30.5};

std::string cell(int p) {
    return "Control" + std::to_string(p);
}
std::string chest(int p) {
    return cell(p) + "/Success" + std::to_string(p);
}

std::string trackTag(const engine::Node& from, Track t) {
    return "[" + localText(from, t == Track::Normal ? "Option5" : "Option6") + "]";
}

}  // namespace

void Recompenses::ready() {
    for (int p = 1; p <= kCells; ++p) {
        auto& b = engine::require<engine::Button>(*this, chest(p));
        // The button keeps its position p, but the achievement is looked up at each press, because
        // the same button serves both pages: position 2 is achievement 2 on page 1 and 16 on page
        // 2.
        b.pressed.connect(lifetime(), [this, p, &b] {
            if (heldAt(p) != 0) SelectionDisplay(heldAt(p), b);
        });
    }
    // These three are the picture templates, not chests of the grid. They are hidden but must stay
    // in the tree, since showPicture() copies from them.
    for (int t = 15; t <= 17; ++t)
        engine::require<engine::Node>(*this, "Success" + std::to_string(t)).hide();
    auto& cont = engine::require<engine::Button>(engine::screenRoot(*this), "Delock/Continuer");
    cont.pressed.connect(lifetime(), [this] { _on_BackButton_pressed(); });
    buildPopupAnimations();
    // The lifetime is kept beside the raw pointer so that process() can tell when the node is
    // gone. If no node is found, the lifetime stays empty and counts as expired too.
    if ((sparkleNode_ = find("Etincelle"))) sparkle_ = sparkleNode_->lifetime();
}

// The chest springs out of its centre; once it stands, its sparkle twinkles on a loop.
void Recompenses::buildPopupAnimations() {
    engine::Node& popup = engine::require<engine::Node>(engine::screenRoot(*this), "Delock");
    auto& player = engine::require<engine::AnimationPlayer>(popup, "Animations");
    const auto& tresor = engine::require<engine::Control>(popup, "Tresor");
    // The chest scales from its top left corner, so its position must move along with the scale to
    // keep this centre still. With x 50 and width 100 the centre is 100; at scale 0.3 the width is
    // 30 and x becomes 85, which is again centred on 100.
    const engine::Vec2 centre{tresor.position.x + tresor.size.x / 2,
                              tresor.position.y + tresor.size.y / 2};
    engine::Animation& grow = player.animation("Delock");
    grow.clearTracks();
    grow.length = 0.5;
    int grows = grow.addTrack("Tresor", "scale");
    int place = grow.addTrack("Tresor", "position");
    // Time and scale: it starts small, overshoots to 1.15, then settles at 1, where the computed
    // position is the one it was given in the scene.
    for (auto [t, k] : {std::pair{0.0, 0.3}, {0.35, 1.15}, {0.5, 1.0}}) {
        grow.tracks[grows].insertKey(t, engine::Vec2{k, k});
        grow.tracks[place].insertKey(
            t, engine::Vec2{centre.x - tresor.size.x * k / 2, centre.y - tresor.size.y * k / 2});
    }
    engine::Animation& twinkle = player.animation("Etincelles");
    twinkle.clearTracks();
    twinkle.length = 1.2;
    int glow = twinkle.addTrack("Etincelle", "modulate");
    twinkle.tracks[glow].insertKey(0, engine::Color{255, 255, 255, 255});
    twinkle.tracks[glow].insertKey(0.6, engine::Color{255, 255, 255, 90});
    twinkle.tracks[glow].insertKey(1.2, engine::Color{255, 255, 255, 255});
    // Any animation that ends starts the twinkle, so the twinkle follows the growth and then
    // repeats itself. The sparkle is shown only when the growth ends, because delock() hides it
    // for each new popup.
    player.finished.connect(lifetime(), [&popup, &player](const std::string& name) {
        if (name == "Delock") engine::require<engine::Node>(popup, "Etincelle").show();
        player.play("Etincelles");
    });
}

// Page 2 starts at position 2, since there is no achievement 15 to fill position 1: positions 2 to
// 14 hold 16 to 28.
int Recompenses::heldAt(int p) const {
    if (second_ == 0) return p;
    return p == 1 ? 0 : 14 + p;
}

void Recompenses::page1(Track diff) {
    drawPage(diff, 0);
}

void Recompenses::page2(Track diff) {
    drawPage(diff, 1);
}

// The template buttons carry the pictures: the locked chest and each track's open one,
// each with its pressed look as a child `Presse`.
void Recompenses::showPicture(int p, bool pressed) {
    // The test for 0 comes before the unlock lookup, so an empty position never asks for
    // achievement 0.
    int n = heldAt(p);
    bool open = n != 0 && achievements::unlocked(gameData(*this), track_, n);
    std::string tpl = !open ? "Success15" : track_ == Track::Normal ? "Success16" : "Success17";
    auto& from = engine::require<engine::Control>(*this, pressed ? tpl + "/Presse" : tpl);
    auto& b = engine::require<engine::Button>(*this, chest(p));
    b.texture = from.texture;
    b.size = from.size;
    b.position = open ? kUnlockedOffset : kLockedOffset;
    // An empty position is made transparent and disabled rather than hidden, and both are set back
    // when the other page fills it.
    b.modulate = n == 0 ? engine::Color{255, 255, 255, 0} : engine::Color::white();
    b.disabled = n == 0;
}

void Recompenses::drawPage(Track diff, int second) {
    // Both fields must be set before the loop, because showPicture() reads them through heldAt().
    track_ = diff;
    second_ = second;
    for (int p = 1; p <= kCells; ++p) showPicture(p, false);
    int first = second == 0 ? 1 : 16;
    SelectionDisplay(first, engine::require<engine::Button>(*this, chest(second == 0 ? 1 : 2)));
}

std::string Recompenses::description(int n) const {
    std::string text = localText(*this, ("Succes" + std::to_string(n)).c_str());
    const GameDataManager& g = gameData(*this);
    if (achievements::unlocked(g, track_, n)) return text;
    // A locked achievement with a target shows how far it is: number 2 after 3 games ends in "
    // (3/10)". The others show their text alone.
    if (auto pr = achievements::progress(g, track_, n))
        text += " (" + std::to_string(pr->value) + "/" + std::to_string(pr->target) + ")";
    return text;
}

void Recompenses::SelectionDisplay(int number, engine::Button&) {
    engine::require<engine::Label>(*this, "Description").text = description(number);
    // The reverse of heldAt(): on page 2, achievement 16 gives position 2.
    int p = second_ == 0 ? number : number - 14;
    // The old chest is released before the new one is pressed, so selecting the same chest again
    // still leaves it pressed. selected_ is a position, not an achievement, so it stays valid
    // after a page change.
    if (selected_ != 0) showPicture(selected_, false);
    selected_ = p;
    showPicture(p, true);
    auto& sparkle = engine::require<engine::Control>(*this, "Etincelle");
    bool open = achievements::unlocked(gameData(*this), track_, number);
    // Two rows of seven, 125 apart. Position 9 gives column 1, so the sparkle is centred on x 185
    // in the second row, at y 185; half its size is taken off to get its corner.
    int c = (p - 1) % 7;
    sparkle.position = {60.0 + 125 * c - sparkle.size.x / 2,
                        (p <= 7 ? 25.0 : 185.0) - sparkle.size.y / 2};
    sparkle.setVisible(open);
}

// One popup per queued pair, the last first; the screen stays paused throughout.
void Recompenses::delock() {
    // The queue must not be empty here; both callers check it first.
    auto [t, n] = queue.back();
    queue.pop_back();
    tree()->paused = true;
    engine::Node& screen = engine::screenRoot(*this);
    engine::require<engine::Node>(screen, "Opacity").show();
    auto& popup = engine::require<engine::Node>(screen, "Delock");
    popup.show();
    audio(*this).play("Succes");
    engine::require<engine::Control>(popup, "Tresor").texture =
        t == Track::Normal ? "image/TresorAnimation2.png" : "image/TresorAnimation3.png";
    engine::require<engine::Label>(popup, "Difficulte").text = trackTag(*this, t);
    auto text = achievements::popupText(localText(*this, ("Succes" + std::to_string(n)).c_str()));
    engine::require<engine::Label>(popup, "Titre").text = text.title;
    engine::require<engine::Label>(popup, "Texte").text =
        "[center]" + text.description + "[/center]";
    engine::require<engine::Label>(popup, "Continuer/Label").text =
        localText(*this, "PreMatchButton4");
    engine::require<engine::Node>(popup, "Etincelle").hide();
    engine::require<engine::AnimationPlayer>(popup, "Animations").play("Delock");
}

void Recompenses::_on_BackButton_pressed() {
    if (!queue.empty()) {
        delock();
        return;
    }
    finishUnlocks();
}

// Closing the last popup leaves the back button marked, so the tap that closed it can
// not also leave the screen.
void Recompenses::finishUnlocks() {
    engine::Node& screen = engine::screenRoot(*this);
    engine::require<engine::Node>(screen, "Delock").hide();
    engine::require<engine::Node>(screen, "Opacity").hide();
    tree()->paused = false;
    engine::require<BackButton>(screen, "Control/BackButton").setIgnoreMark(true);
}

// The selected chest's sparkle twinkles: a slow pulse of its glow, for as long as it shows.
void Recompenses::process(double dt) {
    sparkleTime_ += dt;
    // The pulse stays between 0.7 and 1, so the alpha runs from 178 to 255 and fits its byte.
    double pulse = 0.85 + 0.15 * std::sin(sparkleTime_ * 4);
    if (sparkle_.expired()) return;
    sparkleNode_->modulate.a = static_cast<std::uint8_t>(255 * pulse);
}

}  // namespace zibs
