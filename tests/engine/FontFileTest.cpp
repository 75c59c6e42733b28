/*
 * Checks that opening a font falls back to a second file when the main one is missing, and reports
 * this on standard output only if asked.
 */
#include "engine/FontFile.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(FontFile, AMainFontThatCannotBeOpenedFallsBackAndSaysSoWhenAsked) {
    // SDL_ttf is shared by the whole test process, so it is started only if nothing else has done
    // so.
    if (!TTF_WasInit()) {
        ASSERT_EQ(TTF_Init(), 0);
    }
    for (bool announce : {true, false}) {
        testing::internal::CaptureStdout();
        TTF_Font* f = openFontOrFallback("/nowhere/Missing.ttf", ZIBS_FONT_FALLBACK, 20, announce);
        std::string out = testing::internal::GetCapturedStdout();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(TTF_GlyphIsProvided32(f, 'Z'));
        TTF_CloseFont(f);
        // Both sides are booleans: the output must begin with the message exactly when announce is
        // true.
        EXPECT_EQ(out.find("cannot open the font /nowhere/Missing.ttf") == 0, announce) << out;
        if (announce) {
            EXPECT_NE(out.find(std::string("drawing text with ") + ZIBS_FONT_FALLBACK),
                      std::string::npos);
        }
    }
    testing::internal::CaptureStdout();
    // With the fallback missing too there is no font at all, and the caller gets null.
    EXPECT_EQ(openFontOrFallback("/nowhere/A.ttf", "/nowhere/A.ttf", 20, true), nullptr);
    EXPECT_EQ(
        testing::internal::GetCapturedStdout().rfind("cannot open the font /nowhere/A.ttf", 0), 0u);
}

}  // namespace
}  // namespace engine
