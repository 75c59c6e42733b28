#pragma once

// A tap for the screen fixtures that fails the test when there is nothing to tap: a step
// that did nothing would let the checks after it pass on the screen as it was.

#include <gtest/gtest.h>

#include <string>

#include "engine/SceneTree.h"

inline bool checkedTap(engine::SceneTree& tree, const std::string& path) {
    bool ok = tree.tap(path);
    EXPECT_TRUE(ok) << "nothing to tap at " << path;
    return ok;
}
