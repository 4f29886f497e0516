/*
 * Draws shapes and text into one array of pixels. pixelX() and pixelY() take a point from the
 * current units through the current area to pixels. Rectangles and grids round these to whole
 * edges and write the array directly, while lines, circles, quadrilaterals and text go through a
 * QPainter that stays open on the same array, so resize() must replace the two together. While
 * frozen_ is set, drawing and clearing change no pixel.
 */
#include "kit/canvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <utility>

#include "kit/qt/convert.h"

namespace quellborian::kit {
namespace {

// The font size that a character's room allows, as a multiple of its height and of its width.
constexpr double kFontPerHeight = 0.75;
constexpr double kFontPerWidth = 1.3;

QFont drawingFont(Typeface typeface, int pixelSize) {
    QFont font = toQFont(typeface);
    font.setPixelSize(pixelSize);
    // Coloured fringes suit one monitor, but would be saved with the picture.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// Rounding to the nearest edge gives two neighbours the same one, so they meet without a seam.
int nearestEdge(double position, int limit) {
    // Adding a half before the cast rounds: 10.4 gives 10 and 10.6 gives 11. The clamp keeps each
    // edge from 0 to `limit`, so the loops that fill between edges stay inside the array.
    return static_cast<int>(std::clamp(position, 0.0, static_cast<double>(limit)) + 0.5);
}

}  // namespace

/// Paints into the canvas's own pixels, and stays open so that small shapes are cheap.
struct Canvas::Painter {
    // The image wraps `pixels` without copying or owning them, so they must outlive the Painter.
    Painter(Pixel* pixels, int width, int height)
        : image(reinterpret_cast<uchar*>(pixels), width, height, QImage::Format_RGB32),
          qt(&image) {}

    // The painter keeps its state from shape to shape, so this and filling() each set the hint,
    // the pen and the brush anew.
    QPainter& stroking(Pixel colour, double width) {
        qt.setRenderHint(QPainter::Antialiasing, true);
        qt.setPen(QPen(QColor(colour), width));
        qt.setBrush(Qt::NoBrush);
        return qt;
    }

    QPainter& filling(Pixel colour) {
        // Smoothed edges would let the background shine through between neighbours.
        qt.setRenderHint(QPainter::Antialiasing, false);
        qt.setPen(Qt::NoPen);
        qt.setBrush(QColor(colour));
        return qt;
    }

    // Declared before `qt`, because members are destroyed in reverse order and the painter must
    // end before the image it paints on.
    QImage image;
    QPainter qt;
};

// One pixel is enough to give the canvas a painter from the start. As width_ is still 0, resize()
// does not take its early return.
Canvas::Canvas() {
    resize(1, 1, 1);
}

Canvas::~Canvas() = default;

void Canvas::resize(int width, int height, double density) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    density_ = density;
    // The density is stored by now, so a change of density alone takes effect without touching the
    // picture.
    if (width == width_ && height == height_) return;

    std::vector<Pixel> resized(static_cast<std::size_t>(width) * height, kPalette[kWhite]);
    // Only the first resize since clear() takes this copy, and later ones start from it again. A
    // picture 800 wide that shrinks to 400 and grows back thus regains all its columns, but what
    // was drawn between the two resizes is not in the copy.
    if (!asDrawn_) asDrawn_ = {pixels_, width_, height_};
    for (std::ptrdiff_t y = 0; y < std::min(height, asDrawn_->height); ++y) {
        std::copy_n(&asDrawn_->pixels[y * asDrawn_->width], std::min(width, asDrawn_->width),
                    &resized[y * width]);
    }
    // The order matters: the old painter goes while its pixels still exist, and moving the vector
    // afterwards keeps its buffer, so the new painter's pointer stays valid.
    painter_ = std::make_unique<Painter>(resized.data(), width, height);
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
}

// The units are taken from the present size, so this must be called again after a resize. One
// still counts y upwards from the bottom.
void Canvas::usePixelUnits() {
    area_ = kWholeWindow;
    units_ = {0, 0, static_cast<double>(width_), static_cast<double>(height_)};
}

void Canvas::setColour(Colour colour, double brightness) {
    const Pixel full = kPalette[colour];
    // The cast cuts off: a level of 255 at a brightness of 0.5 gives 127.
    const auto dim = [&](int level) { return static_cast<int>(level * brightness); };
    colour_ = rgb(dim(qRed(full)), dim(qGreen(full)), dim(qBlue(full)));
}

Size Canvas::textSize(std::string_view text) const {
    const QFontMetricsF metrics(drawingFont(typeface_, fontPixels()));
    return {metrics.horizontalAdvance(toQString(text)), metrics.capHeight()};
}

void Canvas::clear() {
    if (frozen_) return;
    // Lets the next resize copy the new picture instead of going back to the old one.
    asDrawn_.reset();
    std::fill(pixels_.begin(), pixels_.end(), kPalette[kWhite]);
}

void Canvas::outlineArea() {
    const int left = columnEdge(units_.left);
    const int right = columnEdge(units_.right);
    const int top = rowEdge(units_.top);
    const int bottom = rowEdge(units_.bottom);
    // At least one pixel, two at a density of 2, but never thicker than the area itself, so the
    // strips cannot stick out of a very small one.
    const int line =
        std::min({std::max(static_cast<int>(density_), 1), right - left, bottom - top});

    fillPixels(left, top, right, top + line);
    fillPixels(left, bottom - line, right, bottom);
    fillPixels(left, top, left + line, bottom);
    fillPixels(right - line, top, right, bottom);
}

void Canvas::fillRect(const Rect& rect) {
    fillPixels(columnEdge(rect.left), rowEdge(rect.top), columnEdge(rect.right),
               rowEdge(rect.bottom));
}

// Works out once which columns own pixels, then colours a single line of pixels for each grid row
// and copies it down.
void Canvas::fillGrid(int columns, int rows, Size cell, const RowColourer& colourRow) {
    if (frozen_ || columns <= 0 || rows <= 0) return;

    const int left = columnEdge(0);
    std::vector<int> shown;         // the columns that cover a pixel
    std::vector<int> shownAtPixel;  // for each pixel from `left` on, its place in `shown`
    for (int column = 1; column <= columns; ++column) {
        const std::size_t pixels = columnEdge(column * cell.width) - left;
        // The column's right edge falls on the same pixel edge as the last one, so it covers
        // nothing. With cells 0.4 pixels wide and `left` at 0, the right edges round to 0, 1, 1,
        // 2, so columns 2 and 4 are shown.
        if (pixels == shownAtPixel.size()) continue;
        shownAtPixel.resize(pixels, static_cast<int>(shown.size()));
        shown.push_back(column);
    }

    std::vector<Colour> colours(shown.size());
    for (int gridRow = 1; gridRow <= rows; ++gridRow) {
        // Grid rows count upwards but pixel rows downwards, so a row's upper edge is the smaller
        // number.
        const int top = rowEdge(gridRow * cell.height);
        const int bottom = rowEdge((gridRow - 1) * cell.height);
        if (top == bottom) continue;

        // `colours` is reused from row to row, so the callback must set every entry or the colour
        // of an earlier row remains.
        colourRow(gridRow, shown, colours);
        Pixel* const first = row(top) + left;
        std::transform(shownAtPixel.begin(), shownAtPixel.end(), first,
                       [&](int place) { return kPalette[colours[place]]; });
        for (int y = top + 1; y < bottom; ++y) {
            std::copy_n(first, shownAtPixel.size(), row(y) + left);
        }
    }
}

void Canvas::fillQuadrilateral(std::span<const Point, 4> corners) {
    if (frozen_) return;
    std::array<QPointF, 4> polygon;
    std::transform(corners.begin(), corners.end(), polygon.begin(),
                   [&](Point corner) { return QPointF(pixelX(corner.x), pixelY(corner.y)); });
    // drawConvexPolygon() expects the corners in order around a convex shape.
    painter_->filling(colour_).drawConvexPolygon(polygon.data(), polygon.size());
}

void Canvas::drawLine(Point from, Point to, double lineWidth) {
    drawPolyline(std::array{from, to}, lineWidth);
}

void Canvas::drawPolyline(std::span<const Point> points, double lineWidth) {
    if (frozen_) return;
    // One segment at a time: the cost of stroking a whole path soars when it crosses itself.
    QPainter& painter = painter_->stroking(colour_, lineWidth * density_);
    // Fewer than two points draw nothing.
    for (std::size_t n = 1; n < points.size(); ++n) {
        painter.drawLine(QLineF(pixelX(points[n - 1].x), pixelY(points[n - 1].y),
                                pixelX(points[n].x), pixelY(points[n].y)));
    }
}

void Canvas::drawCircle(Point centre, double radius, double lineWidth) {
    if (frozen_) return;
    const QPointF middle(pixelX(centre.x), pixelY(centre.y));
    // The radius is scaled by the density alone, so the circle stays round even where x and y have
    // different units.
    painter_->stroking(colour_, lineWidth * density_)
        .drawEllipse(middle, radius * density_, radius * density_);
}

void Canvas::drawText(Point at, std::string_view text, Anchor anchor, double degrees) {
    if (frozen_) return;
    const Size size = textSize(text);
    double start = 0;
    if (anchor == Anchor::Middle) start = -size.width / 2;
    if (anchor == Anchor::End) start = -size.width;

    QPainter& painter = painter_->stroking(colour_, 1);
    painter.setFont(drawingFont(typeface_, fontPixels()));
    painter.translate(pixelX(at.x), pixelY(at.y));
    // QPainter turns clockwise for positive angles, hence the minus sign.
    painter.rotate(-degrees);
    // The point is now the origin. Text is drawn from its baseline, so half a capital's height
    // below the point centres it: 5 pixels for capitals of 10.
    painter.drawText(QPointF(start, size.height / 2), toQString(text));
    // Without this, the next shape from the same painter would be shifted and turned too.
    painter.resetTransform();
}

double Canvas::pixelX(double x) const {
    // The left and right units must differ, as their distance is the divisor; the same goes for
    // bottom and top in pixelY().
    const double along = (x - units_.left) / (units_.right - units_.left);
    return (area_.left + along * (area_.right - area_.left)) * width_;
}

double Canvas::pixelY(double y) const {
    const double along = (y - units_.bottom) / (units_.top - units_.bottom);
    // Subtracting from 1 turns y over, since pixel rows run down. With the whole window, units
    // from 0 to 10 and a height of 200, a y of 2.5 lands at 150.
    return (1 - (area_.bottom + along * (area_.top - area_.bottom))) * height_;
}

int Canvas::columnEdge(double x) const {
    return nearestEdge(pixelX(x), width_);
}

int Canvas::rowEdge(double y) const {
    return nearestEdge(pixelY(y), height_);
}

int Canvas::fontPixels() const {
    const double width = characterSize_.width * (area_.right - area_.left) * width_;
    const double height = characterSize_.height * (area_.top - area_.bottom) * height_;
    // The tighter limit decides: room of 10 by 20 pixels allows 13 by width and 15 by height, so
    // the size is 13. QFont takes no pixel size below 1.
    return std::max(static_cast<int>(std::min(width * kFontPerWidth, height * kFontPerHeight)), 1);
}

Pixel* Canvas::row(int y) {
    return &pixels_[static_cast<std::size_t>(y) * width_];
}

// The edges must already lie within the picture, as those from columnEdge() and rowEdge() do.
void Canvas::fillPixels(int left, int top, int right, int bottom) {
    if (frozen_) return;
    for (int y = top; y < bottom; ++y) std::fill_n(row(y) + left, right - left, colour_);
}

}  // namespace quellborian::kit
