#pragma once

#include "Buffer.h"

namespace soundgen {

// One function per sound cue of the game, named after the cue. Each returns the raw sound;
// its level and edge fades are set when it is written.

// Calls and rewards, from brass and bells.
Buffer annonces();  // a call made: a bold brass hit
Buffer win();       // a call won: a short happy fanfare
Buffer succes();    // an achievement: a bell jingle
Buffer loose();     // a call lost: a sad trombone's four falling notes

// Chimes and magic.
Buffer stars();    // a star reaching the bar: a bright ding with a sparkle
Buffer finIa();    // the computer players are done: a gentle two-note chime
Buffer booster();  // a booster used: a magical rise

// Timers and controls.
Buffer dring();     // time is up: an electric bell
Buffer sonnerie();  // the bomb's time is up: an alarm beeping over a burning fuse
Buffer ticTac();    // one second of the running-out timer: tick, tock
Buffer clic();      // a control moved: a soft click

// Things moving through the air.
Buffer cartes();     // a card dealt: flick, swish, landing
Buffer vent();       // the freeze: a gust of icy wind
Buffer explosion();  // the bomb: a blast and its rumble

// Voices.
Buffer mmmhhh();  // a suspicious hum, then a breath out
Buffer wouhou();  // a cheerful whoop

}  // namespace soundgen
