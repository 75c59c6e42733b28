// Any rich text markup parses into paragraphs without failing.

#include <string>

#include "FuzzSupport.h"
#include "engine/Label.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::string markup(fuzz::asText(data, size));
    engine::RichLabel::parse(markup);
    engine::RichLabel::plain(markup);
    return 0;
}
