#pragma once
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/foundation/StringFormat.h"

namespace game {

// The edition's key-to-text table from "LocalizeCN": lower-case keys, simplified Chinese or else English.
class LocalizeUtil {
 public:
  static std::string GetSysLanguage();
  static bool IsChineseChannel() { return GetSysLanguage() == "Chinese"; }
  // A missing key gives "" (logged once per key).
  static std::string GetText(const std::string& key);
  template <class A>
    requires(!std::is_same_v<std::decay_t<A>, std::vector<StringFormat::Arg>>)
  static std::string GetText(const std::string& key, A&& arg) {
    return StringFormat::Format(GetText(key), std::forward<A>(arg));
  }
  // The text as a format of several values ({0}, {1} ...).
  static std::string GetText(const std::string& key, const std::vector<StringFormat::Arg>& args) {
    return StringFormat::FormatList(GetText(key), args);
  }
  static std::string GetDescByID(int id) { return GetText("description_" + std::to_string(id)); }
  static void SetContentByKey(const std::string& key, const std::string& content) { dictionary()[key] = content; }
  static void LoadLocalizeXML();
  // The table from a LocalizeCN text; source names it in log lines.
  static void LoadLocalizeText(const std::string& text, const std::string& source);
  // Elements inside an entry are read this deep at most; the text of deeper ones is left out.
  static constexpr int kMaxEntryDepth = 32;
  // Drops the table so the next text reloads it (tests and a language switch).
  static void Reset() { dictionary().clear(); }

 private:
  static std::map<std::string, std::string>& dictionary();
};

}  // namespace game
