#include <numbers>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

constexpr double kCell = 68;
// Width of the frame band around the board's outline.
constexpr double kFrame = 12;

void tile(cairo_t* cr, Rgba top, Rgba bottom) {
  Shape s = roundedRect(1, 1, kCell - 2, kCell - 2, 7);
  fillLinear(cr, s, {0, 0}, {0, kCell}, {{0, top}, {1, bottom}});
  innerShadow(cr, s, 0, 1.5, 2.5, {0, 0, 0, 0.22});
  innerOutline(cr, s, {1, 1, 1, 0.07}, 1);
}

// The frame's look across its width: d = 0 touches the board, d = 1 is the outer edge.
Stops frameProfile() {
  return {{0.0, Rgba::hex(0x9c3f74)}, {0.14, Rgba::hex(0xf7b3d3)}, {0.34, Rgba::hex(0xfff0f6)},
          {0.62, Rgba::hex(0xffc4de)}, {0.86, Rgba::hex(0xe77fb0)}, {1.0, Rgba::hex(0x8e3566)}};
}

// Every piece is drawn once, in the frame of the corner point P (or the board edge) at the
// origin with the band growing toward +x and +y, then mirrored into place.
using Canonical = void (*)(cairo_t*);

void edge(cairo_t* cr) { fillLinear(cr, rect(0, 0, kCell, kFrame), {0, 0}, {0, kFrame}, frameProfile()); }

void outerCorner(cairo_t* cr) {
  Shape quarter = [](cairo_t* c) {
    cairo_move_to(c, 0, 0);
    cairo_arc(c, 0, 0, kFrame, 0, std::numbers::pi / 2);
    cairo_close_path(c);
  };
  fillRadial(cr, quarter, {0, 0}, 0, {0, 0}, kFrame, frameProfile());
}

void innerCorner(cairo_t* cr) {
  // Distance to the board is the smaller of x and y: two triangles meeting on the diagonal.
  Shape upper = [](cairo_t* c) {
    cairo_move_to(c, 0, 0);
    cairo_line_to(c, kFrame, 0);
    cairo_line_to(c, kFrame, kFrame);
    cairo_close_path(c);
  };
  Shape lower = [](cairo_t* c) {
    cairo_move_to(c, 0, 0);
    cairo_line_to(c, kFrame, kFrame);
    cairo_line_to(c, 0, kFrame);
    cairo_close_path(c);
  };
  fillLinear(cr, upper, {0, 0}, {0, kFrame}, frameProfile());
  fillLinear(cr, lower, {0, 0}, {kFrame, 0}, frameProfile());
}

DrawFn placed(Canonical draw, double ox, double oy, double sx, double sy, bool swap) {
  return [=](cairo_t* cr, double, double) {
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, sx, sy);
    if (swap) {
      cairo_matrix_t m{0, 1, 1, 0, 0, 0};
      cairo_transform(cr, &m);
    }
    draw(cr);
  };
}

struct Corner {
  const char* quadrant;
  double sx;
  double sy;
  // Pivot is P, the corner point the piece is placed at.
  std::array<double, 2> pivot;
};

}  // namespace

void addBoardSprites(SpriteTable& t) {
  t.add({"tile_dark", kCell, kCell, {0.5, 0.5}, {0, 0, 0, 0},
         [](cairo_t* cr, double, double) { tile(cr, {0.15, 0.08, 0.30, 0.62}, {0.11, 0.06, 0.24, 0.68}); }});
  t.add({"tile_light", kCell, kCell, {0.5, 0.5}, {0, 0, 0, 0},
         [](cairo_t* cr, double, double) { tile(cr, {0.30, 0.21, 0.52, 0.55}, {0.24, 0.16, 0.44, 0.6}); }});

  // Edges sit outside a cell edge; the pivot is on the side that touches the cell.
  t.add({"frame_top", kCell, kFrame, {0.5, 0}, {0, 0, 0, 0}, placed(edge, 0, kFrame, 1, -1, false)});
  t.add({"frame_bottom", kCell, kFrame, {0.5, 1}, {0, 0, 0, 0}, placed(edge, 0, 0, 1, 1, false)});
  t.add({"frame_left", kFrame, kCell, {1, 0.5}, {0, 0, 0, 0}, placed(edge, kFrame, 0, -1, 1, true)});
  t.add({"frame_right", kFrame, kCell, {0, 0.5}, {0, 0, 0, 0}, placed(edge, 0, 0, 1, 1, true)});

  // Corners are named by where the piece lies from P: outer ones round a convex corner of the
  // board, inner ones fill a concave corner.
  const Corner corners[] = {{"tl", -1, -1, {1, 0}}, {"tr", 1, -1, {0, 0}}, {"bl", -1, 1, {1, 1}}, {"br", 1, 1, {0, 1}}};
  for (const Corner& c : corners) {
    double ox = c.sx < 0 ? kFrame : 0;
    double oy = c.sy < 0 ? kFrame : 0;
    t.add({std::string("frame_outer_") + c.quadrant, kFrame, kFrame, c.pivot, {0, 0, 0, 0},
           placed(outerCorner, ox, oy, c.sx, c.sy, false)});
    t.add({std::string("frame_inner_") + c.quadrant, kFrame, kFrame, c.pivot, {0, 0, 0, 0},
           placed(innerCorner, ox, oy, c.sx, c.sy, false)});
  }
}

}  // namespace paint
