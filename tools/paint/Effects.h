#pragma once
#include <cairo.h>

#include <utility>
#include <vector>

#include "tools/paint/Rgba.h"
#include "tools/paint/Shapes.h"

namespace paint {

using Stops = std::vector<std::pair<double, Rgba>>;

void fill(cairo_t* cr, const Shape& s, const Rgba& c);
void fillLinear(cairo_t* cr, const Shape& s, Point from, Point to, const Stops& stops);
void fillRadial(cairo_t* cr, const Shape& s, Point inner, double r0, Point outer, double r1, const Stops& stops);
// Strokes along the outline, half of the width outside and half inside.
void outline(cairo_t* cr, const Shape& s, const Rgba& c, double width);
// Strokes only the inner half of the width, so the shape keeps its size.
void innerOutline(cairo_t* cr, const Shape& s, const Rgba& c, double width);
// The shape's silhouette, moved and blurred; blur is a radius in reference units.
void softShadow(cairo_t* cr, const Shape& s, double dx, double dy, double blur, const Rgba& c);
// Shade falling inward from the edge, as if the shape were pressed in.
void innerShadow(cairo_t* cr, const Shape& s, double dx, double dy, double blur, const Rgba& c);
// A white sheen over the shape: the gloss shape filled from alpha top to alpha bottom over its
// vertical extent [y0, y1], clipped to the shape.
void gloss(cairo_t* cr, const Shape& s, const Shape& glossShape, double y0, double y1, double top, double bottom);
// Parallel bands across the shape (horizontal when `horizontal`), centred, clipped to it.
void stripes(cairo_t* cr, const Shape& s, bool horizontal, int count, double band, double gap, const Rgba& c,
             double cx, double cy, double extent);
// Runs `draw` with the path clipped to the shape.
void clipped(cairo_t* cr, const Shape& s, const std::function<void()>& draw);

}  // namespace paint
