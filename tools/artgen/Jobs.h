#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

// One picture to draw: its file name under image/, its size and its painter.
struct Job {
    std::string file;
    int width;
    int height;
    std::function<void(const Canvas&)> paint;
};

std::vector<Job> allJobs();

}  // namespace artgen
