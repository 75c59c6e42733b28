#pragma once

// The short lesson popup: two pages for each of steps 1 to 4 and one for step 5, read with
// a Continue button. No step opens it; its operations are those of a lesson popup.
// Owned by the tutorial screen's tree.
#include <string>

#include "engine/Control.h"

namespace zibs {

namespace tuto {
class GameTable;
}

class PopupTuto : public engine::Popup {
  public:
    PopupTuto() : Popup("PopupTuto") {}

    int step = 0;
    int page = 1;

    void pop();
    void _on_Continuer_released();
    void _on_Quitter_released();

    // The title and the page texts of a step 1 to 5 (no second page at step 5).
    struct Row {
        const char* header;
        const char* page1;
        const char* page2;
    };
    static Row rowOf(int step);

    void ready() override;

  private:
    void showPage(const char* key);
    void close();

    tuto::GameTable* table_ = nullptr;
    bool loadingScene_ = false;
};

}  // namespace zibs
