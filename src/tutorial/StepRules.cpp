/*
 * Holds the lesson's decisions as functions of their arguments alone, so they keep no state
 * between calls. The first group judges a Next or a call, the second maps steps and signs to text
 * keys, and the last builds the closing text and cuts texts into pages.
 */
#include "tutorial/StepRules.h"

namespace zibs::tuto {

// Three sevens are refused at any count, and two are refused once compt reaches 3.
bool nextAccepted(int compt, int sevens) {
    return (sevens == 2 && compt < 3) || (sevens == 4 && compt == 3);
}

std::optional<int> stepAfterCall(int step, int speaker, BubbleKind kind, bool right) {
    if (closingStep(step)) return std::nullopt;
    const bool opponent = speaker == 1 || speaker == 3;
    // Tested before the step rules, so an opponent's Z at step 7 leads to 13 and not to 8. An
    // opponent's CZ goes on to the tests below.
    if (opponent && kind != BubbleKind::CZ) return 13;
    if (step == 10) return right ? 11 : 12;
    // A CZ moves step 7 on whether it is right or not, while Z and DZ must be right.
    if (step == 7 && kind == BubbleKind::CZ) return 8;
    if (step == 7 && (kind == BubbleKind::Z || kind == BubbleKind::DZ) && right) return 8;
    if (step == 4 && kind == BubbleKind::Z && right) return 5;
    return std::nullopt;
}

std::string doubleCallHint(bool partnerFour, bool humanFour) {
    if (partnerFour && !humanFour) return "TutoMiniPop4";
    if (humanFour && !partnerFour) return "TutoMiniPop6";
    // Reached when both hold four or when neither does.
    return "TutoMiniPop5";
}

std::string headerKey(int step) {
    if (step <= 2) return "TutoHeader1";
    if (step <= 4) return "TutoHeader2";
    if (step == 5) return "TutoHeader3";
    if (step <= 7) return "TutoHeader4";
    return "TutoHeader5";
}

std::string pagesKey(int step, int level) {
    switch (step) {
        case 1:
        case 2:
            return "TutoTextPop1";
        case 3:
        case 4:
            return "TutoTextPop3";
        case 5:
            return "TutoTextPop5";
        case 6:
        case 7:
            return "TutoTextPop6";
        case 8:
            return "TutoTextPop7";
        // Serves steps 9 and 10. Level 1 has its own text, and levels 0 and 2 share the other.
        default:
            return level == 1 ? "TutoTextPop8bis" : "TutoTextPop8";
    }
}

std::string signNameKey(int signeAdverse) {
    switch (signeAdverse) {
        case 1:
            return "PopupSigneLabel5";
        case 2:
            return "PopupSigneLabel4";
        case 3:
            return "PopupSigneLabel2";
        default:
            return "PopupSigneLabel3";
    }
}

std::string closingText(int step, int signeAdverse,
                        const std::function<std::string(const std::string&)>& text) {
    const std::string tail = "\n\n" + text("TutoTextPop11") + text("TutoTextPop12");
    if (step == 11) return text("TutoTextPop10") + tail;
    // Success names no sign. Any step other than 11 and 12 takes the opening of step 13.
    const std::string opening = step == 12 ? "TutoTextPop9" : "TutoTextPop13";
    return text(opening) + text(signNameKey(signeAdverse)) + tail;
}

std::vector<std::string> pages(const std::string& text) {
    constexpr std::size_t kMaxPages = 16;
    std::vector<std::string> out;
    std::size_t from = 0;
    // The bound includes the text's size: after a final blank line, substr at the end is still
    // valid and gives an empty part, which is dropped.
    while (from <= text.size()) {
        // Once 15 pages are filled, the remainder becomes the sixteenth uncut, blank lines
        // included.
        if (out.size() == kMaxPages - 1) {
            std::string rest = text.substr(from);
            if (!rest.empty()) out.push_back(rest);
            break;
        }
        std::size_t cut = text.find("\n\n", from);
        std::string part = text.substr(from, cut == std::string::npos ? cut : cut - from);
        if (!part.empty()) out.push_back(part);
        if (cut == std::string::npos) break;
        // Skips the two line breaks. For "a\n\nb\n\n\n\nc" the search starts at 0, 3, 6 and 8; the
        // part at 6 is empty, so the pages are a, b and c.
        from = cut + 2;
    }
    return out;
}

}  // namespace zibs::tuto
