// Any screen file builds a tree or is refused with a console line: no abort, no hang.

#include "FuzzSupport.h"
#include "engine/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const std::filesystem::path folder = fuzz::scratchFolder("screen");
    fuzz::writeBytes(folder / "Fuzz.json", fuzz::asText(data, size));
    engine::SceneLoader loader(folder.string());
    loader.load("Fuzz");
    return 0;
}
