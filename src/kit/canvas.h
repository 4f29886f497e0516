#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kit/palette.h"
#include "kit/typeface.h"

namespace quellborian::kit {

/// Everywhere in the kit, x runs to the right and y upwards.
struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double width = 0;
    double height = 0;
};

struct Rect {
    double left = 0;
    double bottom = 0;
    double right = 1;
    double top = 1;
};

inline constexpr Rect kWholeWindow{0, 0, 1, 1};

/// Which end of a text lies on its point. A text is always centred on the point in height.
enum class Anchor { Start, Middle, End };

/// Gives `colours` those of the cells of a grid at `row` and `columns`, which count from 1.
using RowColourer =
    std::function<void(int row, std::span<const int> columns, std::span<Colour> colours)>;

/// The picture that the window shows, with the current area, units, colour and font.
/// Points are in the current units. Line widths and radii are in screen pixels of ordinary density.
class Canvas {
public:
    /// While this lives, drawing and clearing leave the picture as it is, and cost next to nothing.
    class Freeze {
    public:
        explicit Freeze(Canvas& canvas) : canvas_(canvas) { canvas_.frozen_ = true; }
        ~Freeze() { canvas_.frozen_ = false; }
        Freeze(const Freeze&) = delete;
        Freeze& operator=(const Freeze&) = delete;

    private:
        Canvas& canvas_;
    };

    Canvas();
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Keeps the upper left of the picture, and brings back what an earlier resize has cut off,
    /// so a new picture must begin with clear(). `density` is 2 on a screen with twice the pixels.
    void resize(int width, int height, double density);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] double density() const { return density_; }
    [[nodiscard]] bool isFrozen() const { return frozen_; }

    /// Row by row from the top.
    [[nodiscard]] std::span<const Pixel> pixels() const { return pixels_; }

    /// In fractions of the window. An area places the units; it does not clip.
    void selectArea(const Rect& area) { area_ = area; }

    /// The coordinates of the current area's edges.
    void setUnits(const Rect& units) { units_ = units; }

    /// Selects the whole window, with one unit to a pixel.
    void usePixelUnits();

    /// A `brightness` below 1 darkens the colour.
    void setColour(Colour colour, double brightness = 1);

    void setTypeface(Typeface typeface) { typeface_ = typeface; }

    /// The room for one character, in fractions of the current area. Letters keep their shape.
    void setCharacterSize(Size size) { characterSize_ = size; }

    /// In pixels: the length of `text` and the height of a capital.
    [[nodiscard]] Size textSize(std::string_view text) const;

    /// Makes the whole window white.
    void clear();

    /// Draws a thin line along the inside of the current area's edges.
    void outlineArea();

    void fillRect(const Rect& rect);

    /// Fills `columns` by `rows` rectangles of size `cell`, upwards and to the right of the origin,
    /// without gaps. Only the cells that cover a pixel are coloured.
    void fillGrid(int columns, int rows, Size cell, const RowColourer& colourRow);

    /// Leaves no gap between two that share an edge.
    void fillQuadrilateral(std::span<const Point, 4> corners);

    void drawLine(Point from, Point to, double lineWidth = 1);
    void drawPolyline(std::span<const Point> points, double lineWidth = 1);
    void drawCircle(Point centre, double radius, double lineWidth);

    /// `degrees` turns the text anticlockwise about its point.
    void drawText(Point at, std::string_view text, Anchor anchor = Anchor::Middle,
                  double degrees = 0);

private:
    struct Painter;

    struct Picture {
        std::vector<Pixel> pixels;
        int width;
        int height;
    };

    [[nodiscard]] double pixelX(double x) const;
    [[nodiscard]] double pixelY(double y) const;
    [[nodiscard]] int columnEdge(double x) const;
    [[nodiscard]] int rowEdge(double y) const;
    [[nodiscard]] int fontPixels() const;
    [[nodiscard]] Pixel* row(int y);
    void fillPixels(int left, int top, int right, int bottom);

    int width_ = 0;
    int height_ = 0;
    double density_ = 1;
    std::vector<Pixel> pixels_;
    std::unique_ptr<Painter> painter_;
    std::optional<Picture> asDrawn_;  ///< Before the first resize since clear().
    bool frozen_ = false;

    Rect area_ = kWholeWindow;
    Rect units_;
    Pixel colour_ = kPalette[kBlack];
    Typeface typeface_ = Typeface::Arial;
    Size characterSize_{1.0 / 75, 1.0 / 25};
};

}  // namespace quellborian::kit
