/*
 * Gives each cue a player child of the same name, so that play() can find it by name; a name with
 * no player is logged and nothing sounds.
 */
#include "tutorial/Audio.h"

#include <memory>

#include "engine/AudioPlayer.h"
#include "engine/Log.h"

namespace zibs::tuto {

void Audio::ready() {
    for (const char* cue : {"Clic", "Cartes", "Wouhou"}) {
        // A cue already in the tree is kept, so ready() adds no duplicate.
        if (child(cue)) continue;
        auto p = std::make_unique<engine::AudioPlayer>(cue);
        p->stream = std::string("sound/") + cue + ".wav";
        p->volumeDb = kCueDb;
        addChild(std::move(p));
    }
}

void Audio::play(const std::string& son) {
    if (auto* p = dynamic_cast<engine::AudioPlayer*>(child(son)))
        p->play();
    else
        engine::console("the tutorial has no sound cue " + son);
}

}  // namespace zibs::tuto
