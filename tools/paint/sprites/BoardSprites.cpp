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

// Border pieces placed one per corner point P of the board's outline. Each is drawn in P's frame
// (x right, y up) and covers the half-edges meeting at P plus the corner between them, so pieces at
// neighbouring points meet at the middle of every cell edge.
// A unit longer than half a cell, so neighbouring pieces overlap instead of leaving a seam.
constexpr double kHalf = kCell / 2 + 1;

struct PieceFrame {
  cairo_t* cr;
  // Band along a horizontal edge through P from xa to xb, below (side -1) or above (+1) it.
  void hband(double xa, double xb, int side) const {
    const double y = side < 0 ? -kFrame : 0;
    fillLinear(cr, rect(xa, y, xb - xa, kFrame), {0, 0}, {0, side * kFrame}, frameProfile());
  }
  // Band along a vertical edge through P from ya to yb, to the left (-1) or right (+1) of it.
  void vband(double ya, double yb, int side) const {
    const double x = side < 0 ? -kFrame : 0;
    fillLinear(cr, rect(x, ya, kFrame, yb - ya), {0, 0}, {side * kFrame, 0}, frameProfile());
  }
  // A convex corner rounded about P in quadrant (qx, qy).
  void round(int qx, int qy) const {
    Shape quarter = [qx, qy](cairo_t* c) {
      cairo_save(c);
      cairo_scale(c, qx, qy);
      cairo_move_to(c, 0, 0);
      cairo_arc(c, 0, 0, kFrame, 0, std::numbers::pi / 2);
      cairo_close_path(c);
      cairo_restore(c);
    };
    fillRadial(cr, quarter, {0, 0}, 0, {0, 0}, kFrame, frameProfile());
  }
  // A square corner in quadrant (qx, qy): concave (distance to the board is the nearer edge) or
  // convex with a square edge (distance is the farther one).
  void square(int qx, int qy, bool concave) const {
    Shape alongY = [qx, qy, concave](cairo_t* c) {
      cairo_move_to(c, 0, 0);
      cairo_line_to(c, qx * kFrame, concave ? 0 : qy * kFrame);
      cairo_line_to(c, concave ? qx * kFrame : 0, qy * kFrame);
      cairo_close_path(c);
    };
    Shape alongX = [qx, qy, concave](cairo_t* c) {
      cairo_move_to(c, 0, 0);
      cairo_line_to(c, concave ? 0 : qx * kFrame, qy * kFrame);
      cairo_line_to(c, qx * kFrame, concave ? qy * kFrame : 0);
      cairo_close_path(c);
    };
    fillLinear(cr, alongY, {0, 0}, {0, qy * kFrame}, frameProfile());
    fillLinear(cr, alongX, {0, 0}, {qx * kFrame, 0}, frameProfile());
  }
};

struct OutlinePiece {
  const char* name;
  double x0, x1, y0, y1;  // extent around P
  double px, py;          // where the board places the piece, from P
  void (*draw)(const PieceFrame&);
};

// Convex corner of the one existing cell in quadrant (cx, cy): the band wraps the other quadrants.
template <int CX, int CY, bool Rounded>
void convex(const PieceFrame& f) {
  f.vband(CY > 0 ? 0 : -kHalf, CY > 0 ? kHalf : 0, -CX);
  f.hband(CX > 0 ? 0 : -kHalf, CX > 0 ? kHalf : 0, -CY);
  if (Rounded) f.round(-CX, -CY);
  else f.square(-CX, -CY, false);
}

// Concave corner where the cell in quadrant (mx, my) is the one missing of four.
template <int MX, int MY>
void concave(const PieceFrame& f) {
  f.hband(MX > 0 ? 0 : -kHalf, MX > 0 ? kHalf : 0, MY);
  f.vband(MY > 0 ? 0 : -kHalf, MY > 0 ? kHalf : 0, MX);
  f.square(MX, MY, true);
}

const OutlinePiece kOutlinePieces[] = {
    {"frame_piece_lt", 0, kHalf, -kHalf, 0, 19, -19, concave<1, -1>},
    {"frame_piece_round_lt", -kFrame, kHalf, -kHalf, kFrame, 14, -14, convex<1, -1, true>},
    {"frame_piece_rt", -kHalf, 0, -kHalf, 0, -19, -19, concave<-1, -1>},
    {"frame_piece_round_rt", -kHalf, kFrame, -kHalf, kFrame, -14, -14, convex<-1, -1, true>},
    {"frame_piece_lb", 0, kHalf, 0, kHalf, 19, 19, concave<1, 1>},
    {"frame_piece_round_lb", -kFrame, kHalf, -kFrame, kHalf, 14, 14, convex<1, 1, true>},
    {"frame_piece_rb", -kHalf, 0, 0, kHalf, -19, 19, concave<-1, 1>},
    {"frame_piece_round_rb", -kHalf, kFrame, -kFrame, kHalf, -14, 14, convex<-1, 1, true>},
    {"frame_piece_ht", -kHalf, kHalf, 0, kFrame, 0, 0, [](const PieceFrame& f) { f.hband(-kHalf, kHalf, 1); }},
    {"frame_piece_hb", -kHalf, kHalf, -kFrame, 0, 0, 0, [](const PieceFrame& f) { f.hband(-kHalf, kHalf, -1); }},
    {"frame_piece_vl", -kFrame, 0, -kHalf, kHalf, 0, 0, [](const PieceFrame& f) { f.vband(-kHalf, kHalf, -1); }},
    {"frame_piece_vr", 0, kFrame, -kHalf, kHalf, 0, 0, [](const PieceFrame& f) { f.vband(-kHalf, kHalf, 1); }},
    {"frame_piece_lt_rb", -kHalf, kHalf, -kHalf, kHalf, -19, 19,
     [](const PieceFrame& f) {
       concave<-1, 1>(f);
       concave<1, -1>(f);
     }},
    {"frame_piece_rt_lb", -kHalf, kHalf, -kHalf, kHalf, 19, 19,
     [](const PieceFrame& f) {
       concave<1, 1>(f);
       concave<-1, -1>(f);
     }},
    {"frame_piece_lt_edge", -kFrame, kHalf, -kHalf, kFrame, 14, -14, convex<1, -1, false>},
    {"frame_piece_rt_edge", -kHalf, kFrame, -kHalf, kFrame, -14, -14, convex<-1, -1, false>},
    {"frame_piece_lb_edge", -kFrame, kHalf, -kFrame, kHalf, 14, 14, convex<1, 1, false>},
    {"frame_piece_rb_edge", -kHalf, kFrame, -kFrame, kHalf, -14, 14, convex<-1, 1, false>},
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

  // The board's border pieces, one per kind of corner point; the pivot is where the board puts them.
  for (const OutlinePiece& p : kOutlinePieces) {
    const double w = p.x1 - p.x0, h = p.y1 - p.y0;
    t.add({p.name, w, h, {(p.px - p.x0) / w, (p.py - p.y0) / h}, {0, 0, 0, 0},
           [p](cairo_t* cr, double, double) {
             cairo_translate(cr, -p.x0, p.y1);
             cairo_scale(cr, 1, -1);
             p.draw(PieceFrame{cr});
           }});
  }
}

}  // namespace paint
