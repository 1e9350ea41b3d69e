/*
 * Finds the font file once and hands out open fonts from a cache keyed by pixel size and outline
 * width. Each query runs the search first, which does nothing after its first run until setPath()
 * re-arms it. The cache owns the fonts, so a pointer from get() is dead after clear() or
 * setPath().
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMaxPixelSize = 512;

struct State {
  bool searched = false;
  std::filesystem::path file;
  std::map<std::pair<int, int>, TTF_Font*> open;
  // SDL_ttf is never shut down, so the fonts can still be closed at exit.
  ~State() {
    for (auto& [key, f] : open) TTF_CloseFont(f);
  }
};
State& state() {
  static State s;
  return s;
}

std::filesystem::path findSystemFont() {
  static const char* const candidates[] = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/wqy-microhei/wqy-microhei.ttc",
      "/usr/local/share/fonts/wqy-microhei.ttc",
  };
  std::error_code ec;
  for (const char* c : candidates)
    if (std::filesystem::is_regular_file(c, ec)) return c;
  return {};
}

void search() {
  State& s = state();
  if (s.searched) return;
  // Set before looking, so a failed search is not repeated on every text draw.
  s.searched = true;
  if (s.file.empty()) s.file = findSystemFont();
  std::error_code ec;
  if (s.file.empty() || !std::filesystem::is_regular_file(s.file, ec)) {
    std::string where = s.file.empty() ? "" : " at " + s.file.string();
    Log::once("font-missing" + where, LogLevel::Error,
              "the font WenQuanYi Micro Hei (wqy-microhei.ttc) is not installed" + where +
                  ", so no text is drawn; install the Debian package " + Fonts::kPackage);
    // An empty path is what available() reads as no font. A bad path given to setPath() also ends
    // here, without falling back to the system font.
    s.file.clear();
  }
}
}  // namespace

bool Fonts::available() {
  search();
  return !state().file.empty();
}

const std::filesystem::path& Fonts::path() {
  search();
  return state().file;
}

void Fonts::setPath(const std::filesystem::path& file) {
  // Cache keys do not include the file, so fonts of the old file must go before the path changes.
  clear();
  state().file = file;
  state().searched = false;
}

TTF_Font* Fonts::get(int pixelSize, int outlinePixels) {
  if (!available()) return nullptr;
  // Clamped before the key is made, so requests for 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  State& s = state();
  auto key = std::make_pair(pixelSize, outlinePixels);
  if (auto it = s.open.find(key); it != s.open.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::once("ttf-init", LogLevel::Error, std::string("cannot start SDL_ttf: ") + TTF_GetError());
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFontIndex(s.file.c_str(), pixelSize, 0);
  if (!f) {
    Log::once("font-open:" + s.file.string(), LogLevel::Error,
              "cannot open the font " + s.file.string() + ": " + TTF_GetError() + " (Debian package " + kPackage + ")");
    // Failures are not cached: the next call tries to open the file again, but the error is logged
    // once per file.
    return nullptr;
  }
  if (outlinePixels > 0) TTF_SetFontOutline(f, outlinePixels);
  s.open.emplace(key, f);
  return f;
}

void Fonts::clear() {
  for (auto& [key, f] : state().open) TTF_CloseFont(f);
  state().open.clear();
}

}  // namespace engine
