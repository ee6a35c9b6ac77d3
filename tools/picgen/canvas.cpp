/*
 * Draws pictures on a grid of 32 by 32 units, which transform() maps onto the frame rectangle in
 * pixels. Each shape names its colour in the palette and is filled without smoothing into the
 * image that layer() returns. finish() then works on a copy of the figure: it can shade the edges
 * of each colour patch and ring it with a one-pixel "ink" outline. It then lays the figure over
 * the ground and may mirror the whole picture. The transform is rebuilt on every shape, so changes
 * to the frame or rotation_ affect only shapes drawn afterwards.
 */
#include "canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <stdexcept>

// Both layers start fully transparent and the frame starts as the whole canvas, so one grid unit
// is width/32 by height/32 pixels.
Canvas::Canvas(int width, int height, const Palette& palette)
    : ground(width, height, QImage::Format_ARGB32), figure(width, height, QImage::Format_ARGB32),
      palette_(palette), frame_(0, 0, width, height) {
    ground.fill(Qt::transparent);
    figure.fill(Qt::transparent);
}

void Canvas::setFrame(const QRectF& frame) {
    frame_ = frame;
}

QColor Canvas::colour(const std::string& name) const {
    const auto it = palette_.find(name);
    if (it == palette_.end()) throw std::runtime_error("colour not in the palette: " + name);
    return it->second;
}

QTransform Canvas::transform() const {
    // Units -> canvas pixels, with an optional turn about the grid's centre.
    QTransform t;
    // QTransform applies the last call first. A point is moved so the grid centre (16,16) is the
    // origin, turned by rotation_ degrees, moved back, then scaled and shifted to the frame. For
    // example, frame (10,20,64,64) sends (16,16) to (42,52) whatever the turn.
    t.translate(frame_.x(), frame_.y());
    t.scale(frame_.width() / 32.0, frame_.height() / 32.0);
    t.translate(16, 16);
    t.rotate(rotation_);
    t.translate(-16, -16);
    return t;
}

namespace {

// Every shape is filled without smoothing, so the picture keeps hard pixel edges.
void fill(QImage& layer, const QTransform& t, const QPainterPath& path, const QColor& colour) {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A fully transparent colour is drawn in Source mode, so it replaces pixels and erases them;
    // SourceOver would leave them unchanged.
    p.setCompositionMode(colour.alpha() == 0 ? QPainter::CompositionMode_Source
                                             : QPainter::CompositionMode_SourceOver);
    p.setTransform(t);
    p.fillPath(path, colour);
}

} // namespace

void Canvas::rect(const std::string& col, double x, double y, double w, double h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    fill(layer(), transform(), path, colour(col));
}

void Canvas::oval(const std::string& col, double x, double y, double w, double h) {
    QPainterPath path;
    path.addEllipse(x, y, w, h);
    fill(layer(), transform(), path, colour(col));
}

void Canvas::poly(const std::string& col, const std::vector<QPointF>& points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    // Joins the last point back to the first.
    path.closeSubpath();
    fill(layer(), transform(), path, colour(col));
}

void Canvas::line(const std::string& col, double width, double x1, double y1, double x2, double y2) {
    QPainterPath path;
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
    // The stroke is built in grid units and transformed with the shape, so line width scales with
    // the frame; square caps extend each end by half the width.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::SquareCap);
    fill(layer(), transform(), stroker.createStroke(path), colour(col));
}

void Canvas::arc(const std::string& col, double width, double x, double y, double w, double h,
                 double startDegrees, double spanDegrees) {
    QPainterPath path;
    // Moving to the arc's start first keeps the stroke from being joined to it by a line from the
    // path's current point. Flat caps end the stroke exactly at the given angles.
    path.arcMoveTo(x, y, w, h, startDegrees);
    path.arcTo(x, y, w, h, startDegrees, spanDegrees);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    fill(layer(), transform(), stroker.createStroke(path), colour(col));
}

namespace {

// Multiplies the colour channels, clamps them to 0..255 and keeps alpha; e.g. 220 × 1.22 gives
// 268, which is clamped to 255.
QColor scaled(const QColor& c, double factor) {
    auto channel = [factor](int v) { return std::clamp(static_cast<int>(v * factor), 0, 255); };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()), c.alpha());
}

// Pixels outside the image count as transparent, so the image border acts as a patch edge.
bool opaqueAt(const QImage& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
    return qAlpha(img.pixel(x, y)) > 0;
}

} // namespace

QImage Canvas::finish() const {
    QImage fig = figure;
    const int w = fig.width();
    const int h = fig.height();
    if (shade) {
        // Tests read from this unchanged copy, so shading one pixel never changes how its
        // neighbours are judged.
        const QImage src = fig;
        // The rim width grows with the smaller side: 90 gives 3 and 60 gives 2, while anything
        // under 60 uses the one-pixel scheme.
        const int band = std::min(w, h) >= 60 ? std::max(2, std::min(w, h) / 30) : 1;
        // Distance (1..band) from a pixel, along a diagonal, to where its colour patch ends; 0 if further.
        auto edgeDistance = [&](int x, int y, int dir) {
            // A dir of 1 walks down-right and -1 walks up-left.
            for (int d = 1; d <= band; ++d)
                if (!opaqueAt(src, x + dir * d, y + dir * d) ||
                    src.pixel(x + dir * d, y + dir * d) != src.pixel(x, y))
                    return d;
            return 0;
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!opaqueAt(src, x, y)) continue;
                const QColor c = QColor::fromRgba(src.pixel(x, y));
                if (band == 1) {
                    // Small pictures: light falls from above onto the top edge, the bottom and right sit in
                    // shadow.
                    if (!opaqueAt(src, x, y - 1))
                        fig.setPixel(x, y, scaled(c, 1.22).rgba());
                    else if (!opaqueAt(src, x, y + 1) || !opaqueAt(src, x + 1, y))
                        fig.setPixel(x, y, scaled(c, 0.78).rgba());
                    continue;
                }
                // Large pictures: every patch of colour gets a lit upper-left rim and a shaded
                // lower-right rim, the inner half of each rim dithered.
                const int dark = edgeDistance(x, y, 1);
                const int light = edgeDistance(x, y, -1);
                const bool checker = (x + y) % 2 == 0;
                // With band 3, for example, a pixel one step from its lower-right edge is darkened
                // to 0.72, while at two or three steps only checkerboard pixels are darkened, to
                // 0.84. Where both rims reach the same pixel, shadow wins over light.
                if (dark && (dark * 2 <= band || checker))
                    fig.setPixel(x, y, scaled(c, dark * 2 <= band ? 0.72 : 0.84).rgba());
                else if (light && (light * 2 <= band || checker))
                    fig.setPixel(x, y, scaled(c, 1.2).rgba());
                else if (((x * 7 + y * 13) ^ (x * y)) % 23 == 0)
                    fig.setPixel(x, y, scaled(c, 0.88).rgba()); // a little grain in wide patches
            }
    }
    if (outline) {
        // colour throws if the palette has no "ink", but only when outline is set.
        const QRgb ink = colour("ink").rgba();
        // Reading from a copy keeps the outline one pixel wide, since new ink pixels do not count
        // as opaque in the test.
        QImage src = fig;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!opaqueAt(src, x, y) && (opaqueAt(src, x - 1, y) || opaqueAt(src, x + 1, y) ||
                                             opaqueAt(src, x, y - 1) || opaqueAt(src, x, y + 1)))
                    fig.setPixel(x, y, ink);
    }
    QImage result = ground;
    QPainter p(&result);
    // The figure is painted over the ground with the painter's default blending, and end()
    // finishes painting before the image is returned.
    p.drawImage(0, 0, fig);
    p.end();
    // mirrored(true, false) flips the picture left to right.
    return flipResult ? result.mirrored(true, false) : result;
}
