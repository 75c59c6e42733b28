/*
 * Runs the top bar's two counters and its lives button. ready() puts each counter node and its
 * label into parts_, and the show, set and get operations look them up there by name, so they
 * count on ready() having run. The label's text is the only store of a counter's value: a getter
 * parses back what a setter wrote. Pressing the lives button pauses the tree and shows the popup
 * that stands beside the bar.
 */
#include "menus/TopMenu.h"

#include <charconv>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"

namespace zibs {

namespace {

// Lives are unlimited: the lives button never shows a count.
constexpr const char* kUnlimited = "∞";

}  // namespace

void TopMenu::HideEtoile() {
    showCounter("Etoile", false);
}
void TopMenu::HideEtoile2() {
    showCounter("Etoile2", false);
}
void TopMenu::ShowEtoile() {
    showCounter("Etoile", true);
}
void TopMenu::ShowEtoile2() {
    showCounter("Etoile2", true);
}

void TopMenu::SetValueEtoile(int value) {
    setCounter("Etoile", std::to_string(value));
}
void TopMenu::SetValueEtoile(const std::string& value) {
    setCounter("Etoile", value);
}
void TopMenu::SetValueEtoile2(int value) {
    setCounter("Etoile2", std::to_string(value));
}
void TopMenu::SetValueEtoile2(const std::string& value) {
    setCounter("Etoile2", value);
}

int TopMenu::GetValueEtoile() const {
    return counter("Etoile");
}
int TopMenu::GetValueEtoile2() const {
    return counter("Etoile2");
}

// The whole text must parse: "12" gives 12, while "12a" stops before its end and gives 0. A number
// too large for an int also ends as 0.
int TopMenu::counterValue(const std::string& text) {
    if (text.empty() || text == "-") return 0;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) {
        engine::console("top bar counter shows \"" + text + "\", which is no number: read as 0");
        return 0;
    }
    return value;
}

void TopMenu::showCounter(const char* name, bool shown) {
    parts_[name].setVisible(shown);
}

void TopMenu::setCounter(const char* name, const std::string& text) {
    parts_.as<engine::Label>(std::string(name) + "/Label").text = text;
}

int TopMenu::counter(const char* name) const {
    return counterValue(parts_.as<engine::Label>(std::string(name) + "/Label").text);
}

// The pre-match screen is the one screen whose root is named `Control`.
bool TopMenu::onPreMatchScreen() const {
    const engine::Node& root = engine::screenRoot(*this);
    return root.parent() && root.name() == "Control";
}

// Each end of the animation starts the next beat. A screen without the player or without the
// animation simply has no beating heart.
void TopMenu::beat() {
    auto* heart = findAs<engine::AnimationPlayer>("Animations/Coeur");
    if (!heart || !heart->has("Coeur")) return;
    heart->finished.connect(lifetime(), [heart](const std::string&) { heart->play("Coeur"); });
    heart->play("Coeur");
}

void TopMenu::openLives() {
    // A screen whose lives popup could not be built holds a bare node in its place.
    auto* lives = dynamic_cast<engine::Control*>(find("../PopupVie"));
    if (!lives) {
        engine::console("error: the lives popup PopupVie is missing from this screen");
        return;
    }
    // The pause comes after the check above, so a screen without the popup is not left paused with
    // nothing to close.
    tree()->paused = true;
    lives->show();
}

void TopMenu::ready() {
    for (const char* counter : {"Etoile", "Etoile2"}) {
        parts_.add(*this, counter);
        parts_.add<engine::Label>(*this, std::string(counter) + "/Label");
    }
    parts_.add<engine::Label>(*this, "Vie/Label");
    parts_.as<engine::Label>("Vie/Label").text = kUnlimited;
    engine::require<engine::Button>(*this, "Vie").pressed.connect(lifetime(), [this] {
        openLives();
    });
    if (onPreMatchScreen()) beat();
}

}  // namespace zibs
