#include <SDL.h>

#include "Game.h"
#include "engine/AudioPlayer.h"
#include "engine/GameWindow.h"
#include "services/App.h"

int main(int, char**) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    engine::AudioDevice sound;
    engine::GameWindow window(zibs::appInfo());
    if (!window.ok()) return 1;
    zibs::Game game;
    game.start();
    window.run(game.tree());
    return 0;
}
