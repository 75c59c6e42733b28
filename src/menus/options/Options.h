#pragma once

// The options screen's root: the language, the music and sound levels and the difficulty,
// each written to the settings at once; a change of difficulty asks first. The menu music
// goes on under it. Owned by the options screen's tree.
#include <string>

#include "engine/Control.h"
#include "services/Language.h"

namespace zibs {

class PopupDifficulte;

class Options : public engine::Control {
  public:
    Options() : Control("Control") {}

    // True until their slider reports its first change since entry (sound, music).
    bool firstCall = true;
    bool firstCall2 = true;

    void _on_Francais_toggled();
    void _on_English_toggled();
    void _on_EffetsSlider_value_changed(double value);
    void _on_MusiqueSlider_value_changed(double value);
    void _on_DifficulteSlider_value_changed(double value);

    void ready() override;

  private:
    void chooseLanguage(Language language);
    void relabel();
    void label(const std::string& path, const char* key);
    void click();

    PopupDifficulte* popup_ = nullptr;
    bool placing_ = false;
};

}  // namespace zibs
