/*
 * Splits text with colour and size tags into spans of uniform style. The text is first cut into
 * tokens, then closing tags are paired with opening ones, and last a walk over the tokens keeps
 * one stack of colours and one of sizes whose tops style the text. Tags that are unknown,
 * malformed or unpaired come out as ordinary characters.
 */
#include "engine/render/RichText.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {
enum class Kind { Text, OpenColor, CloseColor, OpenSize, CloseSize };

struct Token {
  Kind kind = Kind::Text;
  // A view into the caller's text, which must outlive the tokens. Tags keep their exact characters
  // here so an unpaired one can be printed unchanged.
  std::string_view raw;
  Color color;
  float size = 0;
  bool matched = false;
};

std::string_view unquote(std::string_view v) {
  // Removes one pair of equal quotes; the length check keeps a lone quote from counting as both
  // ends.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// Reads one tag at the start of s ("<...>"); nullopt when it is none we know.
std::optional<Token> readTag(std::string_view s) {
  size_t end = s.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view inner = s.substr(1, end - 1);
  Token t;
  t.raw = s.substr(0, end + 1);
  if (inner == "/color") {
    t.kind = Kind::CloseColor;
    return t;
  }
  if (inner == "/size") {
    t.kind = Kind::CloseSize;
    return t;
  }
  if (inner.starts_with("color=")) {
    auto c = Color::parse(std::string(unquote(inner.substr(6))));
    if (!c) return std::nullopt;
    t.kind = Kind::OpenColor;
    t.color = *c;
    return t;
  }
  if (inner.starts_with("size=")) {
    std::string_view v = unquote(inner.substr(5));
    float n = 0;
    // The number must fill the whole value, so "12px" is rejected and its tag stays literal.
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // from_chars also reads "inf" and "nan", which are no size.
    if (ec != std::errc{} || p != v.data() + v.size() || !std::isfinite(n) || n <= 0) return std::nullopt;
    t.kind = Kind::OpenSize;
    t.size = n;
    return t;
  }
  return std::nullopt;
}

std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> out;
  size_t textStart = 0, i = 0;
  auto flushText = [&](size_t upTo) {
    if (upTo <= textStart) return;
    Token t;
    t.raw = text.substr(textStart, upTo - textStart);
    out.push_back(t);
  };
  while (i < text.size()) {
    if (text[i] == '<') {
      if (auto tag = readTag(text.substr(i))) {
        flushText(i);
        out.push_back(*tag);
        i += tag->raw.size();
        textStart = i;
        continue;
      }
    }
    // Only one character is skipped after a failed tag, so a stray "<" that runs up to a later
    // tag's ">" does not swallow that tag.
    ++i;
  }
  flushText(text.size());
  return out;
}

// Pairs each closing tag with the latest open tag of its kind; the rest stay literal.
void match(std::vector<Token>& tokens) {
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Kind k = tokens[i].kind;
    if (k == Kind::OpenColor || k == Kind::OpenSize) {
      open.push_back(i);
    } else if (k == Kind::CloseColor || k == Kind::CloseSize) {
      Kind want = k == Kind::CloseColor ? Kind::OpenColor : Kind::OpenSize;
      // Searches past open tags of the other kind, so pairs may overlap: colour open, size open,
      // colour close, size close matches both pairs. Removing the entry keeps it from being paired
      // twice.
      for (size_t j = open.size(); j-- > 0;)
        if (tokens[open[j]].kind == want) {
          tokens[open[j]].matched = tokens[i].matched = true;
          open.erase(open.begin() + static_cast<long>(j));
          break;
        }
    }
  }
}
}  // namespace

std::vector<TextSpan> RichText::parse(std::string_view text, const Color& color, float size, bool markup) {
  std::vector<TextSpan> spans;
  auto append = [&](std::string_view s, const Color& c, float sz) {
    if (s.empty()) return;
    // Adjacent pieces of equal style merge, so a literal tag and the text around it form one span.
    if (!spans.empty() && spans.back().color == c && spans.back().size == sz) {
      spans.back().text += s;
    } else {
      spans.push_back({std::string(s), c, sz});
    }
  };
  if (!markup) {
    append(text, color, size);
    return spans;
  }
  auto tokens = tokenize(text);
  match(tokens);
  // Each stack starts with the base style and keeps that entry, so back() is valid throughout.
  // With base size 10, "a", then "b" inside a size=20 pair, then "c" gives spans of size 10, 20
  // and 10.
  std::vector<Color> colors{color};
  std::vector<float> sizes{size};
  for (const Token& t : tokens) {
    // An unpaired opening tag must not reach the stacks, or its style would run on to the end of
    // the text.
    if (t.kind != Kind::Text && !t.matched) {
      append(t.raw, colors.back(), sizes.back());
      continue;
    }
    switch (t.kind) {
      case Kind::Text: append(t.raw, colors.back(), sizes.back()); break;
      case Kind::OpenColor: colors.push_back(t.color); break;
      case Kind::CloseColor: if (colors.size() > 1) colors.pop_back(); break;
      case Kind::OpenSize: sizes.push_back(t.size); break;
      case Kind::CloseSize: if (sizes.size() > 1) sizes.pop_back(); break;
    }
  }
  return spans;
}

// The colour and size passed are arbitrary because only the text is kept. Unpaired tags remain in
// the result, just as they would be displayed.
std::string RichText::strip(std::string_view text) {
  std::string out;
  for (auto& s : parse(text, Color::white(), 1)) out += s.text;
  return out;
}

}  // namespace engine
