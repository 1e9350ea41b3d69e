/*
 * Turns marked-up text into lines of positioned runs and draws them as textures. build() does the
 * work: it parses spans, cuts them into pieces, fills rows, then joins pieces into runs. Measuring
 * happens in whole font pixels at the render scale, and results are divided by scale_ to give
 * units. layout() keeps a textured build for one width, while the preferred sizes use builds
 * without textures. Changed settings or scale only mark the result dirty; the next reader rebuilds
 * it.
 */
#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/RichText.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
enum class PieceKind { Word, Space, Newline, Ideograph };

// Decodes one UTF-8 code point at s[i], advancing i; bad bytes read as themselves.
char32_t nextCodePoint(const std::string& s, size_t& i) {
  // The lead byte tells how many bytes follow, each adding six bits. E4 B8 AD starts as 4, becomes
  // 0x138 and ends as 0x4E2D. The caller must ensure i is inside the string.
  auto c = static_cast<unsigned char>(s[i]);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
  size_t start = i++;
  for (int k = 0; k < extra && i < s.size(); ++k, ++i) {
    auto cc = static_cast<unsigned char>(s[i]);
    if ((cc & 0xC0) != 0x80) {
      // Steps back to just after the lead byte, so the byte that did not fit is decoded on its
      // own; a line break there is still seen.
      i = start + 1;
      return c;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  return cp;
}

// Chinese, Japanese and Korean text may break between any two characters.
bool isIdeograph(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x20000 && c <= 0x2FA1F);
}

// The glyph and outline surfaces of one text together stay below this many pixels (64 MB): a long text
// under a canvas scaled up many times would otherwise keep gigabytes. The runs past it are not drawn.
constexpr int64_t kMaxSurfacePixels = int64_t{16} * 1024 * 1024;

// Fonts come in whole pixels, at least 1: size 14 at scale 1.25 is 17.5 and becomes 18.
int pixelSize(float size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

int measure(TTF_Font* font, const std::string& text) {
  if (!font || text.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return w;
}
}  // namespace

// A stretch of text from a single span, the unit that line filling places. span is the index into
// the parsed spans.
struct TextLayout::Piece {
  size_t span;
  std::string text;
  PieceKind kind;
  int width;  // pixels
};

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;

void TextLayout::setSettings(const TextSettings& s) {
  if (s == settings_) return;
  settings_ = s;
  dirty_ = true;
  // A negative value means not computed yet.
  preferredWidth_ = -1;
}

void TextLayout::setRenderScale(float pixelsPerUnit) {
  // The scale is a divisor throughout, so zero and negative values are ignored and the last good
  // one stays.
  if (pixelsPerUnit <= 0 || pixelsPerUnit == scale_) return;
  scale_ = pixelsPerUnit;
  dirty_ = true;
  preferredWidth_ = -1;
}

// width is in units; zero or less means lines end only at newlines. Nothing cached is touched,
// which lets the preferred sizes call this freely.
std::vector<TextLayout::Line> TextLayout::build(float width, bool withTextures) const {
  std::vector<TextSpan> spans = RichText::parse(settings_.text, settings_.color, settings_.fontSize, settings_.richText);
  std::vector<TTF_Font*> fonts;
  for (auto& s : spans) fonts.push_back(Fonts::get(pixelSize(s.size, scale_)));

  // Pieces: words, spaces, single ideographs and line breaks, measured in pixels.
  std::vector<Piece> pieces;
  for (size_t si = 0; si < spans.size(); ++si) {
    const std::string& t = spans[si].text;
    size_t i = 0;
    while (i < t.size()) {
      size_t start = i;
      char32_t cp = nextCodePoint(t, i);
      PieceKind kind = cp == '\n' ? PieceKind::Newline
                       : (cp == ' ' || cp == '\t') ? PieceKind::Space
                       : isIdeograph(cp)           ? PieceKind::Ideograph
                                                   : PieceKind::Word;
      if (kind == PieceKind::Word || kind == PieceKind::Space) {
        // Extend over following characters of the same kind.
        while (i < t.size()) {
          size_t j = i;
          // Looks ahead with a copy of the index, so a character that does not belong is left for
          // the next piece.
          char32_t next = nextCodePoint(t, j);
          bool space = next == ' ' || next == '\t';
          // A carriage return (Windows line ends) ends a word, and is then dropped.
          bool breaks = space || next == '\n' || next == '\r' || isIdeograph(next);
          bool same = kind == PieceKind::Space ? space : !breaks;
          if (!same) break;
          i = j;
        }
      }
      if (cp == '\r') continue;
      std::string text = t.substr(start, i - start);
      pieces.push_back({si, text, kind, kind == PieceKind::Newline ? 0 : measure(fonts[si], text)});
    }
  }

  // Greedy line filling.
  const bool limited = settings_.wrap && width > 0;
  // A tenth of a pixel of slack, so a box fitted to a line's fitWidth holds it despite rounding.
  const float maxPx = limited ? width * scale_ + 0.1f : std::numeric_limits<float>::max();
  // There is one row from the start and each newline adds another, so "a\n" gives two rows, the
  // second empty.
  std::vector<std::vector<Piece>> rows(1);
  float rowPx = 0;
  // True after an automatic break, where leading spaces are dropped. After a written newline they
  // are kept as indentation.
  bool wrappedStart = false;
  // Rows holding only spaces do not count as content. This keeps an oversized piece from leaving
  // an empty row behind and guarantees that each row takes at least one piece.
  auto hasContent = [](const std::vector<Piece>& row) {
    return std::any_of(row.begin(), row.end(), [](const Piece& p) { return p.kind != PieceKind::Space; });
  };
  auto breakRow = [&] {
    while (!rows.back().empty() && rows.back().back().kind == PieceKind::Space) rows.back().pop_back();
    rows.emplace_back();
    rowPx = 0;
    wrappedStart = true;
  };
  for (Piece& p : pieces) {
    if (p.kind == PieceKind::Newline) {
      rows.emplace_back();
      rowPx = 0;
      wrappedStart = false;
      continue;
    }
    // Spaces never cause a break themselves, but their width counts towards the next word.
    if (p.kind == PieceKind::Space) {
      if (rows.back().empty() && wrappedStart) continue;
      rows.back().push_back(p);
      rowPx += static_cast<float>(p.width);
      continue;
    }
    // With a limit of 100 pixels, a 60 pixel word and a 10 pixel space leave room for a 30 pixel
    // word, while a 40 pixel one makes 110 and moves to a new row.
    if (rowPx + static_cast<float>(p.width) > maxPx && hasContent(rows.back())) breakRow();
    if (static_cast<float>(p.width) > maxPx) {
      // A word longer than the line breaks between characters.
      size_t i = 0;
      while (i < p.text.size()) {
        size_t start = i;
        nextCodePoint(p.text, i);
        Piece c{p.span, p.text.substr(start, i - start), PieceKind::Word, 0};
        c.width = measure(fonts[p.span], c.text);
        if (rowPx + static_cast<float>(c.width) > maxPx && hasContent(rows.back())) breakRow();
        rows.back().push_back(c);
        rowPx += static_cast<float>(c.width);
      }
      continue;
    }
    rows.back().push_back(p);
    rowPx += static_cast<float>(p.width);
  }
  // Empty text has no lines at all, and so no height.
  if (pieces.empty()) rows.clear();

  // Runs: neighbouring pieces of one span, measured whole so kerning matches what is drawn.
  TTF_Font* baseFont = Fonts::get(pixelSize(settings_.fontSize, scale_));
  std::vector<Line> lines;
  float top = 0;
  int64_t surfaceBudget = kMaxSurfacePixels;
  for (auto& row : rows) {
    Line line;
    // No span has this index, so the first piece always opens a run.
    size_t lastSpan = SIZE_MAX;
    for (Piece& p : row) {
      if (p.span == lastSpan) {
        line.runs.back().text += p.text;
        continue;
      }
      Run r;
      r.text = p.text;
      r.color = spans[p.span].color;
      r.size = spans[p.span].size;
      line.runs.push_back(r);
      lastSpan = p.span;
    }
    float x = 0;
    for (Run& r : line.runs) {
      TTF_Font* f = Fonts::get(pixelSize(r.size, scale_));
      r.x = x;
      r.width = static_cast<float>(measure(f, r.text)) / scale_;
      r.ascent = f ? static_cast<float>(TTF_FontAscent(f)) / scale_ : 0;
      x += r.width;
      // Height and ascent are the largest among the runs, so mixed sizes share one baseline and
      // the tallest run fits.
      line.height = std::max(line.height, f ? static_cast<float>(TTF_FontLineSkip(f)) / scale_ : 0);
      line.ascent = std::max(line.ascent, r.ascent);
    }
    line.width = x;
    size_t used = row.size();
    while (used > 0 && row[used - 1].kind == PieceKind::Space) --used;
    // Line filling added up single pieces, while the run was measured whole, and kerning can make
    // the two differ. The larger value is kept so that a box of that width does not wrap the line
    // again.
    for (size_t i = 0; i < used; ++i) line.fitWidth += static_cast<float>(row[i].width) / scale_;
    line.fitWidth = std::max(line.fitWidth, line.width);
    // A blank line has no run to take its height from, so it uses the base font's.
    if (line.runs.empty() && baseFont) {
      line.height = static_cast<float>(TTF_FontLineSkip(baseFont)) / scale_;
      line.ascent = static_cast<float>(TTF_FontAscent(baseFont)) / scale_;
    }
    line.top = top;
    // Spacing stretches the step between lines but not the last line: two lines of height 20 at
    // spacing 1.5 start at 0 and 30 and end at 50.
    top += line.height * settings_.lineSpacing;
    if (withTextures)
      for (Run& r : line.runs) renderRun(r, surfaceBudget);
    lines.push_back(std::move(line));
  }
  return lines;
}

// Fills in the run's textures, or leaves them null for blank text, a missing font or an exhausted
// budget. The budget is shared by all runs of one build.
void TextLayout::renderRun(Run& run, int64_t& surfaceBudget) const {
  bool blank = std::all_of(run.text.begin(), run.text.end(), [](char c) { return c == ' ' || c == '\t'; });
  if (blank) return;
  int px = pixelSize(run.size, scale_);
  TTF_Font* font = Fonts::get(px);
  if (!font) return;
  int o = settings_.outline ? std::max(1, static_cast<int>(std::lround(settings_.outlineWidth * scale_))) : 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
  // The outline adds o pixels on every side and needs a second surface. A 100 by 20 text with o =
  // 2 costs 104 * 24 * 2 = 4992. The cost is known before any surface is made.
  const int64_t cost = int64_t{w + 2 * o} * (h + 2 * o) * (settings_.outline ? 2 : 1);
  if (cost > surfaceBudget) {
    Log::once("text-surface-cap", LogLevel::Warning,
              "a text needs more than " + std::to_string(kMaxSurfacePixels) +
                  " pixels of glyph surfaces at this scale; the rest of it is not drawn");
    // Emptying the budget stops the later runs too, so a shorter one does not appear after the
    // gap.
    surfaceBudget = 0;
    return;
  }
  surfaceBudget -= cost;
  // Glyphs are rendered white because draw() supplies the colour.
  static const SDL_Color white{255, 255, 255, 255};
  run.glyphs = Texture::fromSurface(TTF_RenderUTF8_Blended(font, run.text.c_str(), white), "text");
  if (settings_.outline) {
    if (TTF_Font* f = Fonts::get(px, o))
      run.outline = Texture::fromSurface(TTF_RenderUTF8_Blended(f, run.text.c_str(), white), "text-outline");
  }
}

void TextLayout::layout(float width) {
  if (!dirty_ && width == width_) return;
  lines_ = build(width, true);
  width_ = width;
  dirty_ = false;
}

const std::vector<TextLayout::Line>& TextLayout::lines() {
  // Reuses the last width; a negative one means no layout has set it, and 0 then lays out without
  // a limit.
  if (dirty_) layout(width_ < 0 ? 0 : width_);
  return lines_;
}

float TextLayout::height() {
  const auto& l = lines();
  return l.empty() ? 0 : l.back().top + l.back().height;
}

// The widest line when only newlines break the text, kept until the settings or scale change.
float TextLayout::preferredWidth() {
  if (preferredWidth_ < 0) {
    float w = 0;
    for (auto& l : build(0, false)) w = std::max(w, l.fitWidth);
    preferredWidth_ = w;
  }
  return preferredWidth_;
}

float TextLayout::preferredHeight() { return preferredHeight(width_ < 0 ? 0 : width_); }

float TextLayout::preferredHeight(float width) {
  // The current layout answers for its own width. Any other width is measured on the side, leaving
  // lines_ as it is.
  if (!dirty_ && width == width_) return height();
  auto l = build(width, false);
  return l.empty() ? 0 : l.back().top + l.back().height;
}

void TextLayout::draw(Painter& painter, const Affine2& toTarget, const Rect& rect, float alpha, bool truncate) {
  layout(rect.width);
  if (lines_.empty()) return;
  float h = height();
  size_t shown = lines_.size();
  // Only whole lines are kept. In a rect 50 high, lines of 20 leave two shown and h = 40, so
  // alignment uses the visible block. The small slack absorbs rounding.
  if (truncate && h > rect.height) {
    shown = 0;
    while (shown < lines_.size() && lines_[shown].top + lines_[shown].height <= rect.height + 0.01f) ++shown;
    h = shown ? lines_[shown - 1].top + lines_[shown - 1].height : 0;
  }
  int a = static_cast<int>(settings_.alignment);
  // Alignment values run row by row, three to a row: 5 gives row 1, column 2, which is middle
  // right.
  int row = a / 3, col = a % 3;
  // y points up. For a rect from 0 to 100 and h = 40, the block's top is at 100, 70 or 40 for top,
  // middle and bottom.
  float blockTop = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + h * 0.5f : rect.y + h;
  const Rect fullUv{0, 0, 1, 1};
  for (size_t i = 0; i < shown; ++i) {
    const Line& line = lines_[i];
    float lineX = col == 0 ? rect.x : col == 1 ? rect.x + (rect.width - line.width) * 0.5f : rect.xMax() - line.width;
    float baseline = blockTop - line.top - line.ascent;
    for (const Run& r : line.runs) {
      // Runs without a texture are skipped, but their width is already in the x of the runs after
      // them.
      if (!r.glyphs) continue;
      float w = static_cast<float>(r.glyphs->width()) / scale_, gh = static_cast<float>(r.glyphs->height()) / scale_;
      float top = baseline + r.ascent;
      if (r.outline) {
        float ow = static_cast<float>(r.outline->width()) / scale_, oh = static_cast<float>(r.outline->height()) / scale_;
        // Half the extra width is the border on one side. With w = 50 and ow = 54, o is 2, so the
        // outline starts 2 units further left and 2 higher, centred behind the glyphs drawn after
        // it.
        float o = (ow - w) * 0.5f;
        Color oc = settings_.outlineColor;
        oc.a *= alpha * r.color.a;
        // The outline keeps its own colour under a graphic's mesh effects.
        const QuadRecolor* recolor = painter.recolor();
        painter.setRecolor(nullptr);
        painter.drawTexture(*r.outline, toTarget, {lineX + r.x - o, top + o - oh, ow, oh}, fullUv, oc);
        painter.setRecolor(recolor);
      }
      Color c = r.color;
      c.a *= alpha;
      painter.drawTexture(*r.glyphs, toTarget, {lineX + r.x, top - gh, w, gh}, fullUv, c);
    }
  }
}

}  // namespace engine
