#pragma once

namespace zibs {

// What the pre-match screen asks of its score recap `PopupRecap`: fill itself for a mode
// (0 Training, 1 Challenge, 2 Adventure). The recap node of the screen implements it.
class RecapView {
  public:
    virtual ~RecapView() = default;
    virtual void affichage(int mode) = 0;
};

}  // namespace zibs
