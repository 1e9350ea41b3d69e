/*
 * Reports a persistent random id, a model text and the language of the device. The id is looked up
 * in memory, then in the data folder, and is generated only when neither holds a usable one. The
 * language comes from a forced value if set, otherwise from the locale environment variables by
 * way of languageFromLocale. The cached id and the forced language are file-wide state with no
 * lock.
 */
#include "engine/core/Device.h"

#include <openssl/rand.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace engine {

namespace {
std::string gUniqueId;
std::optional<SystemLanguage> gLanguageOverride;

// Each byte gives two characters, high half first: 0xA7 becomes "a7". Sixteen bytes therefore give
// the 32 characters that plausibleId asks for.
std::string randomHex(size_t bytes) {
  std::string raw(bytes, '\0');
  RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes));
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : raw) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

bool plausibleId(const std::string& id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
}
}  // namespace

// Returns a reference to the cached string, so a reference kept across forgetUniqueId reads as
// empty until the id is loaded again.
const std::string& Device::uniqueId() {
  if (!gUniqueId.empty()) return gUniqueId;
  const auto& dir = Application::persistentDataPath();
  // Without a data folder the id lives only in memory and differs on the next run.
  if (dir.empty()) {
    gUniqueId = randomHex(16);
    return gUniqueId;
  }
  auto file = dir / "device-id";
  if (auto text = AtomicFile::read(file)) {
    // The file is written with a newline at the end, which must go before the length test.
    std::string id = *text;
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    if (plausibleId(id)) {
      gUniqueId = id;
      return gUniqueId;
    }
    Log::warning("device id file is damaged; making a new id");
  }
  gUniqueId = randomHex(16);
  AtomicFile::write(file, gUniqueId + "\n", 0600);
  return gUniqueId;
}

// Drops the cached copy only. The file stays, so the next uniqueId call reads the same id back if
// the file is intact.
void Device::forgetUniqueId() { gUniqueId.clear(); }

std::string Device::model() {
  utsname u{};
  if (uname(&u) != 0) return "Desktop";
  return std::string("Desktop ") + u.sysname + " " + u.machine;
}

SystemLanguage Device::languageFromLocale(const std::string& locale) {
  std::string l;
  for (char c : locale) {
    if (c == '.' || c == '@') break;
    l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // Both separators become one, so "zh-Hans" turns into "zh_hans" and "zh_TW.UTF-8", already cut
  // at the dot, into "zh_tw".
  std::replace(l.begin(), l.end(), '-', '_');
  std::string lang = l.substr(0, l.find('_'));
  if (lang == "zh") {
    if (l.find("hant") != std::string::npos || l.find("_tw") != std::string::npos ||
        l.find("_hk") != std::string::npos || l.find("_mo") != std::string::npos)
      return SystemLanguage::ChineseTraditional;
    if (l.find("hans") != std::string::npos || l.find("_cn") != std::string::npos ||
        l.find("_sg") != std::string::npos)
      return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
  }
  static const std::pair<const char*, SystemLanguage> table[] = {
      {"en", SystemLanguage::English}, {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
      {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
      {"pt", SystemLanguage::Portuguese}, {"es", SystemLanguage::Spanish}, {"ru", SystemLanguage::Russian},
  };
  for (auto& [code, value] : table)
    if (lang == code) return value;
  // "C" and "POSIX" are the standard locales that name no language; "C.UTF-8" also arrives here as
  // "c".
  if (lang == "c" || lang == "posix") return SystemLanguage::English;
  return SystemLanguage::Unknown;
}

SystemLanguage Device::systemLanguage() {
  if (gLanguageOverride) return *gLanguageOverride;
  // The usual POSIX precedence. The first variable that is set and not empty decides, even if its
  // language comes out as Unknown; English is used only when none is set.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return languageFromLocale(v);
  }
  return SystemLanguage::English;
}

void Device::setLanguageOverride(SystemLanguage lang) { gLanguageOverride = lang; }
void Device::clearLanguageOverride() { gLanguageOverride.reset(); }

}  // namespace engine
