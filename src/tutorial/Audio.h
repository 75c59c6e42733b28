#pragma once

// The tutorial screen's own sound node: its cues play at the level set on them, whatever
// the volume settings say. Owned by the screen's tree; the cues are its children.
#include <string>

#include "engine/Node.h"

namespace zibs::tuto {

class Audio : public engine::Node {
  public:
    Audio() : Node("Audio") {}

    // The level of every cue, that of a normal cue at the default setting.
    static constexpr double kCueDb = -5;

    void play(const std::string& son);

    void ready() override;
};

}  // namespace zibs::tuto
