/*
 * Checks how marked-up text becomes coloured spans, how those are broken into lines and measured,
 * and what finally lands on the screen. Parsing is tested on its own; the layout tests set
 * TextSettings, then read widths, heights and lines, or draw into the renderer and inspect the
 * pixels read back. Since glyph sizes depend on the installed font, expectations are mostly
 * relative to measured text or allow some slack. Log subscriptions capture the messages for a
 * missing font and for text too large to draw.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "support/RenderFixture.h"

using namespace engine;
using testing_support::SurfacePtr;

namespace {

// Valid tags are consumed and change the colour or size of what they enclose; anything else must
// survive letter for letter in the base style.
TEST(RichTextTest, TagsApplyNestAndUnknownOrBrokenTagsStayAsText) {
  const Color base = Color::black();
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  struct Case {
    const char* text;
    // Each span is text, colour and font size. A nested tag changes only its own property, so in
    // the size=20 case "y" keeps the red of the outer tag.
    std::vector<TextSpan> spans;
  };
  // An eight-digit colour carries alpha last: 80 in hex is 128. The inf and nan cases matter
  // because common number parsers accept both words, and neither is a usable font size.
  const Case cases[] = {
      {"plain", {{"plain", base, 14}}},
      {"a<color=#ff0000>b</color>c", {{"a", base, 14}, {"b", red, 14}, {"c", base, 14}}},
      {"<color=red>x<size=20>y</size></color>", {{"x", red, 14}, {"y", red, 20}}},
      {"<color=#ff0000>a<color=#0000ff>b</color>c</color>", {{"a", red, 14}, {"b", blue, 14}, {"c", red, 14}}},
      {"<color=#00ff0080>x</color>", {{"x", Color::rgba8(0, 255, 0, 128), 14}}},
      {"<color=\"#0000ff\">q</color>", {{"q", blue, 14}}},
      {"<b>bold</b>", {{"<b>bold</b>", base, 14}}},
      {"<color=#ff0000>never closed", {{"<color=#ff0000>never closed", base, 14}}},
      {"stray</color> end", {{"stray</color> end", base, 14}}},
      {"<size=abc>x</size>", {{"<size=abc>x</size>", base, 14}}},
      {"<size=inf>x</size>", {{"<size=inf>x</size>", base, 14}}},
      {"<size=nan>x</size>", {{"<size=nan>x</size>", base, 14}}},
      {"<color=#12345>x</color>", {{"<color=#12345>x</color>", base, 14}}},
      {"1 < 2 > 0", {{"1 < 2 > 0", base, 14}}},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::parse(c.text, base, 14), c.spans) << c.text;
  // The last argument turns markup off, so even a valid tag comes back as plain text.
  EXPECT_EQ(RichText::parse("<color=red>x</color>", base, 14, false),
            (std::vector<TextSpan>{{"<color=red>x</color>", base, 14}}))
      << "markup off";
  // Removes only the tags that parse() would understand; "<i>" is unknown to it and stays.
  EXPECT_EQ(RichText::strip("<color=red>1</color>+<size=9>2</size><i>"), "1+2<i>");
}

class TextLayoutTest : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // A fatal failure in SetUp() makes googletest skip the test body, so a machine without the
    // font gets this one message instead of many odd measurements.
    ASSERT_TRUE(Fonts::available()) << "the font is missing: install the Debian package " << Fonts::kPackage;
  }
  // White by default, so that the ink stands out from the black that drawn() clears to.
  static TextSettings text(const std::string& s, float size = 20) {
    TextSettings t;
    t.text = s;
    t.fontSize = size;
    t.color = Color::white();
    return t;
  }
  // A line holds one run for each stretch of equal style, so the runs are joined to compare whole
  // lines.
  static std::vector<std::string> lineTexts(TextLayout& l) {
    std::vector<std::string> out;
    for (auto& line : l.lines()) {
      std::string s;
      for (auto& r : line.runs) s += r.text;
      out.push_back(s);
    }
    return out;
  }
  // Bounding box of non-black pixels.
  static Rect inked(const SurfacePtr& s) {
    // The box starts inside out: the minimum at the far edge, the maximum at -1. The first inked
    // pixel sets both, and x1 still at -1 means none was found.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        Color c = pixel(s, x, y);
        // The threshold on the channel sum leaves out nearly black pixels, such as the faint rim
        // of smoothed glyphs.
        if (c.r8() + c.g8() + c.b8() > 60) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
      }
    // The +1 turns the last inked pixel into an outer edge: a single pixel at x = 7 gives a box
    // from 7 to 8, one wide.
    return x1 < 0 ? Rect{} : Rect::minMax(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 + 1),
                                        static_cast<float>(y1 + 1));
  }
  // Clears first, so a picture holds only this layout and earlier drawings in the same test do not
  // count as ink.
  SurfacePtr drawn(TextLayout& l, const Rect& box) {
    Painter& p = engine->renderer().painter();
    p.clear(Color::black());
    l.draw(p, Affine2::identity(), box);
    return SurfacePtr(p.readPixels());
  }
};

TEST_F(TextLayoutTest, WrapsAtSpacesBetweenChineseCharactersAndInsideOverlongWords) {
  TextLayout probe;
  // Widths are measured with the current font instead of written as numbers, so the cases break at
  // the same places whatever the font's metrics.
  probe.setSettings(text("one two"));
  float twoWords = probe.preferredWidth();
  probe.setSettings(text("你好世"));
  float threeHan = probe.preferredWidth();

  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // One pixel is added so that rounding does not push out a word that just fits. With room for
  // three Chinese characters, eight of them split 3, 3 and 2. A width of 0 means no limit, and an
  // empty list of lines marks the overlong word, whose break points depend on the font.
  const std::vector<Case> cases = {
      {"one two three", twoWords + 1, {"one two", "three"}},
      {"one two three", 0, {"one two three"}},  // no width: no wrapping
      {"你好世界你好世界", threeHan + 1, {"你好世", "界你好", "世界"}},
      {"a\n\nb", 500, {"a", "", "b"}},
      {"one\r\ntwo\r\n", 500, {"one", "two", ""}},  // Windows line ends
      {"abcdefghijklmnopqrstuvwxyz", twoWords, {}},  // checked below: broken inside the word
  };
  for (const Case& c : cases) {
    TextLayout l;
    l.setSettings(text(c.text));
    l.layout(c.width);
    if (!c.lines.empty()) {
      EXPECT_EQ(lineTexts(l), c.lines) << c.text;
    } else {
      auto lines = lineTexts(l);
      EXPECT_GT(lines.size(), 1u);
      std::string joined;
      for (auto& s : lines) joined += s;
      // Joining the pieces must give back the whole word: no letter lost, doubled or replaced by a
      // hyphen.
      EXPECT_EQ(joined, c.text);
    }
    // Whatever the break points, no line may be wider than asked; width 0 is left out because it
    // sets no limit.
    for (auto& line : l.lines())
      if (c.width > 0) {
        EXPECT_LE(line.width, c.width) << c.text;
      }
  }
  // Wrapping off: the line runs past the width.
  TextLayout l;
  TextSettings s = text("one two three");
  s.wrap = false;
  l.setSettings(s);
  l.layout(twoWords);
  EXPECT_EQ(lineTexts(l), (std::vector<std::string>{"one two three"}));
}

TEST_F(TextLayoutTest, PreferredSizeFollowsLinesSpacingAndSizeTags) {
  TextLayout one, two, spaced, tagged;
  one.setSettings(text("Hello"));
  two.setSettings(text("Hello\nHello, world"));
  TextSettings s = text("Hello\nHello");
  s.lineSpacing = 2;
  spaced.setSettings(s);
  tagged.setSettings(text("Hello <size=40>big</size>"));

  float lineHeight = one.preferredHeight();
  // The text is 20 high, so a line takes at least that, plus some room that varies with the font;
  // hence a range.
  EXPECT_GT(lineHeight, 20.0f);
  EXPECT_LT(lineHeight, 30.0f);
  EXPECT_FLOAT_EQ(two.preferredHeight(), 2 * lineHeight);
  // With spacing 2 the first line advances two heights and the last still takes one: 2 + 1 = 3.
  EXPECT_FLOAT_EQ(spaced.preferredHeight(), 3 * lineHeight) << "the first line advances two heights";
  EXPECT_GT(two.preferredWidth(), one.preferredWidth());
  // A single larger run raises the height of the whole line. Size 40 is twice the base, and 1.5
  // leaves room for font differences.
  EXPECT_GT(tagged.preferredHeight(), 1.5f * lineHeight);
  EXPECT_GT(tagged.preferredWidth(), one.preferredWidth());
  // Wrapped in a narrow box the text is taller; the preferred width does not change.
  TextLayout wrapped;
  wrapped.setSettings(text("Hello, world"));
  float w = wrapped.preferredWidth();
  // At 60 percent of its full width the text no longer fits on one line and breaks at its only
  // space, which gives two lines.
  EXPECT_FLOAT_EQ(wrapped.preferredHeight(w * 0.6f), 2 * lineHeight);
  EXPECT_FLOAT_EQ(wrapped.preferredWidth(), w);
  TextLayout empty;
  empty.setSettings(text(""));
  EXPECT_EQ(empty.preferredWidth(), 0);
  // Empty text has no height at all, unlike an empty line between two others, which still counts
  // as a line.
  EXPECT_EQ(empty.preferredHeight(), 0);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheInkInTheBox) {
  const Rect box{100, 100, 400, 300};
  struct Case {
    TextAnchor anchor;
    int col, row;  // 0 left/top, 1 centre, 2 right/bottom
  };
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 0}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::LowerRight, 2, 2},
                        {TextAnchor::UpperRight, 2, 0}, {TextAnchor::LowerLeft, 0, 2}};
  for (const Case& c : cases) {
    TextLayout l;
    TextSettings s = text("Sweet 甜", 40);
    s.alignment = c.anchor;
    l.setSettings(s);
    Rect ink = inked(drawn(l, box));
    ASSERT_FALSE(ink.empty()) << static_cast<int>(c.anchor);
    // Ink does not fill its line box: glyphs have side bearings, and there is space above and
    // below them. Edges are therefore compared within this many pixels.
    const float slack = 12;
    if (c.col == 0) {
      EXPECT_NEAR(ink.x, box.x, slack);
    }
    if (c.col == 1) {
      EXPECT_NEAR(ink.center().x, box.center().x, slack);
    }
    if (c.col == 2) {
      EXPECT_NEAR(ink.xMax(), box.xMax(), slack);
    }
    // y grows upwards here, so text at the top touches the box's yMax and text at the bottom its
    // y.
    if (c.row == 0) {
      EXPECT_NEAR(ink.yMax(), box.yMax(), slack);
    }
    if (c.row == 1) {
      EXPECT_NEAR(ink.center().y, box.center().y, slack);
    }
    if (c.row == 2) {
      EXPECT_NEAR(ink.y, box.y, slack);
    }
  }
}

TEST_F(TextLayoutTest, ColoursOutlineAndGlyphsKeptWhileNothingChanges) {
  TextLayout l;
  TextSettings s = text("<color=#ff0000>R</color>G", 60);
  // The base colour applies to "G" alone, since the tag overrides it for "R"; the outline is the
  // only source of blue.
  s.color = Color::rgba8(0, 255, 0);
  s.outline = true;
  s.outlineColor = Color::rgba8(0, 0, 255);
  s.outlineWidth = 3;
  l.setSettings(s);
  SurfacePtr shot = drawn(l, {0, 0, 400, 100});
  int red = 0, green = 0, blue = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 400; ++x) {
      Color c = pixel(shot, x, y);
      // Each comparison adds 0 or 1. The limits are strict, so that blended pixels where fill and
      // outline meet are not counted for either.
      red += c.r8() > 200 && c.g8() < 50;
      green += c.g8() > 200 && c.r8() < 50;
      blue += c.b8() > 200 && c.r8() < 50 && c.g8() < 50;
    }
  EXPECT_GT(red, 50);
  EXPECT_GT(green, 50);
  EXPECT_GT(blue, 50) << "outline";

  // Copied out, not held as a reference, because lines() may be rebuilt by the calls below. The
  // same handle after a second draw means the glyphs were reused; a different one after the text
  // changed means they were made anew.
  auto glyphs = l.lines().at(0).runs.at(0).glyphs;
  drawn(l, {0, 0, 400, 100});
  EXPECT_EQ(l.lines().at(0).runs.at(0).glyphs, glyphs) << "a static text is not rendered again";
  s.text = "other";
  l.setSettings(s);
  drawn(l, {0, 0, 400, 100});
  EXPECT_NE(l.lines().at(0).runs.at(0).glyphs, glyphs);
}

TEST_F(TextLayoutTest, ATextScaledUpManyTimesKeepsItsSurfacesWithinABudget) {
  // A long outlined text wrapped word by word under a large render scale: each line would keep a glyph
  // and an outline surface of the largest font size.
  std::string words;
  for (int i = 0; i < 300; ++i) words += "candy ";
  TextLayout l;
  TextSettings s = text(words, 40);
  s.outline = true;
  l.setSettings(s);
  // Surfaces are made at font size times scale: 40 * 16 = 640 pixels high for text laid out at 40.
  l.setRenderScale(16);
  std::vector<std::string> warnings;
  int sub = Log::subscribe([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Warning) warnings.push_back(line);
  });
  l.layout(200);
  Log::unsubscribe(sub);
  int64_t pixels = 0;
  size_t drawnRuns = 0, candies = 0;
  for (const auto& line : l.lines())
    for (const auto& run : line.runs) {
      // A run left out for lack of budget has null surfaces, so it adds nothing to the sum. The
      // product is taken in 64 bits so that it cannot overflow an int.
      for (const auto& t : {run.glyphs, run.outline})
        if (t) pixels += int64_t{t->width()} * t->height();
      drawnRuns += run.glyphs != nullptr;
      // Counts occurrences, not runs, since a run may hold more than one word. All 300 must be
      // there even when some are not drawn.
      for (size_t at = run.text.find("candy"); at != std::string::npos; at = run.text.find("candy", at + 1)) ++candies;
    }
  EXPECT_EQ(candies, 300u) << "the layout itself is whole";
  EXPECT_GT(drawnRuns, 0u);
  // Some lines must have lost their surfaces, otherwise the text never reached the budget and the
  // limit below would prove nothing.
  EXPECT_LT(drawnRuns, l.lines().size());
  EXPECT_LE(pixels, int64_t{16} * 1024 * 1024);
  // One warning for the whole layout, not one for each run that was left out.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("not drawn"), std::string::npos) << warnings[0];
}

TEST_F(TextLayoutTest, MissingFontIsAClearErrorAndDrawsNothing) {
  std::vector<std::string> errors;
  int id = Log::subscribe([&](LogLevel l, const std::string& m) {
    if (l == LogLevel::Error) errors.push_back(m);
  });
  // The path is shared by every layout, so it has to be put back before this test ends.
  Fonts::setPath(dataDir / "no-such-font.ttc");
  TextLayout l;
  l.setSettings(text("Hello"));
  float width = l.preferredWidth();
  SurfacePtr shot = drawn(l, {0, 0, 200, 100});
  // Asked while the bad path is still set. The path is restored before any check runs, so a
  // failing ASSERT cannot leave later tests without a font.
  bool available = Fonts::available();
  // An empty path goes back to finding the font on the system, as the last check confirms.
  Fonts::setPath({});
  Log::unsubscribe(id);
  EXPECT_FALSE(available);
  EXPECT_EQ(width, 0);
  EXPECT_TRUE(inked(shot).empty());
  // Measuring, drawing and asking for availability all met the missing font, yet it is reported
  // once.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(Fonts::kPackage), std::string::npos) << errors[0];
  EXPECT_TRUE(Fonts::available()) << "found on the system again";
}

}  // namespace

TEST_F(TextLayoutTest, TruncateLeavesOutLinesThatDoNotFitWhole) {
  TextLayout l;
  l.setSettings(text("one\ntwo\nthree\nfour", 40));
  const Rect box{100, 100, 400, 100};  // room for two lines of 40
  // Layout still yields all four lines; leaving some out is decided when drawing, by the last
  // argument of draw().
  l.layout(box.width);
  ASSERT_EQ(l.lines().size(), 4u);
  Painter& p = engine->renderer().painter();
  p.clear(Color::black());
  l.draw(p, Affine2::identity(), box, 1, true);
  Rect cut = inked(SurfacePtr(p.readPixels()));
  Rect all = inked(drawn(l, box));
  ASSERT_FALSE(cut.empty());
  // One pixel of tolerance for smoothed edges. A third line, even cut in part, would reach below
  // the box.
  EXPECT_GE(cut.y, box.y - 1) << "nothing drawn below the box";
  // The control: without truncation the same text must run well below the box, otherwise the check
  // above would pass for nothing.
  EXPECT_LT(all.y, box.y - 20) << "without truncation the lines run past the box";
}
