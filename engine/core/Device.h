#pragma once
#include <string>

namespace engine {

// Device languages the game tells apart.
enum class SystemLanguage {
  Unknown,
  English,
  Chinese,  // no script given
  ChineseSimplified,
  ChineseTraditional,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Spanish,
  Russian,
};

// Facts about the device the game runs on.
class Device {
 public:
  // A random id made once and kept in the data folder; never taken from the hardware.
  static const std::string& uniqueId();
  static std::string model();
  static SystemLanguage systemLanguage();
  // From a locale text such as "zh_TW.UTF-8", "zh-Hans" or "en_US".
  static SystemLanguage languageFromLocale(const std::string& locale);
  // Tests and the settings can force a language.
  static void setLanguageOverride(SystemLanguage lang);
  static void clearLanguageOverride();
  static void forgetUniqueId();
};

}  // namespace engine
