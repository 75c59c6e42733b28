#include "menus/mainmenu/NouvellePartie.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "menus/mainmenu/ScreenRequest.h"
#include "menus/mainmenu/TestAd.h"
#include "services/ConfigManager.h"
#include "services/Services.h"

namespace zibs {

namespace {

// Of the container, the part the button's picture takes.
constexpr double kWidthShare = 0.8;
constexpr double kHeightShare = 0.65;

}  // namespace

bool NouvellePartie::setProperty(std::string_view n, const engine::Value& v) {
    if (n != "SceneToLoad") return Button::setProperty(n, v);
    SceneToLoad = engine::asString(v);
    return true;
}

std::string NouvellePartie::captionKey(const std::string& dataText) {
    if (dataText == "Aventure") return "Main3";
    if (dataText.starts_with("The")) return "Main1";
    if (dataText == "Entrainement") return "Main2";
    return "";
}

void NouvellePartie::ready() {
    fit();
    auto& caption = engine::require<engine::Label>(*this, "Label");
    std::string key = captionKey(caption.text);
    if (!key.empty()) caption.text = localText(*this, key);
    if (name() == "Aventure")
        pressed.connect(lifetime(), [this] { _on_Aventure_pressed(); });
    else if (name() == "Tournoi")
        pressed.connect(lifetime(), [this] { _on_Tournoi_pressed(); });
    else
        pressed.connect(lifetime(), [this] { _on_NouvellePartie_pressed(); });
}

// The picture takes a share of its container, centred in it (the Training button on the
// container's right edge); the caption is scaled back so that its text keeps its size.
void NouvellePartie::fit() {
    auto* box = dynamic_cast<engine::Control*>(parent());
    if (!box || size.x <= 0 || size.y <= 0) {
        engine::console(path() + " has no container to fit in: left as drawn");
        return;
    }
    engine::Vec2 shown{box->size.x * kWidthShare, box->size.y * kHeightShare};
    scale = {shown.x / size.x, shown.y / size.y};
    double centreX = name() == "NouvellePartie" ? box->size.x : box->size.x / 2;
    position = {centreX - shown.x / 2, (box->size.y - shown.y) / 2};
    auto& caption = engine::require<engine::Label>(*this, "Label");
    caption.size = {caption.size.x * scale.x, caption.size.y * scale.y};
    caption.scale = {1 / scale.x, 1 / scale.y};
}

void NouvellePartie::_on_Aventure_pressed() {
    choose(2);
}
void NouvellePartie::_on_NouvellePartie_pressed() {
    choose(0);
}
void NouvellePartie::_on_Tournoi_pressed() {
    choose(1);
}

// The mode is chosen only when the screen does change, so that a second press in the same
// frame cannot send the pre-match screen another mode. It is not saved here: the pre-match
// play button saves the settings.
void NouvellePartie::choose(int tournoi) {
    auto* menu = dynamic_cast<TestAd*>(&engine::screenRoot(*this));
    bool unguarded = false;
    bool& loading = menu ? menu->loadingScene : unguarded;
    if (requestScreen(*this, loading, SceneToLoad)) config(*this).tournoi = tournoi;
}

}  // namespace zibs
