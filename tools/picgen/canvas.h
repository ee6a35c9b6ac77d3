// A picture under construction: a ground layer and a figure layer on a small
// canvas, painted in "units" (a 32 by 32 grid laid over the frame), then shaded,
// outlined and blown up to the picture's real size.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <map>
#include <string>
#include <vector>

using Palette = std::map<std::string, QColor>;

class Canvas {
  public:
    Canvas(int width, int height, const Palette& palette);

    QImage ground; // opaque or transparent background, never outlined
    QImage figure; // what stands on the ground; shaded and outlined
    bool drawOnGround = false;
    bool outline = true;
    bool shade = true;
    bool flipResult = false; // the finished picture is turned to face the other way

    // Where the 32-unit grid lies, in canvas pixels.
    void setFrame(const QRectF& frame);
    QRectF frame() const { return frame_; }
    void setRotation(double degrees) { rotation_ = degrees; }

    QColor colour(const std::string& name) const;

    void rect(const std::string& col, double x, double y, double w, double h);
    void oval(const std::string& col, double x, double y, double w, double h);
    void poly(const std::string& col, const std::vector<QPointF>& points);
    void line(const std::string& col, double width, double x1, double y1, double x2, double y2);
    void arc(const std::string& col, double width, double x, double y, double w, double h,
             double startDegrees, double spanDegrees);

    // Shading, outline, compositing and the optional turn; returns the canvas-sized result.
    QImage finish() const;

  private:
    QTransform transform() const;
    QImage& layer() { return drawOnGround ? ground : figure; }

    const Palette& palette_;
    QRectF frame_;
    double rotation_ = 0;
};
