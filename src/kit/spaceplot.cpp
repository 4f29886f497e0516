#include "kit/spaceplot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "kit/window.h"

namespace quellborian::kit {
namespace {

using Position = std::array<double, 3>;
using Cell = std::array<int, 3>;

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

// A gap between the cells and the walls keeps the graticules in sight behind a solid block.
constexpr double kWallGapPerCell = 0.06;
constexpr double kLeastWallGap = 0.5;

// In heights of a digit.
constexpr double kTickLength = 0.5;
constexpr double kNumberDistance = 0.9;
constexpr double kNumberPitch = 1.35;

constexpr double kOutlineWidth = 1.5;  // of the walls and of the block
constexpr double kEdgeBrightness = 0.45;
constexpr double kSmallestCubeWithEdges = 9;  // pixels

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Point direction(double degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

Point moved(Point from, Point by, double times) {
    return {from.x + by.x * times, from.y + by.y * times};
}

Position with(Position position, int axis, double value) {
    position[axis] = value;
    return position;
}

/// Maps the plot's space to pixels, so that its walls and scale numbers fit into its area.
class Projection {
public:
    Projection(const SpacePlot& plot, const Canvas& picture) {
        const Point turn = direction(plot.rotation);
        const Point tilt = direction(plot.elevation);
        steps_ = {Point{-turn.y, -turn.x * tilt.y}, {turn.x, -turn.y * tilt.y}, {0, tilt.x}};
        for (const int axis : {kX, kY, kZ}) {
            const double gap = std::max(kLeastWallGap, kWallGapPerCell * plot.cells[axis]);
            low_[axis] = 0.5 - gap;
            high_[axis] = plot.cells[axis] + 0.5 + gap;
        }
        fitInto(roomForWalls(plot, picture));
    }

    Point operator()(const Position& position) const {
        Point point = origin_;
        for (const int axis : {kX, kY, kZ}) {
            point = moved(point, steps_[axis], position[axis] * cellPixels_);
        }
        return point;
    }

    /// The corner where the floor and the walls meet, and the one opposite.
    [[nodiscard]] const Position& low() const { return low_; }
    [[nodiscard]] const Position& high() const { return high_; }

    [[nodiscard]] double cellPixels() const { return cellPixels_; }

    /// The pixels between two lines that run along `heading`, one cell apart on `axis`.
    [[nodiscard]] double pitch(int axis, Point heading) const {
        return cellPixels_ * std::abs(steps_[axis].x * heading.y - steps_[axis].y * heading.x);
    }

private:
    /// The area, less the room for the numbers to the left of the walls and below them.
    static Rect roomForWalls(const SpacePlot& plot, const Canvas& picture) {
        const auto roomFor = [&](int number) {
            const Size size = picture.textSize(std::to_string(number));
            return size.width + size.height * kNumberDistance;
        };
        const double spare = picture.textSize("0").height;
        return {
            plot.area.left * picture.width() + roomFor(std::max(plot.cells[kY], plot.cells[kZ])),
            plot.area.bottom * picture.height() + roomFor(plot.cells[kX]),
            plot.area.right * picture.width(), plot.area.top * picture.height() - spare};
    }

    void fitInto(const Rect& room) {
        const Rect unscaled{
            (*this)(with(low_, kX, high_[kX])).x, (*this)(with(high_, kZ, low_[kZ])).y,
            (*this)(with(low_, kY, high_[kY])).x, (*this)(with(low_, kZ, high_[kZ])).y};
        const double widthAllows = (room.right - room.left) / (unscaled.right - unscaled.left);
        const double heightAllows = (room.top - room.bottom) / (unscaled.top - unscaled.bottom);
        cellPixels_ = std::max(std::min(widthAllows, heightAllows), 0.0);
        origin_ = {(room.left + room.right - cellPixels_ * (unscaled.left + unscaled.right)) / 2,
                   room.bottom - cellPixels_ * unscaled.bottom};
    }

    std::array<Point, 3> steps_;
    Position low_{};
    Position high_{};
    Point origin_;
    double cellPixels_ = 1;
};

/// The smallest of 1, 2, 5, 10, 20, ... that is at least `least`.
double roundStep(double least) {
    const double decade = std::pow(10.0, std::floor(std::log10(std::max(least, 1.0))));
    for (const double multiple : {1, 2, 5}) {
        if (multiple * decade >= least) return multiple * decade;
    }
    return 10 * decade;
}

/// The cells of an axis that get a number: round ones, at least `leastApart` from each other.
std::vector<int> numberedCells(int cells, int divisions, double leastApart) {
    const double step = roundStep(std::max(static_cast<double>(cells) / divisions, leastApart));
    std::vector<int> numbered;
    for (int n = 1; n * step <= cells; ++n) numbered.push_back(static_cast<int>(n * step));
    if (numbered.size() < 2) numbered = {cells};
    if (numbered.front() > 1 && numbered.front() - 1 >= leastApart) numbered.push_back(1);
    return numbered;
}

/// The room that scale numbers have taken. In a flat or thin plot, those of two axes would meet.
class TakenRoom {
public:
    /// Takes the room for a text of `size` that runs from `start` along `heading`, if it is free.
    bool claim(Point start, Point heading, Size size) {
        std::vector<Point> centres;  // of circles as high as the text, which cover it
        const double radius = std::max(size.height / 2, 1.0);
        for (int n = 0; (n + 0.5) * radius < size.width; ++n) {
            centres.push_back(moved(start, heading, (n + 0.5) * radius));
        }
        for (const Point wanted : centres) {
            const auto touches = [&](Point taken) {
                return std::hypot(taken.x - wanted.x, taken.y - wanted.y) < 1.15 * size.height;
            };
            if (std::any_of(centres_.begin(), centres_.end(), touches)) return false;
        }
        centres_.insert(centres_.end(), centres.begin(), centres.end());
        return true;
    }

private:
    std::vector<Point> centres_;
};

/// One axis of the plot, with its graticules and numbers.
struct Scale {
    int axis;
    Position edge;   ///< A point of the edge along which the numbers stand.
    double degrees;  ///< By which the numbers are turned.
    Anchor anchor;   ///< The end of a number that is next to its tick.
};

void drawScale(Canvas& picture, const SpacePlot& plot, const Projection& project,
               const Scale& scale, TakenRoom& room) {
    const int axis = scale.axis;
    const double digit = picture.textSize("0").height;
    const Point outward = direction(scale.degrees + (scale.anchor == Anchor::End ? 180 : 0));
    const double leastApart =
        std::min(digit * kNumberPitch / project.pitch(axis, outward), 1.0 * plot.cells[axis]);

    // A graticule crosses the two back planes that the axis lies in; so do the walls' own edges.
    const auto drawAcrossWalls = [&](double at, double lineWidth) {
        const Position corner = with(project.low(), axis, at);
        for (const int other : {(axis + 1) % 3, (axis + 2) % 3}) {
            const Position end = with(corner, other, project.high()[other]);
            picture.drawLine(project(corner), project(end), lineWidth);
        }
    };
    picture.setColour(plot.axisColour);
    drawAcrossWalls(project.low()[axis], kOutlineWidth);
    drawAcrossWalls(project.high()[axis], kOutlineWidth);

    for (const int cell : numberedCells(plot.cells[axis], plot.graticules, leastApart)) {
        picture.setColour(plot.axisColour);
        drawAcrossWalls(cell, 1);

        const Point tick = project(with(scale.edge, axis, cell));
        const Point start = moved(tick, outward, digit * kNumberDistance);
        const std::string number = std::to_string(cell);
        if (!room.claim(start, outward, picture.textSize(number))) continue;

        picture.setColour(kBlack);
        picture.drawLine(tick, moved(tick, outward, digit * kTickLength));
        picture.drawText(start, number, scale.anchor, scale.degrees);
    }
}

/// Draws the empty plot, and leaves the canvas in the units of the projection.
Projection drawAxes(Canvas& picture, const SpacePlot& plot) {
    picture.usePixelUnits();
    picture.setTypeface(plot.typeface);
    picture.setCharacterSize(plot.characterSize);

    const Projection project(plot, picture);
    const Position front = with(project.high(), kZ, project.low()[kZ]);
    const Position left = with(front, kY, project.low()[kY]);
    TakenRoom room;
    drawScale(picture, plot, project, {kX, front, plot.xScaleAngle, Anchor::Start}, room);
    drawScale(picture, plot, project, {kZ, left, 0, Anchor::End}, room);
    drawScale(picture, plot, project, {kY, front, plot.yScaleAngle, Anchor::End}, room);
    return project;
}

Cell beside(Cell cell, int axis, int way) {
    cell[axis] += way;
    return cell;
}

/// The shape that the cubes would fill if all were drawn.
struct Block {
    Cell cells;
    Cell cutFrom;

    [[nodiscard]] bool contains(const Cell& cell) const {
        const auto isWithin = [&](int axis) {
            return cell[axis] >= 1 && cell[axis] <= cells[axis];
        };
        const auto isCut = [&](int axis) { return cell[axis] >= cutFrom[axis]; };
        return isWithin(kX) && isWithin(kY) && isWithin(kZ) &&
               !(isCut(kX) && isCut(kY) && isCut(kZ));
    }

    /// Whether the cell's face that looks along `axis` is part of the block's surface.
    [[nodiscard]] bool endsAt(const Cell& cell, int axis) const {
        return contains(cell) && !contains(beside(cell, axis, 1));
    }
};

/// Draws the face of a cube that looks along `axis`, towards the viewer. Lines alone show the form,
/// since shading would turn one colour of the palette into another.
void drawFace(Canvas& picture, const Projection& project, const Block& block, const Cell& cell,
              int axis, Colour colour) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    const auto corner = [&](double alongU, double alongV) {
        Position position{1.0 * cell[kX], 1.0 * cell[kY], 1.0 * cell[kZ]};
        position[axis] += 0.5;
        position[u] += alongU;
        position[v] += alongV;
        return project(position);
    };
    const Point start = corner(-0.5, -0.5);
    const std::array outline{start, corner(0.5, -0.5), corner(0.5, 0.5), corner(-0.5, 0.5), start};

    picture.setColour(colour);
    picture.fillQuadrilateral(std::span(outline).first<4>());
    if (project.cellPixels() >= kSmallestCubeWithEdges * picture.density()) {
        picture.setColour(colour, kEdgeBrightness);
        picture.drawPolyline(outline);
    }

    // Each cube draws its own piece of the block's outline, so that none hangs in empty space.
    if (!block.endsAt(cell, axis)) return;
    const std::array beyondEdge{beside(cell, v, -1), beside(cell, u, 1), beside(cell, v, 1),
                                beside(cell, u, -1)};
    picture.setColour(kBlack);
    for (std::size_t n = 0; n < beyondEdge.size(); ++n) {
        if (!block.endsAt(beyondEdge[n], axis))
            picture.drawLine(outline[n], outline[n + 1], kOutlineWidth);
    }
}

}  // namespace

void drawCubePlot(const SpacePlot& plot, std::span<const std::int32_t> colours,
                  const std::array<int, 3>& cutFrom) {
    Canvas& picture = canvas();
    const Projection project = drawAxes(picture, plot);
    const Block block{plot.cells, cutFrom};

    const std::size_t row = plot.cells[kX] + 2;
    const std::array<std::size_t, 3> strides{1, row, row * (plot.cells[kY] + 2)};
    const auto drawOpenFaces = [&](int i, int j, int k) {
        const std::size_t cell = i + j * strides[kY] + k * strides[kZ];
        if (colours[cell] < 0) return;
        for (const int axis : {kX, kY, kZ}) {
            if (colours[cell + strides[axis]] >= 0) continue;
            drawFace(picture, project, block, {i, j, k}, axis, static_cast<Colour>(colours[cell]));
        }
    };

    // Every index grows towards the viewer, so a cube can be hidden only by later ones.
    for (int k = 1; k <= plot.cells[kZ]; ++k) {
        for (int j = 1; j <= plot.cells[kY]; ++j) {
            for (int i = 1; i <= plot.cells[kX]; ++i) drawOpenFaces(i, j, k);
        }
    }
}

void drawPathPlot(const SpacePlot& plot, std::span<const std::int32_t> xs,
                  std::span<const std::int32_t> ys, std::span<const std::int32_t> zs,
                  Colour colour) {
    Canvas& picture = canvas();
    const Projection project = drawAxes(picture, plot);
    const auto point = [&](std::size_t n) {
        return project({1.0 * xs[n], 1.0 * ys[n], 1.0 * zs[n]});
    };

    picture.setColour(colour);
    for (std::size_t n = 1; n < xs.size(); ++n) picture.drawLine(point(n - 1), point(n));
}

}  // namespace quellborian::kit
