#pragma once
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace paint {

struct Point {
  double x = 0;
  double y = 0;
};

// A shape is a function that adds its outline to the current path; effects take shapes so one
// outline can be filled, stroked, clipped to and blurred into a shadow alike.
using Shape = std::function<void(cairo_t*)>;

Shape circle(double cx, double cy, double r);
Shape ellipse(double cx, double cy, double rx, double ry, double angle = 0);
Shape rect(double x, double y, double w, double h);
Shape roundedRect(double x, double y, double w, double h, double r);
// Corners are rounded with curves of about radius r (shorter on short edges).
Shape roundedPolygon(std::vector<Point> points, double r);
std::vector<Point> regularPolygon(double cx, double cy, double radius, int sides, double angleDeg);
std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int tips, double angleDeg);
// A drop with its tip at (cx, top) and a round body of radius r whose lowest point is bottom.
Shape teardrop(double cx, double top, double bottom, double r);
// Text in the bold face, centred on (cx, cy) by its ink extents.
Shape text(const std::string& s, double size, double cx, double cy);
Shape translated(Shape s, double dx, double dy);
// Scaled about (cx, cy).
Shape scaled(Shape s, double factor, double cx, double cy);
// Both shapes in one path (with the even-odd rule this cuts holes).
Shape combined(Shape a, Shape b);

}  // namespace paint
