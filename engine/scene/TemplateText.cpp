#include "engine/scene/TemplateText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

std::optional<std::vector<float>> TemplateText::toFloats(std::string_view text) {
  std::vector<float> out;
  while (true) {
    size_t comma = text.find(',');
    auto v = TemplateText::toDouble(text.substr(0, comma));
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    out.push_back(static_cast<float>(*v));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return out;
}

// The casts matter: isspace is undefined for negative values, which a plain char can hold for
// bytes above 127.
std::string_view TemplateText::trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::optional<bool> TemplateText::toBool(std::string_view text) {
  text = trim(text);
  if (text == "true" || text == "True" || text == "1") return true;
  if (text == "false" || text == "False" || text == "0") return false;
  return std::nullopt;
}

std::optional<int64_t> TemplateText::toInt(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Refuses leftover text, as in "12px", as well as numbers that don't fit in 64 bits.
  if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

std::optional<double> TemplateText::toDouble(std::string_view text) {
  text = trim(text);
  // from_chars doesn't accept a leading plus, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size() || text.empty() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<Vec2> TemplateText::toVec2(std::string_view text) {
  auto f = toFloats(text);
  if (!f || f->size() != 2) return std::nullopt;
  return Vec2{(*f)[0], (*f)[1]};
}

std::optional<Vec3> TemplateText::toVec3(std::string_view text) {
  auto f = toFloats(text);
  if (!f || f->size() < 2 || f->size() > 3) return std::nullopt;
  return Vec3{(*f)[0], (*f)[1], f->size() == 3 ? (*f)[2] : 0.0f};
}

std::optional<Color> TemplateText::toColor(std::string_view text) {
  text = trim(text);
  // A comma selects the number form, where "1,0.5,0" gets alpha 1; text without one is left to
  // Color::parse.
  if (text.find(',') != std::string_view::npos) {
    auto f = toFloats(text);
    if (!f || f->size() < 3 || f->size() > 4) return std::nullopt;
    return Color{(*f)[0], (*f)[1], (*f)[2], f->size() == 4 ? (*f)[3] : 1.0f};
  }
  return Color::parse(std::string(text));
}

}  // namespace engine
