#pragma once

#include "Canvas.h"

namespace artgen {

// The pictures of the information messages, 200 x 160 each: four of a kind, the secret
// sign, the partner, a call and a counter-call.
void paintObjectCards(const Canvas& c);
void paintObjectSign(const Canvas& c);
void paintObjectPartner(const Canvas& c);
void paintObjectCall(const Canvas& c);
void paintObjectCounterCall(const Canvas& c);

}  // namespace artgen
