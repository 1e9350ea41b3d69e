// The blockers and their pieces: crackers, chocolate jails, fizzy drinks, milk cartons, numbered
// chocolates, slimes, the piping bag, yarn and cloth buttons, jam jars, the ginger friend, pockets,
// rock candy, crows and ribbons, with the bits their effects throw about and their goal icons.
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <tuple>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/CandyColors.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

constexpr double kPi = std::numbers::pi;

const Rgba kBiscuitLight = Rgba::hex(0xf6d594);
const Rgba kBiscuit = Rgba::hex(0xd99b4c);
const Rgba kBiscuitDark = Rgba::hex(0x8a5320);
const Rgba kChocLight = Rgba::hex(0xa8663a);
const Rgba kChoc = Rgba::hex(0x6b3a1e);
const Rgba kChocDark = Rgba::hex(0x3b1d0c);
const Rgba kSlimeLight = Rgba::hex(0xc8ff7a);
const Rgba kSlime = Rgba::hex(0x59c92a);
const Rgba kSlimeDark = Rgba::hex(0x1e6a12);
const Rgba kInk = Rgba::hex(0x24140a);

// A sprite already in the table, kept to be drawn into another sprite's box later (the table itself
// may have moved by then).
struct Stamp {
  DrawFn draw;
  // The size draw expects, in reference units. Stamp::at divides by both, so they must not be 0;
  // sizes taken from the table are positive because SpriteTable::add refuses others.
  double width = 0;
  double height = 0;

  // Centred in the box (x, y, w, h) and scaled to fit.
  void at(cairo_t* cr, double x, double y, double w, double h) const {
    // One factor for both axes keeps the picture's proportions, and the slack is split evenly. A
    // 52 by 66 drink in a 46 by 46 box gets min(0.885, 0.697) = 0.697, is drawn about 36.2 wide
    // and leaves 4.9 on either side.
    const double k = std::min(w / width, h / height);
    cairo_save(cr);
    cairo_translate(cr, x + (w - width * k) / 2, y + (h - height * k) / 2);
    cairo_scale(cr, k, k);
    draw(cr, width, height);
    cairo_restore(cr);
  }
};

// Copies the draw function and the size instead of keeping the pointer from find, because a later
// add may reallocate the rows. A name that is not in the table yet throws, so the order in
// addBlockerSprites matters: a picture must be added before one that contains it.
Stamp stampOf(const SpriteTable& t, const std::string& name) {
  const SpriteDef* src = t.find(name);
  if (!src) throw std::invalid_argument("sprite \"" + name + "\" is drawn before it is added");
  return {src->draw, src->width, src->height};
}

// Strokes the points as one open polyline with round ends and joins. It neither clears the path
// nor saves the state: segments still pending in cr would be stroked as well, and width, cap, join
// and colour stay set after it returns.
void line(cairo_t* cr, std::initializer_list<Point> pts, const Rgba& c, double width) {
  bool first = true;
  for (const Point& p : pts) {
    if (first)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setSource(cr, c);
  cairo_stroke(cr);
}

// A number in the bold face with a dark rim, the way digits read on the board.
void number(cairo_t* cr, const std::string& s, double size, double cx, double cy, const Rgba& face, const Rgba& rim) {
  Shape label = text(s, size, cx, cy);
  // The rim goes first, as half of the stroke falls inside the digits and the face must cover it.
  // Size 26 gives a stroke of 4.16, of which about 2.1 stays visible around the number.
  outline(cr, label, rim, size * 0.16);
  fill(cr, label, face);
}

// ---- crackers ----

// A square biscuit with docking holes; levels 3 to 1 lose a layer and gain cracks.
void cracker(cairo_t* cr, double w, double h, int level) {
  Shape tile = roundedRect(3, 3, w - 6, h - 6, 9);
  softShadow(cr, tile, 0, 2, 2.5, {0, 0, 0, 0.45});
  const Rgba body = level == 3 ? kBiscuit.darker(0.12) : level == 2 ? kBiscuit : kBiscuit.lighter(0.12);
  if (level == 3) {
    // A sandwich: a lower biscuit peeks out under a cream layer.
    fill(cr, roundedRect(3, 9, w - 6, h - 10, 9), kBiscuitDark);
    // The layers are told apart by where they end. With h 66 the top biscuit stops at 56, this
    // cream at 60 and the dark biscuit at 65, so a strip of 4 and one of 5 show below the top.
    // They must be painted bottom layer first.
    fill(cr, roundedRect(4, 6, w - 8, h - 12, 8), Rgba::hex(0xfff3dc));
  }
  Shape top = level == 3 ? roundedRect(3, 3, w - 6, h - 13, 9) : tile;
  fillLinear(cr, top, {0, 3}, {0, h - 3}, {{0, kBiscuitLight}, {0.5, body}, {1, body.darker(0.2)}});
  outline(cr, top, kBiscuitDark, 1.8);
  innerOutline(cr, top, kBiscuitLight.withAlpha(0.6), 1.2);
  // Limits the rows of holes to the visible top. With h 66 the test y < bottom - 6 stops at 47 for
  // level 3, giving rows at 14, 28 and 42, and at 57 otherwise, which adds one at 56.
  const double bottom = level == 3 ? h - 13 : h - 3;
  for (double y = 14; y < bottom - 6; y += 14)
    for (double x = 14; x < w - 8; x += 14) {
      // The light dot is slightly larger and shifted down and right, so the dark hole painted over
      // it leaves a lit edge on that side.
      fill(cr, circle(x + 0.6, y + 0.8, 2.2), kBiscuitLight.withAlpha(0.7));
      fill(cr, circle(x, y, 2.1), kBiscuitDark.withAlpha(0.85));
    }
  gloss(cr, top, roundedRect(8, 6, w - 16, 14, 6), 6, 20, 0.35, 0.0);
  if (level <= 2) line(cr, {{w * 0.18, 4}, {w * 0.34, h * 0.3}, {w * 0.26, h * 0.48}, {w * 0.46, h * 0.7}}, kBiscuitDark, 2.4);
  if (level == 1) {
    // A second crack from the right edge, then a short link from the end of the first crack to a
    // bend of this one, which joins the two.
    line(cr, {{w - 4, h * 0.36}, {w * 0.7, h * 0.46}, {w * 0.62, h * 0.66}, {w * 0.7, h - 4}}, kBiscuitDark, 2.4);
    line(cr, {{w * 0.46, h * 0.7}, {w * 0.62, h * 0.66}}, kBiscuitDark, 2);
    // A chunk broken off the corner.
    fill(cr, roundedPolygon({{w - 3, h - 20}, {w - 3, h - 3}, {w - 20, h - 3}, {w - 12, h - 12}}, 2), Rgba::hex(0x2a1408, 0.55));
  }
}

void crumb(cairo_t* cr, double w, double h) {
  Shape s = roundedPolygon({{w * 0.2, h * 0.1}, {w * 0.9, h * 0.3}, {w * 0.75, h * 0.9}, {w * 0.1, h * 0.7}}, 2);
  fill(cr, s, kBiscuit);
  outline(cr, s, kBiscuitDark, 1);
}

// ---- chocolate jail ----

void chocolateStick(cairo_t* cr, double x, double y, double w, double h) {
  Shape bar = roundedRect(x, y, w, h, std::min(w, h) / 2.2);
  softShadow(cr, bar, 0, 1.4, 1.6, {0, 0, 0, 0.5});
  // The gradient runs across the thin side, so an upright is lit from its left edge and a crossbar
  // from its top, like a rounded rod.
  const bool tall = h > w;
  fillLinear(cr, bar, {x, y}, tall ? Point{x + w, y} : Point{x, y + h},
             {{0, kChocLight}, {0.4, kChoc}, {1, kChocDark}});
  outline(cr, bar, kChocDark.darker(0.4), 1.2);
  gloss(cr, bar, tall ? roundedRect(x + 1.5, y + 2, w * 0.35, h - 4, 2) : roundedRect(x + 2, y + 1.5, w - 4, h * 0.35, 2),
        y, y + h, 0.45, 0.05);
}

// Chocolate bars over the candy: a frame and three uprights, gaps to see the candy through.
void jail(cairo_t* cr, double w, double h) {
  // With w 66 the uprights start at 8, 28.5 and 49 and are 9 wide, which leaves two gaps of 11.5.
  // The crossbars are painted afterwards so they cover the uprights' ends, and the studs at 12.5,
  // 33 and 53.5 sit on the uprights' centre lines.
  for (double x : {8.0, w / 2 - 4.5, w - 17.0}) chocolateStick(cr, x, 4, 9, h - 8);
  chocolateStick(cr, 2, 4, w - 4, 10);
  chocolateStick(cr, 2, h - 14, w - 4, 10);
  for (double x : {12.5, w / 2, w - 12.5}) fill(cr, circle(x, 9, 2.2), kChocLight.lighter(0.3));
}

void jailShard(cairo_t* cr, double w, double h) {
  Shape s = roundedPolygon({{1, h * 0.3}, {w * 0.8, 1}, {w - 1, h * 0.6}, {w * 0.3, h - 1}}, 1.5);
  fillLinear(cr, s, {0, 0}, {w, h}, {{0, kChocLight}, {1, kChocDark}});
}

// ---- fizzy drinks ----

// A glass bottle of its colour: the liquid stands at the hit points left, bubbles rise in it, and the
// label carries the candy of its colour.
void drink(cairo_t* cr, const Stamp& candy, double w, double h, int id, int level) {
  // id indexes the candy colours without a check, so it must be from 0 to one less than their
  // number; level is 1 to 3.
  const CandyColor& c = candyColors()[static_cast<size_t>(id)];
  const double cx = w / 2;
  Shape bottle = roundedPolygon({{cx - 6, 3},
                                 {cx + 6, 3},
                                 {cx + 6, 15},
                                 {w - 7, 26},
                                 {w - 7, h - 3},
                                 {7, h - 3},
                                 {7, 26},
                                 {cx - 6, 15}},
                                5);
  softShadow(cr, bottle, 0, 2, 2.4, {0, 0, 0, 0.45});
  // The glass is translucent, so what lies behind the bottle stays visible above the liquid.
  fillLinear(cr, bottle, {7, 0}, {w - 7, 0}, {{0, c.light.withAlpha(0.55)}, {0.5, {1, 1, 1, 0.35}}, {1, c.base.withAlpha(0.6)}});
  // The liquid's surface; y grows downward, so a larger value means less drink. With h 66 it lies
  // at 26 for level 3, 37.25 for level 2 and 48.5 for level 1. Dividing by 3.2 and not by 3 leaves
  // a little more liquid at the two lower levels.
  const double top = 26 + (h - 30) * (3 - level) / 3.2;
  clipped(cr, bottle, [&] {
    fillLinear(cr, rect(0, top, w, h), {0, top}, {0, h}, {{0, c.light}, {0.35, c.base}, {1, c.dark}});
    fill(cr, rect(0, top, w, 2.2), c.light.lighter(0.4));
    const double bubbles[][3] = {{0.32, 0.85, 2.2}, {0.62, 0.75, 1.8}, {0.45, 0.62, 2.6}, {0.7, 0.92, 1.5},
                                 {0.28, 0.55, 1.4}, {0.55, 0.45, 1.9}};
    // x and y are fractions of the sprite, the radius is in units. A bubble is drawn if it lies
    // more than 3 units below the surface: with h 66 six show at level 3, four at level 2 and two
    // at level 1.
    for (const auto& b : bubbles)
      if (h * b[1] > top + 3) {
        fill(cr, circle(w * b[0], h * b[1], b[2]), {1, 1, 1, 0.75});
        outline(cr, circle(w * b[0], h * b[1], b[2]), c.dark.withAlpha(0.3), 0.6);
      }
  });
  outline(cr, bottle, c.dark, 2);
  gloss(cr, bottle, roundedRect(10, 18, 6, h - 26, 3), 18, h - 8, 0.6, 0.15);
  // The cap comes off with the first hit.
  if (level == 3) {
    Shape cap = roundedRect(cx - 8, 1, 16, 8, 2.5);
    fillLinear(cr, cap, {0, 1}, {0, 9}, {{0, Rgba::hex(0xf4f4f4)}, {1, Rgba::hex(0x9aa0a8)}});
    outline(cr, cap, Rgba::hex(0x50545a), 1.2);
    for (double x = cx - 6; x <= cx + 6; x += 3) line(cr, {{x, 2.5}, {x, 7.5}}, Rgba::hex(0x6a7078), 0.8);
  }
  Shape label = roundedRect(9, h * 0.5, w - 18, 22, 5);
  fill(cr, label, {1, 1, 1, 0.88});
  outline(cr, label, c.dark.withAlpha(0.7), 1.1);
  candy.at(cr, cx - 10, h * 0.5 + 1, 20, 20);
}

void bubble(cairo_t* cr, double w, double h) {
  Shape s = circle(w / 2, h / 2, w / 2 - 1);
  fill(cr, s, {1, 1, 1, 0.25});
  outline(cr, s, {1, 1, 1, 0.9}, 1.2);
  fill(cr, circle(w * 0.35, h * 0.35, w * 0.12), {1, 1, 1, 0.9});
}

// ---- milk carton ----

void milkCarton(cairo_t* cr, double w, double h) {
  Shape front = roundedRect(8, 20, w - 16, h - 23, 3);
  Shape roof = roundedPolygon({{8, 20}, {w / 2, 6}, {w - 8, 20}}, 2);
  // Front and roof are joined for the shadow, because two separate shadows would overlap and
  // darken the seam.
  softShadow(cr, combined(front, roof), 0, 2, 2.4, {0, 0, 0, 0.45});
  fillLinear(cr, roof, {0, 6}, {0, 20}, {{0, Rgba::hex(0x8fc4ff)}, {1, Rgba::hex(0x2e6fd0)}});
  outline(cr, roof, Rgba::hex(0x163f7a), 1.4);
  fill(cr, roundedRect(w / 2 - 6, 1, 12, 7, 1.5), Rgba::hex(0xdfe9f5));
  outline(cr, roundedRect(w / 2 - 6, 1, 12, 7, 1.5), Rgba::hex(0x163f7a), 1);
  fillLinear(cr, front, {8, 0}, {w - 8, 0}, {{0, Rgba::hex(0xffffff)}, {0.7, Rgba::hex(0xf0f2f6)}, {1, Rgba::hex(0xc8ced8)}});
  outline(cr, front, Rgba::hex(0x51607a), 1.4);
  // Cow spots and a blue band with the word.
  fill(cr, ellipse(18, 30, 5, 3.5, 20), Rgba::hex(0x2a2a2a));
  fill(cr, ellipse(w - 17, h - 12, 4, 3, -15), Rgba::hex(0x2a2a2a));
  fill(cr, rect(8, h * 0.55, w - 16, 11), Rgba::hex(0x2e6fd0));
  Shape word = text("MILK", 8.5, w / 2, h * 0.55 + 5.5);
  fill(cr, word, {1, 1, 1, 1});
}

// ---- numbered chocolates ----

void wrappedChocolate(cairo_t* cr, double w, double h, int n) {
  // Gold foil twisted at two corners, the number pressed into it.
  for (auto [x, y, a] : {std::array<double, 3>{11, 11, -kPi * 3 / 4}, {w - 11, h - 11, kPi / 4}}) {
    // The origin moves to the corner and the x axis turns outward, so the same twist serves both
    // corners: -135 degrees points up and left, 45 degrees down and right. The block is painted
    // later and covers the twists' inner ends.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    Shape twist = roundedPolygon({{0, -3}, {6, -5}, {6, 5}, {0, 3}}, 1.5);
    fillLinear(cr, twist, {0, -5}, {0, 5}, {{0, Rgba::hex(0xfff1b0)}, {1, Rgba::hex(0xb98a1c)}});
    outline(cr, twist, Rgba::hex(0x6e4f08), 1);
    cairo_restore(cr);
  }
  Shape block = roundedRect(8, 8, w - 16, h - 16, 8);
  softShadow(cr, block, 0, 2, 2.4, {0, 0, 0, 0.45});
  fillLinear(cr, block, {8, 8}, {w - 8, h - 8},
             {{0, Rgba::hex(0xfff0b8)}, {0.35, Rgba::hex(0xe8c35a)}, {0.7, Rgba::hex(0xc99a2a)}, {1, Rgba::hex(0x8e6410)}});
  outline(cr, block, Rgba::hex(0x5e4006), 1.8);
  for (double d = 14; d < w - 14; d += 8) line(cr, {{d, 10}, {d + 4, h - 10}}, Rgba::hex(0xfff6d0, 0.25), 1.2);
  gloss(cr, block, roundedRect(12, 11, w - 24, 12, 5), 11, 23, 0.5, 0.0);
  number(cr, std::to_string(n), 26, w / 2, h / 2 + 1, Rgba::hex(0x5a3508), Rgba::hex(0xfff3c4));
}

void colouredChocolate(cairo_t* cr, const Stamp& candy, double w, double h, int id, int n) {
  const CandyColor& c = candyColors()[static_cast<size_t>(id)];
  Shape block = roundedRect(4, 4, w - 8, h - 8, 9);
  softShadow(cr, block, 0, 2, 2.4, {0, 0, 0, 0.45});
  fillLinear(cr, block, {0, 4}, {0, h - 4}, {{0, kChocLight}, {1, kChocDark}});
  // Icing of its colour over the chocolate, the candy of its colour in a corner.
  Shape icing = roundedRect(8, 7, w - 16, h - 17, 7);
  // The icing ends at h - 10 and the block at h - 4, so 6 units of chocolate stay visible below
  // it, and 3 above.
  fillLinear(cr, icing, {0, 7}, {0, h - 10}, {{0, c.light}, {0.5, c.base}, {1, c.base.darker(0.2)}});
  outline(cr, icing, c.dark, 1.4);
  gloss(cr, icing, roundedRect(11, 9, w - 22, 10, 4), 9, 19, 0.55, 0.0);
  outline(cr, block, kChocDark.darker(0.4), 1.6);
  candy.at(cr, 6, h - 24, 18, 18);
  number(cr, std::to_string(n), 26, w / 2 + 3, h / 2 - 2, {1, 1, 1, 1}, c.dark.darker(0.3));
}

// ---- green slime ----

Shape blob(double w, double h) {
  // 13 is an upper limit, since roundedPolygon uses at most half of an edge. At 66 by 66 the edges
  // beside the top point are about 22.6 long, so the bend there begins 11.3 from the corner.
  return roundedPolygon({{w * 0.5, h * 0.1},
                         {w * 0.82, h * 0.22},
                         {w * 0.94, h * 0.55},
                         {w * 0.86, h * 0.9},
                         {w * 0.14, h * 0.9},
                         {w * 0.06, h * 0.55},
                         {w * 0.18, h * 0.22}},
                        13);
}

// mood 0 gives open eyes, 1 gives spirals and other values give crosses; slimeParent passes its
// own mood on, so the face and the body colours agree.
void slimeEyes(cairo_t* cr, double w, double h, int mood) {
  for (double x : {w * 0.37, w * 0.63}) {
    fill(cr, ellipse(x, h * 0.45, 6.5, 8, 0), {1, 1, 1, 1});
    outline(cr, ellipse(x, h * 0.45, 6.5, 8, 0), kSlimeDark, 1.2);
    if (mood == 0) {
      fill(cr, circle(x + 1, h * 0.47, 3.4), kInk);
      fill(cr, circle(x + 2, h * 0.44, 1.2), {1, 1, 1, 1});
    } else if (mood == 1) {
      // Dizzy: spirals.
      cairo_new_path(cr);
      // Two turns outward: the radius grows from 0.6 to about 4.7, which stays inside the eye's
      // half width of 6.5. The path was cleared just before, so the first cairo_line_to acts as a
      // move and no stray line leads in.
      for (double a = 0; a < 4 * kPi; a += 0.2) {
        const double r = 0.6 + a * 0.33;
        cairo_line_to(cr, x + r * std::cos(a), h * 0.45 + r * std::sin(a));
      }
      cairo_set_line_width(cr, 1.3);
      setSource(cr, kInk);
      cairo_stroke(cr);
    } else {
      line(cr, {{x - 3.5, h * 0.45 - 3.5}, {x + 3.5, h * 0.45 + 3.5}}, kInk, 2);
      line(cr, {{x + 3.5, h * 0.45 - 3.5}, {x - 3.5, h * 0.45 + 3.5}}, kInk, 2);
    }
  }
}

// The parent: a big glossy blob with eyes (awake, dizzy or dead).
void slimeParent(cairo_t* cr, double w, double h, int mood) {
  Shape s = blob(w, h);
  softShadow(cr, s, 0, 2.5, 3, {0, 0, 0, 0.45});
  const Rgba light = mood == 2 ? Rgba::hex(0xc9d6b8) : kSlimeLight;
  const Rgba base = mood == 2 ? Rgba::hex(0x7d8f6a) : kSlime;
  const Rgba dark = mood == 2 ? Rgba::hex(0x3c4a30) : kSlimeDark;
  fillRadial(cr, s, {w * 0.4, h * 0.3}, 0, {w * 0.5, h * 0.55}, w * 0.55, {{0, light}, {0.5, base}, {1, dark}});
  outline(cr, s, dark.darker(0.3), 2);
  gloss(cr, s, ellipse(w * 0.36, h * 0.26, w * 0.2, h * 0.1, -20), h * 0.15, h * 0.38, 0.7, 0.0);
  slimeEyes(cr, w, h, mood);
  // A mouth.
  if (mood == 0) {
    // With y downward, angles from 0.2 to pi - 0.2 trace the lower half of the circle, a smile.
    // The fills before it have emptied the path, so cairo_arc adds no line leading to its start.
    cairo_arc(cr, w * 0.5, h * 0.62, 6, 0.2, kPi - 0.2);
    cairo_set_line_width(cr, 2);
    setSource(cr, kSlimeDark.darker(0.4));
    cairo_stroke(cr);
  } else {
    fill(cr, ellipse(w * 0.5, h * 0.68, 4, 3, 0), kSlimeDark.darker(0.4));
  }
  for (auto [x, y, r] : {std::array<double, 3>{0.24, 0.7, 2.4}, {0.76, 0.66, 1.8}, {0.7, 0.3, 1.6}})
    fill(cr, circle(w * x, h * y, r), light.withAlpha(0.8));
}

// A child: translucent goo over the cell's candy, thicker at the edges, with drips.
void slimeChild(cairo_t* cr, double w, double h) {
  Shape goo = roundedRect(3, 3, w - 6, h - 12, 14);
  // Both circles share a centre, so alpha depends on the distance alone: 0.32 within 6 units,
  // rising to 0.85 at 0.62 of the width, which keeps the candy in the middle readable.
  fillRadial(cr, goo, {w / 2, h / 2}, 6, {w / 2, h / 2}, w * 0.62,
             {{0, kSlime.withAlpha(0.32)}, {0.7, kSlime.withAlpha(0.55)}, {1, kSlimeDark.withAlpha(0.85)}});
  outline(cr, goo, kSlimeDark.withAlpha(0.9), 2);
  innerOutline(cr, goo, kSlimeLight.withAlpha(0.6), 2);
  // The drips start 3 units above the goo's lower edge so that no gap shows. With h 66 that is 54,
  // and 0.7 of 8, 12 and 6 makes them end at 59.6, 62.4 and 58.2.
  for (auto [x, len] : {std::array<double, 2>{0.28, 8}, {0.62, 12}, {0.82, 6}})
    fill(cr, roundedRect(w * x - 3, h - 12, 6, len * 0.7, 3), kSlime.withAlpha(0.85));
  fill(cr, ellipse(w * 0.28, h * 0.2, 8, 3.5, -20), {1, 1, 1, 0.6});
  fill(cr, circle(w * 0.72, h * 0.32, 2), {1, 1, 1, 0.55});
}

void slimeDrop(cairo_t* cr, double w, double h) {
  Shape d = teardrop(w / 2, 1, h - 1, w / 2 - 1.5);
  fillLinear(cr, d, {0, 0}, {w, h}, {{0, kSlimeLight}, {1, kSlime}});
  outline(cr, d, kSlimeDark, 1.1);
}

void stunStar(cairo_t* cr, double w, double h) {
  // With w 16 the star reaches 7 above its centre but only about 5.7 below, so the centre is
  // lowered by 1 to balance it.
  Shape s = roundedPolygon(starPoints(w / 2, h / 2 + 1, w / 2 - 1, w / 4.5, 5, -90), 1.5);
  fillLinear(cr, s, {0, 0}, {0, h}, {{0, Rgba::hex(0xfff7a8)}, {1, Rgba::hex(0xf2a900)}});
  outline(cr, s, Rgba::hex(0x8a5a00), 1.1);
}

// ---- piping bag ----

void pastryBag(cairo_t* cr, double w, double h, bool broken) {
  const double cx = w / 2;
  // The cloth cone, its tied top and the chocolate nozzle at the bottom.
  Shape cone = broken ? roundedPolygon({{6, 22}, {w - 8, 16}, {cx + 9, h - 16}, {cx - 5, h - 12}}, 6)
                      : roundedPolygon({{5, 16}, {w - 5, 16}, {cx + 6, h - 14}, {cx - 6, h - 14}}, 7);
  softShadow(cr, cone, 0, 2.5, 3, {0, 0, 0, 0.45});
  fillLinear(cr, cone, {4, 0}, {w - 4, 0}, {{0, Rgba::hex(0xffffff)}, {0.6, Rgba::hex(0xf2ece4)}, {1, Rgba::hex(0xc9bcae)}});
  clipped(cr, cone, [&] {
    // The stripes narrow toward the tip: 5 wide at the top, 2 at the bottom, with their distance
    // from the centre cut to a fifth. For w 56 the stripe at 6 ends at 28 - 22 * 0.2 = 23.6. The
    // loop starts left of the sprite and ends right of it, so the cloth is covered from side to
    // side.
    for (double x = -20; x < w + 20; x += 13) {
      cairo_move_to(cr, x, 10);
      cairo_line_to(cr, x + 5, 10);
      cairo_line_to(cr, cx + (x - cx) * 0.2 + 2, h);
      cairo_line_to(cr, cx + (x - cx) * 0.2, h);
      cairo_close_path(cr);
    }
    setSource(cr, Rgba::hex(0xf06aa8, 0.55));
    cairo_fill(cr);
    // Chocolate showing through the cloth near the tip.
    fillLinear(cr, rect(0, h * 0.55, w, h), {0, h * 0.55}, {0, h}, {{0, kChoc.withAlpha(0)}, {1, kChoc.withAlpha(0.65)}});
  });
  outline(cr, cone, Rgba::hex(0x7a6656), 1.6);
  gloss(cr, cone, roundedRect(10, 18, 8, h * 0.4, 3), 18, h * 0.6, 0.5, 0.0);
  // A broken bag gets a tear and a puddle of chocolate and ends here: nozzle, tie and tuft belong
  // to the whole one.
  if (broken) {
    line(cr, {{cx - 8, 30}, {cx - 2, 38}, {cx - 9, 46}, {cx - 1, 52}}, Rgba::hex(0x5c4a3c), 1.8);
    fill(cr, ellipse(cx + 12, h - 9, 9, 4, 0), kChoc);
    return;
  }
  Shape nozzle = roundedPolygon({{cx - 7, h - 16}, {cx + 7, h - 16}, {cx + 3, h - 3}, {cx - 3, h - 3}}, 2);
  fillLinear(cr, nozzle, {cx - 7, 0}, {cx + 7, 0}, {{0, Rgba::hex(0xe3e8ee)}, {1, Rgba::hex(0x808a96)}});
  outline(cr, nozzle, Rgba::hex(0x3e4650), 1.2);
  fill(cr, teardrop(cx, h - 6, h - 1.5, 2.4), kChoc);
  // The twist at the top.
  Shape tie = roundedRect(cx - 10, 8, 20, 9, 4);
  fillLinear(cr, tie, {0, 8}, {0, 17}, {{0, Rgba::hex(0xff8ec4)}, {1, Rgba::hex(0xc23a7e)}});
  outline(cr, tie, Rgba::hex(0x7a1f4a), 1.2);
  Shape tuft = roundedPolygon({{cx - 8, 9}, {cx - 12, 1}, {cx, 5}, {cx + 12, 1}, {cx + 8, 9}}, 2);
  fill(cr, tuft, Rgba::hex(0xefe6dc));
  outline(cr, tuft, Rgba::hex(0x7a6656), 1.2);
}

void chocolateDrop(cairo_t* cr, double w, double h) {
  Shape d = teardrop(w / 2, 1, h - 1, w / 2 - 2);
  softShadow(cr, d, 0, 1, 1.5, {0, 0, 0, 0.4});
  fillRadial(cr, d, {w * 0.4, h * 0.55}, 0, {w / 2, h * 0.65}, w * 0.6, {{0, kChocLight}, {1, kChocDark}});
  fill(cr, ellipse(w * 0.38, h * 0.58, 2.5, 4, -20), {1, 1, 1, 0.55});
}

// ---- yarn and cloth buttons ----

// Half a strand: wool from the cell's middle to its edge, twisted.
void yarnStrand(cairo_t* cr, double w, double h) {
  Shape band = roundedRect(0, h / 2 - 5, w, 10, 5);
  softShadow(cr, band, 0, 1.2, 1.5, {0, 0, 0, 0.35});
  fillLinear(cr, band, {0, h / 2 - 5}, {0, h / 2 + 5}, {{0, Rgba::hex(0xff9db8)}, {0.5, Rgba::hex(0xe8467a)}, {1, Rgba::hex(0x9a1c48)}});
  clipped(cr, band, [&] {
    // The slanted strokes reach 6 above and below the middle while the band reaches 5, so the clip
    // cuts their round ends off and the twist runs from edge to edge.
    for (double x = -8; x < w + 8; x += 5) line(cr, {{x, h / 2 + 6}, {x + 5, h / 2 - 6}}, Rgba::hex(0x7a1038, 0.55), 1.2);
  });
}

// A sewn button; its colour and its rings tell the levels left.
void clothButton(cairo_t* cr, double w, double h, int level) {
  const Rgba colours[] = {Rgba::hex(0xffb21e), Rgba::hex(0x27c4a8), Rgba::hex(0x8a5ae8)};
  // level must be 1 to 3, as it picks the entry directly.
  const Rgba c = colours[level - 1];
  const double cx = w / 2, cy = h / 2, r = w / 2 - 2.5;
  softShadow(cr, circle(cx, cy, r), 0, 1.8, 2, {0, 0, 0, 0.45});
  fillRadial(cr, circle(cx, cy, r), {cx - 5, cy - 6}, 0, {cx, cy}, r, {{0, c.lighter(0.45)}, {0.7, c}, {1, c.darker(0.35)}});
  outline(cr, circle(cx, cy, r), c.darker(0.6), 1.8);
  // As many rings as levels: with w 44 the radius is 19.5 and the rings lie at 15.5, 12.3 and 9.1,
  // the outermost staying to the last.
  for (int i = 0; i < level; ++i) outline(cr, circle(cx, cy, r - 4 - i * 3.2), c.darker(0.35).withAlpha(0.8), 1.1);
  const double d = 5.5;
  line(cr, {{cx - d, cy - d}, {cx + d, cy + d}}, Rgba::hex(0xfff6e0), 2.4);
  line(cr, {{cx + d, cy - d}, {cx - d, cy + d}}, Rgba::hex(0xfff6e0), 2.4);
  // The holes come after the thread and cover its four ends, so the cross seems to go through the
  // button.
  for (auto [x, y] : {std::array<double, 2>{-d, -d}, {d, -d}, {-d, d}, {d, d}}) {
    fill(cr, circle(cx + x, cy + y, 2.4), c.darker(0.7));
  }
  fill(cr, ellipse(cx - 7, cy - 9, 4.5, 2, -30), {1, 1, 1, 0.6});
}

void yarnFluff(cairo_t* cr, double w, double h) {
  fill(cr, circle(w / 2, h / 2, w / 2 - 1), Rgba::hex(0xe8467a, 0.85));
  outline(cr, circle(w / 2, h / 2, w / 2 - 1), Rgba::hex(0x9a1c48), 1);
}

// ---- candy factory ----

// A jam jar with a lid of its colour and the candy of its colour on its label; the jam inside is a
// picture of its own, so the jar can fill up.
void jamJar(cairo_t* cr, const Stamp& candy, double w, double h, int id) {
  const CandyColor& c = candyColors()[static_cast<size_t>(id)];
  Shape glass = roundedRect(7, 14, w - 14, h - 17, 10);
  softShadow(cr, glass, 0, 2, 2.5, {0, 0, 0, 0.45});
  fillLinear(cr, glass, {7, 0}, {w - 7, 0}, {{0, {1, 1, 1, 0.35}}, {0.5, {1, 1, 1, 0.12}}, {1, {0.8, 0.85, 0.9, 0.4}}});
  outline(cr, glass, Rgba::hex(0x5a6a7a), 1.6);
  gloss(cr, glass, roundedRect(11, 20, 6, h - 32, 3), 20, h - 12, 0.7, 0.2);
  Shape lid = roundedRect(5, 4, w - 10, 12, 3);
  fillLinear(cr, lid, {0, 4}, {0, 16}, {{0, c.light}, {0.5, c.base}, {1, c.dark}});
  outline(cr, lid, c.dark.darker(0.3), 1.4);
  for (double x = 10; x < w - 8; x += 6) fill(cr, circle(x, 10, 1.3), c.light.withAlpha(0.8));
  Shape label = roundedRect(12, h * 0.52, w - 24, 20, 4);
  fill(cr, label, Rgba::hex(0xfff6e4, 0.95));
  outline(cr, label, c.dark.withAlpha(0.7), 1);
  candy.at(cr, w / 2 - 9, h * 0.52 + 1, 18, 18);
}

void jamFill(cairo_t* cr, double w, double h, int id) {
  const CandyColor& c = candyColors()[static_cast<size_t>(id)];
  Shape jam = roundedRect(1, 1, w - 2, h - 2, 8);
  fillLinear(cr, jam, {0, 0}, {0, h}, {{0, c.light.withAlpha(0.95)}, {0.3, c.base}, {1, c.dark}});
  fill(cr, ellipse(w * 0.3, 6, 5, 2, 0), {1, 1, 1, 0.5});
}

void jamBlob(cairo_t* cr, double w, double h, int id) {
  const CandyColor& c = candyColors()[static_cast<size_t>(id)];
  Shape d = teardrop(w / 2, 1, h - 1, w / 2 - 2);
  softShadow(cr, d, 0, 1, 1.5, {0, 0, 0, 0.35});
  fillRadial(cr, d, {w * 0.4, h * 0.55}, 0, {w / 2, h * 0.6}, w * 0.6, {{0, c.light}, {0.5, c.base}, {1, c.dark}});
  fill(cr, ellipse(w * 0.38, h * 0.6, 2.5, 3.5, -20), {1, 1, 1, 0.6});
}

void jamSplat(cairo_t* cr, double w, double h, int id) {
  const CandyColor& c = candyColors()[static_cast<size_t>(id)];
  const double cx = w / 2, cy = h / 2;
  std::vector<Point> pts;
  // Sixteen points 22.5 degrees apart switch between 0.46 and 0.3 of the width, which gives eight
  // lobes; with w 64 the radii are 29.4 and 19.2. Both axes use w, so the splat is round even if
  // the sprite is not square.
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8, r = (i % 2 ? 0.3 : 0.46) * w;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Shape s = roundedPolygon(pts, 5);
  fillRadial(cr, s, {cx - 4, cy - 4}, 0, {cx, cy}, w * 0.5, {{0, c.light}, {0.5, c.base.withAlpha(0.95)}, {1, c.dark.withAlpha(0.9)}});
  for (auto [x, y, r] : {std::array<double, 3>{0.1, 0.2, 3}, {0.88, 0.14, 2.4}, {0.9, 0.84, 3.2}, {0.14, 0.86, 2.2}})
    fill(cr, circle(w * x, h * y, r), c.base);
  fill(cr, ellipse(cx - 6, cy - 7, 5, 2.5, -25), {1, 1, 1, 0.55});
}

// ---- ginger friend, pocket, rock candy ----

void gingerFriend(cairo_t* cr, double w, double h) {
  // Many positions are plain units meant for a 56 by 64 sprite; other sizes are reached by scaling
  // the context, as the big figures in addBlockerSprites do.
  const Rgba ginger = Rgba::hex(0xc4773a), edge = Rgba::hex(0x6e3a14);
  const double cx = w / 2;
  // Head and limbs form one shape so that they share a shadow and a gradient. Both outlines run in
  // the same direction, so the fill has no hole where the head overlaps the neck, though outline
  // strokes both edges there.
  Shape body = combined(circle(cx, 16, 12), roundedPolygon({{cx - 9, 24},
                                                             {cx + 9, 24},
                                                             {w - 4, 32},
                                                             {w - 6, 40},
                                                             {cx + 11, 38},
                                                             {cx + 14, h - 4},
                                                             {cx + 3, h - 4},
                                                             {cx, h - 16},
                                                             {cx - 3, h - 4},
                                                             {cx - 14, h - 4},
                                                             {cx - 11, 38},
                                                             {6, 40},
                                                             {4, 32}},
                                                            4));
  softShadow(cr, body, 0, 2, 2.4, {0, 0, 0, 0.45});
  fillRadial(cr, body, {cx - 6, 16}, 0, {cx, h / 2}, h * 0.6, {{0, ginger.lighter(0.35)}, {0.6, ginger}, {1, ginger.darker(0.3)}});
  outline(cr, body, edge, 1.8);
  // White icing: eyes, smile, buttons, wavy cuffs.
  for (double x : {cx - 4.5, cx + 4.5}) fill(cr, circle(x, 14, 2), {1, 1, 1, 1});
  cairo_arc(cr, cx, 17, 5, 0.35, kPi - 0.35);
  cairo_set_line_width(cr, 1.8);
  setSource(cr, {1, 1, 1, 1});
  cairo_stroke(cr);
  for (double y : {31.0, 39.0}) fill(cr, circle(cx, y, 2.3), Rgba::hex(0xff4d6d));
  line(cr, {{7, 34}, {10, 36}, {7, 38}}, {1, 1, 1, 0.95}, 1.4);
  line(cr, {{w - 7, 34}, {w - 10, 36}, {w - 7, 38}}, {1, 1, 1, 0.95}, 1.4);
  fill(cr, circle(cx - 8, 19, 2), Rgba::hex(0xff8a8a, 0.6));
  fill(cr, circle(cx + 8, 19, 2), Rgba::hex(0xff8a8a, 0.6));
}

void pocket(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  Shape rim = circle(cx, cy, w / 2 - 3);
  softShadow(cr, rim, 0, 2, 2.4, {0, 0, 0, 0.45});
  fillLinear(cr, rim, {0, 3}, {0, h - 3}, {{0, Rgba::hex(0xffd27a)}, {0.5, Rgba::hex(0xd28a2c)}, {1, Rgba::hex(0x7a4a12)}});
  outline(cr, rim, Rgba::hex(0x4a2a08), 1.6);
  // Woven rim, a deep hole.
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8;
    // With w 66 a stitch runs from 28 to 21 units out, and its inner end is turned by another 0.2
    // radians, about 11 degrees, which gives the weave its slant.
    line(cr, {{cx + (w / 2 - 5) * std::cos(a), cy + (w / 2 - 5) * std::sin(a)},
              {cx + (w / 2 - 12) * std::cos(a + 0.2), cy + (w / 2 - 12) * std::sin(a + 0.2)}},
         Rgba::hex(0x8a5418), 1.4);
  }
  Shape hole = circle(cx, cy + 1, w / 2 - 12);
  fillRadial(cr, hole, {cx, cy + 6}, 0, {cx, cy}, w / 2 - 12, {{0, Rgba::hex(0x000000)}, {0.8, Rgba::hex(0x1a0e04)}, {1, Rgba::hex(0x3a2208)}});
  // The offset of 3 down leaves the shade thicker along the upper rim, so the hole looks sunk.
  innerShadow(cr, hole, 0, 3, 4, {0, 0, 0, 0.7});
}

// Sugar crystals on the floor of the cell; two levels, the second denser and deeper.
void rockCandy(cairo_t* cr, double w, double h, int level) {
  const Rgba base = level == 1 ? Rgba::hex(0xffc6e6) : Rgba::hex(0xb2d4ff);
  const Rgba deep = level == 1 ? Rgba::hex(0xe06aa8) : Rgba::hex(0x4a7ad8);
  Shape floor = roundedRect(2, 2, w - 4, h - 4, 10);
  fillLinear(cr, floor, {0, 0}, {w, h}, {{0, base.withAlpha(0.9)}, {1, deep.withAlpha(0.85)}});
  outline(cr, floor, deep.darker(0.35), 1.6);
  // Columns: x and y as fractions of the cell, size in units, turn in degrees.
  const double crystals[][4] = {{0.22, 0.25, 9, 15},  {0.62, 0.2, 8, -20}, {0.8, 0.55, 10, 35},
                                {0.35, 0.6, 11, -10}, {0.15, 0.82, 7, 25}, {0.6, 0.8, 9, 5}};
  // Level 1 uses the first four rows, level 2 adds two and enlarges the gems by 15 percent, so a
  // size of 11 becomes 12.65. The shared gems keep their places between levels.
  const int count = level == 1 ? 4 : 6;
  for (int i = 0; i < count; ++i) {
    const auto& cr4 = crystals[i];
    // A gem is drawn round its own origin, so the gradient and the middle line turn with it; the
    // restore keeps one gem's turn from adding to the next.
    cairo_save(cr);
    cairo_translate(cr, w * cr4[0], h * cr4[1]);
    cairo_rotate(cr, cr4[3] * kPi / 180);
    const double s = cr4[2] * (level == 2 ? 1.15 : 1);
    Shape gem = roundedPolygon({{0, -s}, {s * 0.7, -s * 0.2}, {s * 0.45, s * 0.8}, {-s * 0.45, s * 0.8}, {-s * 0.7, -s * 0.2}}, 1.2);
    fillLinear(cr, gem, {-s, -s}, {s, s}, {{0, {1, 1, 1, 0.95}}, {0.5, base.lighter(0.3)}, {1, deep}});
    outline(cr, gem, deep.darker(0.4), 1);
    line(cr, {{0, -s}, {0, s * 0.8}}, {1, 1, 1, 0.5}, 0.8);
    cairo_restore(cr);
  }
  gloss(cr, floor, roundedRect(6, 5, w - 12, 14, 6), 5, 19, 0.35, 0.0);
}

// ---- crows ----

void crow(cairo_t* cr, double w, double h, bool magic) {
  // Facing left; the board mirrors it to face right.
  const Rgba feather = magic ? Rgba::hex(0x3a2456) : Rgba::hex(0x26262e);
  const Rgba featherLight = magic ? Rgba::hex(0x7a5ab0) : Rgba::hex(0x5a5a6a);
  Shape body = ellipse(w * 0.55, h * 0.62, w * 0.3, h * 0.26, -10);
  Shape head = circle(w * 0.36, h * 0.4, w * 0.17);
  Shape tail = roundedPolygon({{w * 0.78, h * 0.6}, {w - 4, h * 0.5}, {w - 6, h * 0.78}, {w * 0.76, h * 0.78}}, 3);
  softShadow(cr, combined(combined(body, head), tail), 0, 2, 2.4, {0, 0, 0, 0.45});
  // Tail, body and head are painted in this order, so a later part covers the rim of the earlier
  // one where they meet. The gradient keeps the same coordinates for the three, which lets the
  // shading run on across them.
  for (const Shape& s : {tail, body, head}) {
    fillRadial(cr, s, {w * 0.4, h * 0.35}, 0, {w * 0.5, h * 0.55}, w * 0.6, {{0, featherLight}, {1, feather}});
    outline(cr, s, Rgba::hex(0x0a0a10), 1.6);
  }
  Shape wing = roundedPolygon({{w * 0.45, h * 0.55}, {w * 0.8, h * 0.5}, {w * 0.74, h * 0.72}, {w * 0.52, h * 0.74}}, 4);
  fill(cr, wing, featherLight.withAlpha(0.8));
  outline(cr, wing, Rgba::hex(0x0a0a10), 1.2);
  Shape beak = roundedPolygon({{w * 0.24, h * 0.38}, {4, h * 0.46}, {w * 0.24, h * 0.5}}, 1.5);
  fillLinear(cr, beak, {0, h * 0.38}, {0, h * 0.5}, {{0, Rgba::hex(0xffd24a)}, {1, Rgba::hex(0xe08a00)}});
  outline(cr, beak, Rgba::hex(0x7a4a00), 1.1);
  fill(cr, circle(w * 0.33, h * 0.37, 4.2), {1, 1, 1, 1});
  fill(cr, circle(w * 0.32, h * 0.37, 2.2), kInk);
  fill(cr, circle(w * 0.315, h * 0.355, 0.8), {1, 1, 1, 1});
  for (double x : {0.5, 0.6}) line(cr, {{w * x, h * 0.86}, {w * x, h - 4}, {w * x - 4, h - 3}}, Rgba::hex(0xe08a00), 1.8);
  // The plain crow is complete here; the hat must come after the head because it overlaps it.
  if (!magic) return;
  // A wizard's hat with stars.
  Shape hat = roundedPolygon({{w * 0.18, h * 0.3}, {w * 0.56, h * 0.26}, {w * 0.5, 4}}, 2);
  fillLinear(cr, hat, {0, 0}, {w, h * 0.3}, {{0, Rgba::hex(0x8a4ae8)}, {1, Rgba::hex(0x3a1a8a)}});
  outline(cr, hat, Rgba::hex(0x1e0a4a), 1.4);
  fill(cr, ellipse(w * 0.37, h * 0.29, w * 0.24, h * 0.05, -5), Rgba::hex(0x5a2ab8));
  outline(cr, ellipse(w * 0.37, h * 0.29, w * 0.24, h * 0.05, -5), Rgba::hex(0x1e0a4a), 1.2);
  for (auto [x, y, r] : {std::array<double, 3>{0.42, 0.16, 3.2}, {0.34, 0.24, 2.2}, {0.49, 0.08, 1.8}}) {
    Shape star = roundedPolygon(starPoints(w * x, h * y, r, r * 0.45, 5, -90), 0.4);
    fill(cr, star, Rgba::hex(0xffe36a));
  }
}

void feather(cairo_t* cr, double w, double h) {
  Shape f = ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 3, 30);
  fill(cr, f, Rgba::hex(0x303040));
  line(cr, {{w * 0.2, h * 0.85}, {w * 0.8, h * 0.15}}, Rgba::hex(0x8a8aa0), 1);
}

// ---- ribbons ----

const Rgba kRibbonLight = Rgba::hex(0xff8aa8);
const Rgba kRibbon = Rgba::hex(0xe0204a);
const Rgba kRibbonDark = Rgba::hex(0x7a0a24);

// Strokes the same path three times, each narrower than the last: 24 dark, 20 red and 8 light
// leave a dark rim of 2 on either side and a sheen along the middle. path is a callback because
// cairo_stroke uses the path up, so it has to be built again for each pass.
void ribbonStroke(cairo_t* cr, const std::function<void()>& path) {
  // Butt caps end the band exactly at the cell's edge, so pieces in adjoining cells join without a
  // bulge.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (auto [width, c] : {std::pair{24.0, kRibbonDark}, std::pair{20.0, kRibbon}, std::pair{8.0, kRibbonLight.withAlpha(0.7)}}) {
    path();
    cairo_set_line_width(cr, width);
    setSource(cr, c);
    cairo_stroke(cr);
  }
}

// A satin band: "h" across, "v" up and down, corners by their open sides, end pieces by their cap.
void ribbonPiece(cairo_t* cr, double w, double h, const std::string& kind) {
  const double cx = w / 2, cy = h / 2;
  cairo_save(cr);
  // Pieces are drawn as their base shape and turned: corners open bottom and left, ends come up from
  // the bottom with their cap at the top.
  double turn = 0;
  // Kinds h, bl and st are drawn without a turn. A kind that none of the tests below knows ends in
  // the last branch and comes out as an end piece.
  std::string base = kind;
  if (kind == "tl") turn = -kPi / 2, base = "bl";
  if (kind == "tr") turn = kPi, base = "bl";
  if (kind == "br") turn = kPi / 2, base = "bl";
  // In st the band comes up from the bottom and the cap points up; a quarter turn clockwise brings
  // the cap to the right, which makes sr.
  if (kind == "sr") turn = kPi / 2, base = "st";
  if (kind == "sb") turn = kPi, base = "st";
  if (kind == "sl") turn = -kPi / 2, base = "st";
  if (kind == "v") turn = kPi / 2, base = "h";
  // Turns about the middle of the cell. That maps the cell onto itself only if it is square, as
  // the 68 by 68 pieces are.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  cairo_translate(cr, -cx, -cy);
  if (base == "h") {
    ribbonStroke(cr, [&] {
      cairo_move_to(cr, 0, cy);
      cairo_line_to(cr, w, cy);
    });
  } else if (base == "bl") {
    // A quarter circle about the lower left corner with a radius of half the width: for 68 by 68
    // it runs from (0, 34) to (34, 68), the middles of the left and bottom edges, where a straight
    // piece would meet it.
    ribbonStroke(cr, [&] { cairo_arc(cr, 0, h, cx, -kPi / 2, 0); });
  } else {
    ribbonStroke(cr, [&] {
      // The band stops at the centre and the tail starts 2 units below it, so the two overlap and
      // show no seam.
      cairo_move_to(cr, cx, h);
      cairo_line_to(cr, cx, cy);
    });
    // The cap: a forked tail end.
    Shape tail = roundedPolygon({{cx - 12, cy + 2}, {cx + 12, cy + 2}, {cx + 12, 10}, {cx, 17}, {cx - 12, 10}}, 2);
    fill(cr, tail, kRibbon);
    outline(cr, tail, kRibbonDark, 1.6);
  }
  cairo_restore(cr);
}

void knot(cairo_t* cr, double w, double h, int level) {
  const double cx = w / 2, cy = h / 2;
  const Rgba c = level == 3 ? Rgba::hex(0xffd23a) : level == 2 ? Rgba::hex(0xff8a2a) : Rgba::hex(0xfff0f4);
  // side mirrors the loop to the left and right. The loops meet at the centre, where the middle
  // piece painted afterwards hides the joint.
  for (double side : {-1.0, 1.0}) {
    Shape loop = roundedPolygon({{cx, cy}, {cx + side * (w / 2 - 2), cy - 12}, {cx + side * (w / 2 - 2), cy + 12}}, 5);
    softShadow(cr, loop, 0, 1.5, 1.8, {0, 0, 0, 0.4});
    fillLinear(cr, loop, {0, cy - 12}, {0, cy + 12}, {{0, c.lighter(0.4)}, {1, c.darker(0.25)}});
    outline(cr, loop, c.darker(0.6), 1.4);
  }
  Shape middle = roundedRect(cx - 6, cy - 7, 12, 14, 4);
  fillLinear(cr, middle, {0, cy - 7}, {0, cy + 7}, {{0, c.lighter(0.2)}, {1, c.darker(0.35)}});
  outline(cr, middle, c.darker(0.6), 1.4);
  for (int i = 0; i < level; ++i) fill(cr, circle(cx - 3 + i * 3, cy, 1.1), c.darker(0.6));
}

void ribbonRoller(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  fillRadial(cr, circle(cx, cy, w / 2 - 1), {cx - 3, cy - 3}, 0, {cx, cy}, w / 2, {{0, kRibbonLight}, {0.6, kRibbon}, {1, kRibbonDark}});
  for (double r = 4; r < w / 2 - 2; r += 3.5) outline(cr, circle(cx, cy, r), kRibbonDark.withAlpha(0.6), 0.9);
}

}  // namespace

// Adds rows that are painted later, when their draw functions are called; nothing is drawn here.
// The sprites named candy_ plus a colour must already be in the table, or stampOf throws, and
// candyColors() must hold at least six entries.
void addBlockerSprites(SpriteTable& t) {
  const auto& colors = candyColors();
  // Refers to the table, so it must run only while rows are being added; the drawing lambdas keep
  // the Stamp it returns instead.
  auto candyOf = [&t, &colors](int id) { return stampOf(t, "candy_" + colors[static_cast<size_t>(id)].name); };
  // level is captured by value, since the loop is long over when the sprite is drawn. Captures in
  // the other loops follow the same rule.
  for (int level = 1; level <= 3; ++level)
    t.addCentred("blocker_cracker_" + std::to_string(level), 66, 66,
        [level](cairo_t* cr, double w, double h) { cracker(cr, w, h, level); });
  t.addCentred("blocker_cracker_crumb", 12, 10, crumb);
  t.addCentred("blocker_jail", 66, 66, jail);
  t.addCentred("blocker_jail_shard", 14, 10, jailShard);
  for (int id = 0; id < 6; ++id)
    for (int level = 1; level <= 3; ++level)
      t.addCentred("blocker_drink_" + colors[static_cast<size_t>(id)].name + "_" + std::to_string(level), 52, 66,
          [candy = candyOf(id), id, level](cairo_t* cr, double w, double h) { drink(cr, candy, w, h, id, level); });
  t.addCentred("blocker_bubble", 12, 12, bubble);
  t.addCentred("blocker_milk_carton", 54, 64, milkCarton);
  for (int n = 1; n <= 9; ++n)
    t.addCentred("blocker_numchoc_wrapped_" + std::to_string(n), 64, 64,
        [n](cairo_t* cr, double w, double h) { wrappedChocolate(cr, w, h, n); });
  for (int id = 0; id < 6; ++id)
    for (int n = 1; n <= 9; ++n)
      t.addCentred("blocker_numchoc_" + colors[static_cast<size_t>(id)].name + "_" + std::to_string(n), 60, 60,
          [candy = candyOf(id), id, n](cairo_t* cr, double w, double h) { colouredChocolate(cr, candy, w, h, id, n); });
  // The numbers are the moods slimeParent and slimeEyes test for: 0 awake, 1 dizzy, 2 dead.
  for (auto [name, mood] : {std::pair{"blocker_slime_parent", 0}, {"blocker_slime_parent_stunned", 1},
                            {"blocker_slime_parent_dead", 2}})
    t.addCentred(name, 66, 66, [m = mood](cairo_t* cr, double w, double h) { slimeParent(cr, w, h, m); });
  t.addCentred("blocker_slime_child", 66, 66, slimeChild);
  t.addCentred("blocker_slime_drop", 14, 18, slimeDrop);
  t.addCentred("blocker_stun_star", 16, 16, stunStar);
  t.addCentred("blocker_pastry_bag", 56, 74, [](cairo_t* cr, double w, double h) { pastryBag(cr, w, h, false); });
  t.addCentred("blocker_pastry_bag_broken", 56, 74, [](cairo_t* cr, double w, double h) { pastryBag(cr, w, h, true); });
  t.addCentred("blocker_chocolate_drop", 22, 28, chocolateDrop);
  t.addCentred("blocker_yarn_strand", 36, 14, yarnStrand);
  for (int level = 1; level <= 3; ++level)
    t.addCentred("blocker_cloth_button_" + std::to_string(level), 44, 44,
        [level](cairo_t* cr, double w, double h) { clothButton(cr, w, h, level); });
  t.addCentred("blocker_yarn_fluff", 8, 8, yarnFluff);
  for (int id = 0; id < 6; ++id) {
    const std::string c = colors[static_cast<size_t>(id)].name;
    t.addCentred("blocker_jam_" + c, 58, 66, [candy = candyOf(id), id](cairo_t* cr, double w, double h) { jamJar(cr, candy, w, h, id); });
    t.addCentred("blocker_jam_fill_" + c, 42, 40, [id](cairo_t* cr, double w, double h) { jamFill(cr, w, h, id); });
    t.addCentred("blocker_jam_drop_" + c, 22, 28, [id](cairo_t* cr, double w, double h) { jamBlob(cr, w, h, id); });
    t.addCentred("blocker_jam_splat_" + c, 64, 64, [id](cairo_t* cr, double w, double h) { jamSplat(cr, w, h, id); });
  }
  t.addCentred("blocker_gingerman_friend", 56, 64, gingerFriend);
  // The big ginger man lying under several cells, one picture per size (short by long side, in cells);
  // the friend's figure stretched to the cells it lies under.
  for (auto [name, cw, ch] : {std::tuple{"21", 1, 2}, {"42", 2, 4}, {"63", 3, 6}, {"84", 4, 8}})
    t.addCentred(std::string("blocker_gingerman_") + name, 68.0 * cw, 68.0 * ch, [](cairo_t* cr, double w, double h) {
      // The figure is drawn at its own 56 by 64 and the matrix stretches it, leaving 3 units free
      // around. For 1 by 2 cells the sprite is 68 by 136, so the factors are 62 / 56 = 1.11 and
      // 130 / 64 = 2.03 and the figure comes out tall. Shadow blur follows the horizontal factor,
      // as pixelScale measures that one.
      cairo_save(cr);
      cairo_translate(cr, 3, 3);
      cairo_scale(cr, (w - 6) / 56, (h - 6) / 64);
      gingerFriend(cr, 56, 64);
      cairo_restore(cr);
    });
  t.addCentred("blocker_pocket", 66, 66, pocket);
  for (int level = 1; level <= 2; ++level)
    t.addCentred("blocker_rock_candy_" + std::to_string(level), 68, 68,
        [level](cairo_t* cr, double w, double h) { rockCandy(cr, w, h, level); });
  t.addCentred("blocker_crow", 64, 60, [](cairo_t* cr, double w, double h) { crow(cr, w, h, false); });
  t.addCentred("blocker_crow_magic", 64, 60, [](cairo_t* cr, double w, double h) { crow(cr, w, h, true); });
  t.addCentred("blocker_feather", 12, 16, feather);
  // These names must match the ones ribbonPiece tests; the copy in k keeps the text with the
  // lambda.
  for (const char* kind : {"h", "v", "bl", "tl", "tr", "br", "st", "sr", "sb", "sl"})
    t.addCentred(std::string("blocker_ribbon_") + kind, 68, 68,
        [k = std::string(kind)](cairo_t* cr, double w, double h) { ribbonPiece(cr, w, h, k); });
  for (int level = 1; level <= 3; ++level)
    t.addCentred("blocker_knot_" + std::to_string(level), 46, 34, [level](cairo_t* cr, double w, double h) { knot(cr, w, h, level); });
  t.addCentred("blocker_ribbon_roller", 28, 28, ribbonRoller);

  // Goal icons of the blocker goals, by their goal code.
  auto icon = [&t](const std::string& code, const std::string& sprite) {
    // The Stamp is taken while the icon is added, so its sprite must already be in the table; that
    // is why the icons come after the blockers. The box leaves a margin of 1 on the sides.
    t.addCentred("icon_collect_" + code, 48, 48,
        [stamp = stampOf(t, sprite)](cairo_t* cr, double w, double h) { stamp.at(cr, 1, 1, w - 2, h - 2); });
  };
  icon("o1", "blocker_jail");
  icon("o2", "blocker_cracker_3");
  for (int level = 1; level <= 3; ++level) icon("o2_" + std::to_string(level), "blocker_cracker_" + std::to_string(level));
  icon("o4", "blocker_crow");
  icon("o5", "blocker_gingerman_friend");
  icon("o6", "blocker_pastry_bag");
  icon("o7", "blocker_crow_magic");
  // Needs a candy colour named blue; without it stampOf throws.
  icon("o11", "blocker_drink_blue_3");
  // Codes count from 1 and ids from 0, so id 0 becomes o11_1.
  for (int id = 0; id < 6; ++id)
    icon("o11_" + std::to_string(id + 1), "blocker_drink_" + colors[static_cast<size_t>(id)].name + "_3");
  icon("n0p", "blocker_pocket");
  icon("o13", "blocker_numchoc_wrapped_1");
  icon("o13_0", "blocker_numchoc_wrapped_1");
  // Here too the code is id + 1, as o13_0 is already taken by the wrapped chocolate and add
  // refuses a name twice.
  for (int id = 0; id < 6; ++id) icon("o13_" + std::to_string(id + 1), "blocker_numchoc_" + colors[static_cast<size_t>(id)].name + "_1");
  icon("rb", "blocker_gingerman_21");
  icon("b", "blocker_rock_candy_1");
  icon("b1", "blocker_rock_candy_1");
  icon("b2", "blocker_rock_candy_2");
}

}  // namespace paint
