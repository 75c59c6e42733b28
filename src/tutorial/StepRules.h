#pragma once

// What the lesson decides, free of any screen: which Next the first lesson accepts, where a
// call takes the lesson, which hint a wrong double call gets, the texts of each step and
// how a text is cut into pages. Plain functions.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "table/rules/BubbleKind.h"

namespace zibs::tuto {

// The three closing steps: success, a failed counter call, a missed sign.
constexpr bool closingStep(int step) {
    return step >= 11 && step <= 13;
}

// Step 2: a Next is accepted with exactly two sevens in the hand at the first and second
// Next (`compt` 1 or 2), and four at the third (`compt` 3).
bool nextAccepted(int compt, int sevens);

// The step a call takes the lesson to once its wait is over, or none. A closing step is
// never left, and a wrong plain call at step 4 leaves the step as it is.
std::optional<int> stepAfterCall(int step, int speaker, BubbleKind kind, bool right);

// The hint of a double call that is not right.
std::string doubleCallHint(bool partnerFour, bool humanFour);

// Keys of the header and of the paged text of a step; `level` 1 Normal, 2 Expert, 0 none.
std::string headerKey(int step);
std::string pagesKey(int step, int level);
// The text key naming the opponents' real sign 1 to 4.
std::string signNameKey(int signeAdverse);
// The text of a closing step, its parts looked up by `text`.
std::string closingText(int step, int signeAdverse,
                        const std::function<std::string(const std::string&)>& text);

// Cuts a text at its blank lines, drops empty parts and keeps at most 16 pages, the last
// holding all the rest.
std::vector<std::string> pages(const std::string& text);

}  // namespace zibs::tuto
