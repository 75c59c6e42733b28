#include "services/Booster.h"

#include "services/SaveKeys.h"

namespace zibs {

std::string_view boosterName(Booster b) {
    switch (b) {
        case Booster::Freeze:
            return "Freeze";
        case Booster::Signal:
            return "Signal";
        case Booster::Joker:
            return "Joker";
    }
    return "Joker";
}

std::string_view stockKey(Booster b) {
    switch (b) {
        case Booster::Freeze:
            return keys::FreezeNumber;
        case Booster::Signal:
            return keys::SignalNumber;
        case Booster::Joker:
            return keys::JokerNumber;
    }
    return keys::JokerNumber;
}

std::string boosterArt(Booster b) {
    return "image/Booster" + std::string(boosterName(b)) + ".png";
}

}  // namespace zibs
