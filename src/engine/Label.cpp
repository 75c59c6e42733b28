/*
 * Draws text inside a control's box, either as one string or as a column of paragraphs made from
 * bracket markup. Both ways end in drawText, which gets a texture from the renderer and places it
 * by its measured size. Markup is split at its center tags, then each piece gives up its first
 * colour and is stripped of its tags. The paragraphs are kept until the text changes, along with
 * the handles their drawing passes to the renderer.
 */
#include "engine/Label.h"

#include <algorithm>

namespace engine {

void Label::drawText(Renderer& r, const Transform& t, const std::string& s, const TextStyle& st,
                     double top, double height, TextHandle& held) {
    // The wrap width is set on a copy, so the caller's style stays as it was.
    TextStyle use = st;
    if (autowrap && size.x > 0) use.wrapWidth = static_cast<int>(size.x);
    TextureInfo tex = r.text(s, use, held);
    if (!tex.texture) return;
    double w = tex.width, h = tex.height;
    // Centred, a 120 wide texture in a 200 wide box starts at 40; one wider than the box gets a
    // negative x and sticks out equally on both sides.
    double x = use.align == 1 ? (size.x - w) / 2 : use.align == 2 ? size.x - w : 0;
    double y = valign == 1 ? top + (height - h) / 2 : valign == 2 ? top + height - h : top;
    int src[4] = {0, 0, tex.width, tex.height};
    r.drawTexture(tex, src, t, {x, y}, {w, h});
}

void Label::draw(Renderer& r, const Transform& t) {
    Control::draw(r, t);
    drawText(r, t, text, style, 0, size.y, held_);
}

bool Label::setProperty(std::string_view n, const Value& v) {
    if (n == "text")
        text = asString(v);
    else if (n == "font_size")
        style.size = asWhole(v);
    else if (n == "font_color")
        style.color = asColor(v);
    else if (n == "outline")
        style.outline = asWhole(v);
    else if (n == "outline_color")
        style.outlineColor = asColor(v);
    else if (n == "align")
        style.align = asWhole(v);
    else if (n == "valign")
        valign = asWhole(v);
    else if (n == "autowrap")
        autowrap = asBool(v);
    else
        return Control::setProperty(n, v);
    return true;
}

// Of the names setProperty takes here, only these two can be read back; the others are passed on
// to Control.
bool Label::getProperty(std::string_view n, Value& out) const {
    if (n == "text")
        out = text;
    else if (n == "font_color")
        out = style.color;
    else
        return Control::getProperty(n, out);
    return true;
}

namespace {

// Removes "[tag]" and "[/tag]" markers, keeping the text between.
std::string stripTags(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '[') {
            // Whatever stands between brackets goes, so "a[1]b" gives "ab"; a bracket that is
            // never closed is kept as text.
            auto close = s.find(']', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

void addPlain(std::vector<RichLabel::Paragraph>& out, const std::string& chunk, bool centred) {
    if (chunk.empty()) return;
    RichLabel::Paragraph p;
    p.centred = centred;
    auto c = chunk.find("[color=");
    // The marker is 7 characters and the colour 6, so 13 must be left. The first colour found
    // applies to the whole chunk, even to text outside its tags.
    if (c != std::string::npos && c + 13 <= chunk.size()) {
        p.hasColor = true;
        p.color = Color::fromHex(chunk.substr(c + 7, 6));
    }
    p.text = stripTags(chunk);
    out.push_back(p);
}

}  // namespace

std::vector<RichLabel::Paragraph> RichLabel::parse(const std::string& m) {
    std::vector<Paragraph> out;
    std::size_t i = 0;
    while (i < m.size()) {
        auto open = m.find("[center]", i);
        if (open == std::string::npos) {
            addPlain(out, m.substr(i), false);
            break;
        }
        addPlain(out, m.substr(i, open - i), false);
        auto close = m.find("[/center]", open);
        // An unclosed center tag runs to the end of the markup.
        std::size_t end = close == std::string::npos ? m.size() : close;
        std::string inner = m.substr(open + 8, end - open - 8);
        Paragraph p;
        // An empty centred pair is kept as a paragraph, because draw gives it the height of one
        // line.
        if (inner.empty()) {
            p.centred = true;
            out.push_back(p);
        } else {
            addPlain(out, inner, true);
        }
        i = close == std::string::npos ? m.size() : close + 9;
    }
    return out;
}

std::string RichLabel::plain(const std::string& markup) {
    std::string out;
    for (auto& p : parse(markup)) {
        if (!out.empty()) out += "\n";
        out += p.text;
    }
    return out;
}

const std::vector<RichLabel::Paragraph>& RichLabel::paragraphs() {
    if (!parsed_ || parsedText_ != text) {
        paragraphs_ = parse(text);
        parsedText_ = text;
        parsed_ = true;
        // Two handles for each paragraph: the even one for measuring, the odd one for drawing.
        paragraphHeld_.assign(2 * paragraphs_.size(), TextHandle{});
    }
    return paragraphs_;
}

void RichLabel::draw(Renderer& r, const Transform& t) {
    Control::draw(r, t);
    double y = 0;
    double lineH = style.size * 1.25;
    const auto& paras = paragraphs();
    for (std::size_t i = 0; i < paras.size(); ++i) {
        const Paragraph& p = paras[i];
        TextStyle st = style;
        if (p.centred) st.align = 1;
        if (p.hasColor) st.color = p.color;
        const std::string& s = p.text;
        // Leading and trailing line breaks still take room.
        if (s.empty() ||
            std::all_of(s.begin(), s.end(), [](char c) { return c == '\n' || c == ' '; })) {
            // At size 20 a line is 25 high: "\n\n" takes 50, while an empty or blank paragraph
            // takes 25.
            y += lineH * static_cast<double>(
                             std::max<std::size_t>(1, std::count(s.begin(), s.end(), '\n')));
            continue;
        }
        TextStyle wrapped = st;
        wrapped.wrapWidth = static_cast<int>(size.x);
        TextureInfo tex = r.text(s, wrapped, paragraphHeld_[2 * i]);
        drawText(r, t, s, st, y, tex.height, paragraphHeld_[2 * i + 1]);
        y += tex.height;
    }
}

}  // namespace engine
