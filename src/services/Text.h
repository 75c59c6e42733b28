#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "services/Language.h"

namespace zibs {

// The text table: every text the player sees, by base key and language.
//
// An entry key is a base key followed by one language letter (F French, E English,
// S Spanish, P Portuguese). The table is constant data compiled into the game and built
// once when the service is created; it never changes afterwards.
class Text {
  public:
    using Table = std::map<std::string, std::string, std::less<>>;

    Text();

    // The text of `key` in `language`. There is no fallback between languages: a key
    // without an entry in that language gives an empty text.
    std::string text(std::string_view key, Language language) const;

    // True when the information page "Message<message>-<indice>" has a French or an
    // English entry.
    bool search(int message, int indice) const;

    // Every entry, by entry key.
    const Table& data() const { return data_; }

  private:
    Table data_;
};

}  // namespace zibs
