/*
 * Checks the sprite table as data, without painting anything. The standard table must contain a
 * list of names put together here from colours, kinds, digits and corners, give candies their
 * pixel size, and carry stretch borders on just the interface pieces that need them. The last test
 * starts from a valid row, spoils one thing at a time and expects the table to refuse each result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/paint/SpriteTable.h"

namespace {

using paint::SpriteDef;
using paint::SpriteTable;

// Builds 68 names: 18 written out, 24 candies, 8 buttons, 10 digits and 8 frame corners. Repeating
// patterns come from loops, so a new colour or kind is added in one place.
std::vector<std::string> requiredNames() {
  std::vector<std::string> names = {"candy_rainbow", "tile_light", "tile_dark", "ui_panel", "ui_button_disabled",
                                    "icon_star", "icon_star_empty", "icon_coin", "icon_close", "icon_settings",
                                    "icon_back", "digit_plus", "digit_comma", "digit_x", "frame_top", "frame_bottom",
                                    "frame_left", "frame_right"};
  for (const char* c : {"red", "orange", "yellow", "green", "blue", "purple"}) {
    // The empty suffix yields the plain candy, so red gives candy_red, candy_red_hline,
    // candy_red_vline and candy_red_bomb.
    for (const char* kind : {"", "_hline", "_vline", "_bomb"}) {
      names.push_back(std::string("candy_") + c + kind);
    }
  }
  for (const char* c : {"green", "blue", "orange", "red"}) {
    names.push_back(std::string("ui_button_") + c);
    names.push_back(std::string("ui_button_") + c + "_pressed");
  }
  for (int d = 0; d <= 9; ++d) {
    names.push_back("digit_" + std::to_string(d));
  }
  for (const char* q : {"tl", "tr", "bl", "br"}) {
    names.push_back(std::string("frame_outer_") + q);
    names.push_back(std::string("frame_inner_") + q);
  }
  return names;
}

// Looks in one direction only: a table with further sprites still passes.
TEST(SpriteTable, StandardTableHasEverySpriteTheGameNames) {
  SpriteTable t = SpriteTable::standard();
  for (const std::string& name : requiredNames()) {
    EXPECT_NE(t.find(name), nullptr) << name;
  }
}

TEST(SpriteTable, CandiesAreDrawnAtTwiceTheirSixtyUnitSize) {
  SpriteTable t = SpriteTable::standard();
  for (const auto& s : t.sprites()) {
    if (s.name.rfind("candy_", 0) == 0) {
      EXPECT_EQ(s.pixelWidth(), 120) << s.name;
      EXPECT_EQ(s.pixelHeight(), 120) << s.name;
    }
  }
  // At two pixels a unit, 136 pixels make a tile 68 units wide, 8 more than a candy.
  EXPECT_EQ(t.find("tile_dark")->pixelWidth(), 136);
}

TEST(SpriteTable, StretchableUiHasNineSliceBorders) {
  SpriteTable t = SpriteTable::standard();
  for (const auto& s : t.sprites()) {
    // These are prefixes, so ui_button_ covers all colours and states, and a new sprite whose name
    // starts with one of them must have a border too.
    const char* stretchable[] = {"ui_panel",   "ui_button_", "ui_hud_bar",      "ui_hud_panel",
                                 "ui_hud_pill", "ui_gauge_",  "ui_message_band", "ui_ribbon", "ui_guide_band"};
    bool stretches = std::any_of(std::begin(stretchable), std::end(stretchable),
                                 [&](const char* prefix) { return s.name.rfind(prefix, 0) == 0; });
    double sum = s.border[0] + s.border[1] + s.border[2] + s.border[3];
    // Works both ways: a stretchable piece without a border fails, and so does any other sprite
    // that has one.
    EXPECT_EQ(stretches, sum > 0) << s.name;
  }
}

// A row the table accepts, 10 by 10 with an empty draw function, so that a refusal can be put down
// to the one field a case changes.
SpriteDef valid(const std::string& name) {
  return {name, 10, 10, {0.5, 0.5}, {0, 0, 0, 0}, [](cairo_t*, double, double) {}};
}

TEST(SpriteTable, AddRefusesBadRows) {
  struct Case {
    const char* why;
    SpriteDef def;
  };
  std::vector<Case> cases;
  for (const char* bad : {"", "Candy", "candy-red", "_candy", "candy_", "candy__red", "9lives", "candy red"}) {
    cases.push_back({bad, valid(bad)});
  }
  // This row is valid in itself and is refused only because the same name is added to the table
  // before the cases run.
  SpriteDef s = valid("taken");
  cases.push_back({"duplicate", s});
  s = valid("zero_width");
  s.width = 0;
  cases.push_back({"zero width", s});
  s = valid("pivot_out");
  s.pivot = {1.2, 0.5};
  cases.push_back({"pivot", s});
  s = valid("border_negative");
  s.border = {-1, 0, 0, 0};
  cases.push_back({"negative border", s});
  s = valid("border_full");
  // 5 + 5 uses up the whole width of 10. Borders that exactly fill the sprite are refused, since
  // no middle is left to stretch.
  s.border = {5, 0, 5, 0};
  cases.push_back({"no middle", s});
  s = valid("no_draw");
  s.draw = nullptr;
  cases.push_back({"no draw", s});

  SpriteTable t;
  t.add(valid("taken"));
  for (const Case& c : cases) {
    EXPECT_THROW(t.add(c.def), std::invalid_argument) << c.why;
  }
  // Only the first row may remain, so a refused row must not be stored before the exception is
  // thrown.
  EXPECT_EQ(t.sprites().size(), 1u);
}

}  // namespace
