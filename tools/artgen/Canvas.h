#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Color.h"
#include "Geometry.h"

namespace artgen {

// How a flat cartoon shape is painted: a fill, a shadow crescent toward the
// bottom right, a light rim toward the top left and a bold outline.
struct Style {
    Rgb fill;
    double line = 3.5;
    double shadow = 0.22;
    double light = 0.22;
    double depth = 5;
    Rgb ink = kInk;
};

// One ARGB picture with a Cairo context and the drawing helpers every picture uses.
class Canvas {
  public:
    using Path = std::function<void()>;

    Canvas(int width, int height);

    cairo_t* cr() const { return cr_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }
    void writePng(const std::string& file) const;

    // Paths (they add to the current path).
    void roundedRect(double x, double y, double w, double h, double r) const;
    void ellipse(double cx, double cy, double rx, double ry) const;
    void polygon(const std::vector<Vec2>& points) const;
    void smoothClosed(const std::vector<Vec2>& points, double tension = 1.0) const;
    void smoothOpen(const std::vector<Vec2>& points, double tension = 1.0) const;

    // Painting.
    void source(const Rgb& c) const;
    void fill(const Rgb& c) const;
    void stroke(const Rgb& c, double width) const;
    void shape(const Path& path, const Style& style) const;
    void flat(const Path& path, const Rgb& fill, double line = 3.5) const;
    void line(const std::vector<Vec2>& points, const Rgb& c, double width) const;
    void crescent(const Path& path, const Rgb& c, double dx, double dy) const;
    void verticalGradient(const Path& path, const Rgb& top, const Rgb& bottom, double y0,
                          double y1) const;

    // Text with the game's rounded bold face, centred on (x, y).
    void text(const std::string& s, double x, double y, double size, const Rgb& c,
              double squeeze = 1.0) const;
    void outlinedText(const std::string& s, double x, double y, double size, const Rgb& c,
                      double outline, const Rgb& ink = kInk) const;

    // Runs draw with the origin at the centre of cell index of a sheet of columns.
    void inCell(int index, int columns, double cellW, double cellH,
                const std::function<void()>& draw) const;

  private:
    void textPath(const std::string& s, double x, double y, double size, double squeeze) const;

    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr_;
};

// Saves and restores the Cairo state around a scope.
class Saved {
  public:
    explicit Saved(const Canvas& c) : cr_(c.cr()) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

  private:
    cairo_t* cr_;
};

}  // namespace artgen
