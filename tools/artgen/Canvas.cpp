/*
 * Wraps a cairo image surface and its drawing context in higher-level drawing calls. The path
 * builders only add to the current path, while fill and stroke paint that path and use it up, so a
 * caller starts a new path before building one. The calls that take a Path callback do this
 * themselves and may run it more than once. Those that change the clip or the transformation hold
 * a Saved for as long as the change should last.
 */
#include "Canvas.h"

#include <stdexcept>

namespace artgen {

// Members are initialised in the order the class declares them, and cr_ is created from surface_,
// so surface_ has to be declared first.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               &cairo_surface_destroy),
      cr_(cairo_create(surface_.get()), &cairo_destroy) {
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
}

void Canvas::writePng(const std::string& file) const {
    // Pending drawing is flushed before the pixels are read; a failed write is reported by an
    // exception.
    cairo_surface_flush(surface());
    if (cairo_surface_write_to_png(surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file);
    }
}

void Canvas::roundedRect(double x, double y, double w, double h, double r) const {
    // The radius is limited to half the shorter side so that the corners cannot overlap: 100 x 20
    // with r = 18 uses 10.
    r = std::min({r, w / 2, h / 2});
    // A new subpath keeps cairo from joining the first arc to an earlier point. Between arcs that
    // same joining draws the straight sides.
    cairo_new_sub_path(cr());
    cairo_arc(cr(), x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr(), x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr(), x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr(), x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr());
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) const {
    // Scaling by zero would put the cairo context into an error state, so an empty ellipse adds
    // nothing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr());
    cairo_translate(cr(), cx, cy);
    cairo_scale(cr(), rx, ry);
    cairo_new_sub_path(cr());
    cairo_arc(cr(), 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr());
    // The finished path keeps its place after the restore, and a later stroke is then evenly wide
    // instead of being stretched with the ellipse.
    cairo_restore(cr());
}

void Canvas::polygon(const std::vector<Vec2>& points) const {
    if (points.empty()) return;
    cairo_move_to(cr(), points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr(), points[i].x, points[i].y);
    cairo_close_path(cr());
}

namespace {

// Catmull-Rom segment from p1 to p2 as a cubic Bezier.
void catmull(cairo_t* cr, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double t) {
    const Vec2 c1 = p1 + (p2 - p0) * (t / 6.0);
    const Vec2 c2 = p2 - (p3 - p1) * (t / 6.0);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
}

}  // namespace

void Canvas::smoothClosed(const std::vector<Vec2>& p, double tension) const {
    const std::size_t n = p.size();
    if (n < 3) return;
    cairo_move_to(cr(), p[0].x, p[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        // Indices wrap around, so the seam is as smooth as any other point: with n = 4 the last
        // segment uses points 2, 3, 0, 1.
        catmull(cr(), p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n], tension);
    }
    cairo_close_path(cr());
}

void Canvas::smoothOpen(const std::vector<Vec2>& p, double tension) const {
    const std::size_t n = p.size();
    if (n < 2) return;
    cairo_move_to(cr(), p[0].x, p[0].y);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The ends have no outer neighbour, so the end point stands in for it. Two points thus
        // give a straight line.
        const Vec2 a = i == 0 ? p[0] : p[i - 1];
        const Vec2 d = i + 2 < n ? p[i + 2] : p[n - 1];
        catmull(cr(), a, p[i], p[i + 1], d, tension);
    }
}

void Canvas::source(const Rgb& c) const {
    cairo_set_source_rgba(cr(), c.r, c.g, c.b, c.a);
}

void Canvas::fill(const Rgb& c) const {
    source(c);
    cairo_fill(cr());
}

void Canvas::stroke(const Rgb& c, double width) const {
    source(c);
    cairo_set_line_width(cr(), width);
    cairo_stroke(cr());
}

// Leaves a rim of colour inside the path, on the side away from (dx, dy): the path is filled, then
// a shifted copy of it is erased.
void Canvas::crescent(const Path& path, const Rgb& c, double dx, double dy) const {
    Saved s(*this);
    cairo_new_path(cr());
    path();
    cairo_clip(cr());
    // The group is a separate layer, so the CLEAR below erases only the new colour and not the
    // picture beneath. Popping it also restores the operator and the translation.
    cairo_push_group(cr());
    source(c);
    cairo_paint(cr());
    cairo_set_operator(cr(), CAIRO_OPERATOR_CLEAR);
    cairo_translate(cr(), dx, dy);
    cairo_new_path(cr());
    path();
    cairo_fill(cr());
    cairo_pop_group_to_source(cr());
    cairo_paint(cr());
}

// The callback can run up to six times: outline, fill, and twice for each crescent. It must build
// the same path every time, so random draws belong outside it.
void Canvas::shape(const Path& path, const Style& st) const {
    Saved s(*this);
    // The outline is stroked first at twice its width and the fill covers its
    // inner half, so overlapping pieces of one path read as a single shape.
    if (st.line > 0) {
        cairo_new_path(cr());
        path();
        stroke(st.ink, st.line * 2);
    }
    cairo_new_path(cr());
    path();
    fill(st.fill);
    // The shadow's copy moves up and left, leaving a rim at the lower right; the light's moves the
    // other way and leaves a narrower one at the upper left.
    if (st.shadow > 0) crescent(path, st.fill.shade(st.shadow), -st.depth, -st.depth);
    if (st.light > 0) crescent(path, st.fill.tint(st.light), st.depth * 0.55, st.depth * 0.55);
}

void Canvas::flat(const Path& path, const Rgb& fillColour, double lineWidth) const {
    shape(path, Style{fillColour, lineWidth, 0, 0});
}

void Canvas::line(const std::vector<Vec2>& points, const Rgb& c, double width) const {
    if (points.size() < 2) return;
    cairo_new_path(cr());
    cairo_move_to(cr(), points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr(), points[i].x, points[i].y);
    stroke(c, width);
}

void Canvas::verticalGradient(const Path& path, const Rgb& top, const Rgb& bottom, double y0,
                              double y1) const {
    Saved s(*this);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_new_path(cr());
    path();
    cairo_set_source(cr(), g);
    cairo_fill(cr());
    // The context holds its own reference to the pattern, so ours can be released here.
    cairo_pattern_destroy(g);
}

void Canvas::textPath(const std::string& s, double x, double y, double size, double squeeze) const {
    cairo_select_font_face(cr(), "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr(), size);
    cairo_text_extents_t e;
    cairo_text_extents(cr(), s.c_str(), &e);
    // Saved starts after the font calls, so the chosen font and size remain set on return. The
    // text's path also outlasts it.
    Saved keep(*this);
    cairo_translate(cr(), x, y);
    cairo_scale(cr(), squeeze, 1);
    // Centres the inked box, not the advance width, on (x, y): with a bearing of 2 and a width of
    // 40 the text starts at -22 and its ink covers -20 to 20.
    cairo_move_to(cr(), -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
    cairo_text_path(cr(), s.c_str());
}

void Canvas::text(const std::string& s, double x, double y, double size, const Rgb& c,
                  double squeeze) const {
    cairo_new_path(cr());
    textPath(s, x, y, size, squeeze);
    fill(c);
}

void Canvas::outlinedText(const std::string& s, double x, double y, double size, const Rgb& c,
                          double outline, const Rgb& ink) const {
    cairo_new_path(cr());
    textPath(s, x, y, size, 1.0);
    source(ink);
    cairo_set_line_width(cr(), outline * 2);
    // Preserving the path lets the fill reuse it and cover the inner half of the doubled stroke.
    cairo_stroke_preserve(cr());
    fill(c);
}

// Cells count row by row from 0, and draw gets its origin at the cell's centre. With 3 columns of
// 300 x 300, index 4 starts at (300, 300) and has its origin at (450, 450). The clip keeps a frame
// from spilling into its neighbours.
void Canvas::inCell(int index, int columns, double cellW, double cellH,
                    const std::function<void()>& draw) const {
    Saved s(*this);
    const double x = (index % columns) * cellW;
    const double y = (index / columns) * cellH;
    cairo_rectangle(cr(), x, y, cellW, cellH);
    cairo_clip(cr());
    cairo_translate(cr(), x + cellW / 2, y + cellH / 2);
    cairo_new_path(cr());
    draw();
}

}  // namespace artgen
