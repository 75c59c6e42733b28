#pragma once

// The information popup `Message`: paged texts that introduce a mode, announce a world,
// or teach a tutorial level, shown again or not as `MessageTab` says. A node of the
// pre-match screen and of the table; pauses its screen while shown. Owned by that tree.
#include <array>

#include "engine/Control.h"
#include "engine/Require.h"
#include "menus/messages/MessageTab.h"
#include "table/popups/LessonPopup.h"

namespace zibs {

class Message : public LessonPopup {
  public:
    Message() : LessonPopup("Message") {}

    // Spelt as the screens call them: the number shown, the page shown, whether it is the
    // last.
    int MessageNumber = 0;
    int CurrentIndice = 0;
    bool LastMessage = false;

    // Shows message n (0 to 7) when its `MessageTab` entry allows it; otherwise nothing.
    void pop(int n) override;
    void _on_Retour_released();
    void _on_Precedent_released();

    void ready() override;

  private:
    std::array<int, kMessageCount> entries() const;
    void drawPage();
    void close();

    engine::NodeParts parts_;
};

}  // namespace zibs
