#pragma once

namespace engine {
class Node;
}

namespace zibs {

// What the pre-match screen asks of its score recap `PopupRecap`: fill itself for a mode
// (0 Training, 1 Challenge, 2 Adventure). The recap node of the screen implements it.
class RecapView {
  public:
    virtual ~RecapView() = default;
    virtual void affichage(int mode) = 0;
};

// A recap node that is no RecapView gets the match's score written on its `Score` label and
// the scoreboard title on `Header/HeaderLabel` when it has one, so that a match in progress still shows.
void fillStandInRecap(engine::Node& recap, int mode);

}  // namespace zibs
