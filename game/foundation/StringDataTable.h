#pragma once
#include <map>
#include <string>

namespace game {

enum class LanguageCode { en = 0, kr = 1, jp = 2, ch = 3, de = 4, fr = 5, ru = 6 };
const char* LanguageCodeName(LanguageCode lang);

struct StringData {
  std::string m_strData;
  std::string m_strIndex;
};

// The string table "Table/StrIndex" of one language.
class StringDataTable {
 public:
  bool Load(const std::string& strFileName, LanguageCode lang);
  // source names the text in log lines.
  bool LoadXML(const std::string& text, LanguageCode lang, const std::string& source = "the string table");
  bool LookupData(const std::string& strIndex, StringData& rData) const;
  const std::map<std::string, StringData>& Table() const { return m_Table; }

 private:
  std::map<std::string, StringData> m_Table;
};

}  // namespace game
