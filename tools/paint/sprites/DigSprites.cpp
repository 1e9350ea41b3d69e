// The digging board's dirt: soil tiles of one to three layers, the candy and treasures buried in them,
// and the badge of a question block.
#include <string>

#include "tools/paint/Effects.h"
#include "tools/paint/SpriteTable.h"
#include "tools/paint/sprites/SpriteGroups.h"

namespace paint {

namespace {

const Rgba kSoilLight = Rgba::hex(0xc7925a);
const Rgba kSoil = Rgba::hex(0x8d5a2b);
const Rgba kSoilDark = Rgba::hex(0x4a2a12);
const Rgba kPebble = Rgba::hex(0xb8aa98);

// A soil tile: one layer is loose light earth, three are packed dark earth with stones; every layer
// shows as a band across the tile, so the hits left read at a glance.
void dirt(cairo_t* cr, double w, double h, int level) {
  Shape tile = roundedRect(2, 2, w - 4, h - 4, 8);
  softShadow(cr, tile, 0, 2, 2.5, {0, 0, 0, 0.45});
  const Rgba body = level == 3 ? kSoil.darker(0.25) : level == 2 ? kSoil : kSoilLight.darker(0.08);
  fillLinear(cr, tile, {0, 2}, {0, h - 2}, {{0, body.lighter(0.18)}, {0.55, body}, {1, body.darker(0.25)}});
  clipped(cr, tile, [&] {
    for (int i = 1; i < level; ++i) {
      const double y = h * i / level;
      fill(cr, rect(0, y - 2, w, 4), kSoilDark.withAlpha(0.55));
      fill(cr, rect(0, y + 2, w, 1.5), body.lighter(0.25).withAlpha(0.6));
    }
    const Point stones[] = {{0.22, 0.24}, {0.7, 0.18}, {0.5, 0.52}, {0.18, 0.76}, {0.8, 0.7}, {0.38, 0.88}};
    for (int i = 0; i < 2 + level; ++i) {
      const Point p = stones[i];
      Shape s = ellipse(w * p.x, h * p.y, 3.2 + level * 0.6, 2.4 + level * 0.4, 20.0 * i);
      fill(cr, s, kPebble.darker(0.1 * level));
      outline(cr, s, kSoilDark.withAlpha(0.7), 1);
    }
  });
  outline(cr, tile, kSoilDark, 1.8);
  gloss(cr, tile, roundedRect(7, 5, w - 14, 12, 5), 5, 17, 0.25, 0.0);
}

// A wrapped candy, as it shows through the dirt and flies to the goal.
void buriedCandy(cairo_t* cr, double w, double h) {
  const Rgba pink = Rgba::hex(0xff5fa2);
  Shape body = ellipse(w / 2, h / 2, w * 0.24, h * 0.2);
  Shape left = roundedPolygon({{w * 0.3, h / 2}, {w * 0.06, h * 0.3}, {w * 0.06, h * 0.7}}, 2);
  Shape right = roundedPolygon({{w * 0.7, h / 2}, {w * 0.94, h * 0.3}, {w * 0.94, h * 0.7}}, 2);
  for (const Shape& s : {left, right}) {
    fill(cr, s, pink.lighter(0.2));
    outline(cr, s, pink.darker(0.45), 1.4);
  }
  fillLinear(cr, body, {0, h * 0.3}, {0, h * 0.7}, {{0, pink.lighter(0.35)}, {1, pink.darker(0.2)}});
  stripes(cr, body, false, 3, 2.5, 5, Rgba::hex(0xffffff, 0.75), w / 2, h / 2, w * 0.5);
  outline(cr, body, pink.darker(0.45), 1.6);
}

// A question block's badge: a cream disc with a bold question mark.
void question(cairo_t* cr, double w, double h) {
  Shape disc = circle(w / 2, h / 2, w * 0.42);
  softShadow(cr, disc, 0, 1.5, 2, {0, 0, 0, 0.4});
  fillLinear(cr, disc, {0, 0}, {0, h}, {{0, Rgba::hex(0xfff6d6)}, {1, Rgba::hex(0xf2c94c)}});
  outline(cr, disc, Rgba::hex(0x8a5a00), 1.8);
  Shape mark = text("?", h * 0.62, w / 2, h * 0.5 + h * 0.22);
  outline(cr, mark, Rgba::hex(0x5a3200), 2.2);
  fill(cr, mark, Rgba::hex(0xff8a1f));
}

// A buried treasure: a gold coin, a blue gem or a red gem for the three grades.
void treasure(cairo_t* cr, double w, double h, int grade) {
  if (grade == 1) {
    Shape coin = circle(w / 2, h / 2, w * 0.4);
    fillRadial(cr, coin, {w * 0.4, h * 0.35}, 0, {w / 2, h / 2}, w * 0.4,
               {{0, Rgba::hex(0xfff3a0)}, {0.6, Rgba::hex(0xf5c430)}, {1, Rgba::hex(0xc48a00)}});
    outline(cr, coin, Rgba::hex(0x7a5200), 1.8);
    outline(cr, circle(w / 2, h / 2, w * 0.28), Rgba::hex(0xc48a00), 1.4);
    return;
  }
  const Rgba c = grade == 2 ? Rgba::hex(0x3aa0ff) : Rgba::hex(0xff3a4c);
  Shape gem = roundedPolygon({{w * 0.2, h * 0.36}, {w * 0.36, h * 0.16}, {w * 0.64, h * 0.16}, {w * 0.8, h * 0.36},
                              {w * 0.5, h * 0.88}},
                             2);
  fillLinear(cr, gem, {0, h * 0.16}, {0, h * 0.88}, {{0, c.lighter(0.45)}, {0.45, c}, {1, c.darker(0.35)}});
  fill(cr, roundedPolygon({{w * 0.36, h * 0.18}, {w * 0.5, h * 0.36}, {w * 0.22, h * 0.36}}, 1), Rgba::hex(0xffffff, 0.55));
  outline(cr, gem, c.darker(0.55), 1.8);
}

}  // namespace

void addDigSprites(SpriteTable& t) {
  for (int level = 1; level <= 3; ++level)
    t.addCentred("dig_dirt_" + std::to_string(level), 66, 66,
        [level](cairo_t* cr, double w, double h) { dirt(cr, w, h, level); });
  t.addCentred("dig_candy", 40, 40, buriedCandy);
  t.addCentred("dig_question", 40, 40, question);
  for (int grade = 1; grade <= 3; ++grade)
    t.addCentred("dig_treasure_" + std::to_string(grade), 40, 40,
        [grade](cairo_t* cr, double w, double h) { treasure(cr, w, h, grade); });
  // Goal icons: the digging candies ("O8") and the treasures by grade ("O8.1" to "O8.3").
  t.addCentred("icon_collect_o8", 48, 48, buriedCandy);
  for (int grade = 1; grade <= 3; ++grade)
    t.addCentred("icon_collect_o8_" + std::to_string(grade), 48, 48,
        [grade](cairo_t* cr, double w, double h) { treasure(cr, w, h, grade); });
}

}  // namespace paint
