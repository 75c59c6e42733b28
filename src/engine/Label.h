#pragma once

#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/Renderer.h"

namespace engine {

// Text in a box: aligned left, centred or right, and top, middle or bottom; wraps at the
// box width when asked, always at line breaks.
class Label : public Control {
  public:
    explicit Label(std::string name = "Label") : Control(std::move(name)) {}

    std::string text;
    TextStyle style;
    int valign = 1;  // 0 top, 1 middle, 2 bottom
    bool autowrap = false;

    void draw(Renderer& r, const Transform& t) override;
    bool setProperty(std::string_view n, const Value& v) override;
    bool getProperty(std::string_view n, Value& out) const override;

  protected:
    void drawText(Renderer& r, const Transform& t, const std::string& s, const TextStyle& st,
                  double top, double height, TextHandle& held);

  private:
    TextHandle held_;
};

// Rich text: "[center]...[/center]" paragraphs, line breaks and "[color=rrggbb]".
class RichLabel : public Label {
  public:
    explicit RichLabel(std::string name = "RichLabel") : Label(std::move(name)) {
        autowrap = true;
        valign = 0;
    }

    struct Paragraph {
        std::string text;
        bool centred = false;
        bool hasColor = false;
        Color color;
    };
    static std::vector<Paragraph> parse(const std::string& markup);
    // The text without its markup, as a player reads it.
    static std::string plain(const std::string& markup);

    void draw(Renderer& r, const Transform& t) override;

  private:
    // The markup is parsed again only when the text changes, not every frame.
    const std::vector<Paragraph>& paragraphs();
    std::string parsedText_;
    std::vector<Paragraph> paragraphs_;
    bool parsed_ = false;
    // Two per paragraph: its text measured wrapped at the box width, and as drawn.
    std::vector<TextHandle> paragraphHeld_;
};

}  // namespace engine
