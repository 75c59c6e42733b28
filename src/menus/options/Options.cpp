/*
 * Places the sliders at the stored settings and writes later changes back. Sound, music and
 * language are stored and saved as soon as they change, while a new difficulty only opens the
 * popup. The sliders' handlers are connected before placing, so they also run on entry;
 * `firstCall`, `firstCall2` and `placing_` keep that silent.
 */
#include "menus/options/Options.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Require.h"
#include "menus/options/LangueControl.h"
#include "menus/options/PopupDifficulte.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/Services.h"

namespace zibs {

namespace {

engine::Slider& slider(engine::Node& from, const char* name) {
    return engine::require<engine::Slider>(from, name);
}

// A stored level the slider cannot show (a hand-edited file) is said on the console; the
// slider then stands at its nearest end and that level is what gets saved.
void place(engine::Slider& s, const Setting& stored, const char* name) {
    double v = stored.real();
    if (v < s.minValue || v > s.maxValue)
        engine::console(std::string("settings: ") + name + " " + stored.literal() +
                        " is out of range; the slider shows the nearest level");
    s.setValue(v);
}

}  // namespace

void Options::ready() {
    // Must be found before `relabel`, which sets the popup's text through this pointer.
    popup_ = &engine::require<PopupDifficulte>(*this, "Popup");
    relabel();
    engine::require<LangueControl>(*this, "LangueControl")
        .chosen.connect(lifetime(), [this](Language l) { chooseLanguage(l); });
    auto& effets = slider(*this, "EffetsSlider");
    auto& musique = slider(*this, "MusiqueSlider");
    auto& difficulte = slider(*this, "DifficulteSlider");
    effets.valueChanged.connect(lifetime(),
                                [this](double v) { _on_EffetsSlider_value_changed(v); });
    musique.valueChanged.connect(lifetime(),
                                 [this](double v) { _on_MusiqueSlider_value_changed(v); });
    difficulte.valueChanged.connect(lifetime(),
                                    [this](double v) { _on_DifficulteSlider_value_changed(v); });
    // Placing a slider is reported like a move; the difficulty then equals the setting, so
    // no question is asked.
    ConfigManager& c = config(*this);
    place(effets, c.son, "son");
    place(musique, c.musique, "musique");
    // Raised for this one call: a stored level out of range lands the slider elsewhere, and
    // without the flag the popup would open on entry.
    placing_ = true;
    place(difficulte, c.difficulte, "difficulte");
    placing_ = false;
}

void Options::label(const std::string& path, const char* key) {
    engine::require<engine::Label>(*this, path).text = localText(*this, key);
}

void Options::relabel() {
    label("Header/Label", "OptionHeader");
    label("Langue", "Option1");
    label("Musique", "Option2");
    label("EffetsSonores", "Option3");
    label("Difficulte", "Option4");
    label("Normal", "Option5");
    label("Expert", "Option6");
    label("Menu/Control/BackButton/Label", "BackButton");
    label("Popup/Non/Label", "Non");
    label("Popup/Oui/Label", "Oui");
    // The popup's text depends on the stored difficulty, so it is set again along with the
    // captions.
    popup_->setTextFor(config(*this).difficulte.whole());
}

void Options::click() {
    audio(*this).play("Clic");
}

// The language is set before `relabel`, so the captions are looked up again after the change
// without reopening the screen.
void Options::chooseLanguage(Language language) {
    ConfigManager& c = config(*this);
    c.setLanguage(language);
    click();
    c.saveConfig();
    relabel();
}

void Options::_on_Francais_toggled() {
    chooseLanguage(Language::French);
}

void Options::_on_English_toggled() {
    chooseLanguage(Language::English);
}

void Options::_on_EffetsSlider_value_changed(double value) {
    ConfigManager& c = config(*this);
    c.son = value;
    c.saveConfig();
    // The first report is the placing done in `ready`, which saves the level but makes no click;
    // later moves do both.
    if (firstCall)
        firstCall = false;
    else
        click();
}

void Options::_on_MusiqueSlider_value_changed(double value) {
    ConfigManager& c = config(*this);
    c.musique = value;
    // The track gets the level cut to a whole number, so 40.7 is passed as 40.
    audio(*this).changeVolumeMusique("MusiqueMenu", static_cast<int>(value));
    c.saveConfig();
    if (firstCall2)
        firstCall2 = false;
    else
        click();
}

void Options::_on_DifficulteSlider_value_changed(double value) {
    // Only a stored level out of range moves the slider off it at entry: nothing to ask.
    if (placing_ || static_cast<int>(value) == config(*this).difficulte.whole()) return;
    popup_->pop();
    click();
}

}  // namespace zibs
