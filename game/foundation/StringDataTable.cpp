/*
 * Fills a key-to-text map from XML, taking one language's column from each StrIndex entry. Load
 * fetches the text and hands it to LoadXML; LookupData then reads the map.
 */
#include "game/foundation/StringDataTable.h"

#include "game/foundation/Utils.h"
#include "game/foundation/XMLParser.h"

namespace game {

const char* LanguageCodeName(LanguageCode lang) {
  static const char* names[] = {"en", "kr", "jp", "ch", "de", "fr", "ru"};
  int i = static_cast<int>(lang);
  return i >= 0 && i < 7 ? names[i] : "en";
}

bool StringDataTable::Load(const std::string& strFileName, LanguageCode lang) {
  return LoadXML(Utils::GetResourcesStringFile(strFileName), lang, strFileName);
}

// Only empty text fails; a document without entries loads as nothing and still returns true. The
// table isn't cleared first, so keys from an earlier load keep their text.
bool StringDataTable::LoadXML(const std::string& text, LanguageCode lang, const std::string& source) {
  if (text.empty()) return false;
  auto root = XMLParser::Parse(text, source);
  const XMLNodeList* entries = root->GetNodeList("table>0>StrIndex");
  if (!entries) return true;
  // For LanguageCode::kr the path is "kr>0>_text"; an entry lacking it is stored with an empty
  // string.
  const std::string langPath = std::string(LanguageCodeName(lang)) + ">0>_text";
  for (auto& entry : *entries) {
    StringData d;
    d.m_strIndex = entry->GetValue("Index>0>_text").value_or("");
    d.m_strData = entry->GetValue(langPath).value_or("");
    // Keys are unique in the shipped table; the first one stands.
    m_Table.emplace(d.m_strIndex, d);
  }
  return true;
}

bool StringDataTable::LookupData(const std::string& strIndex, StringData& rData) const {
  auto it = m_Table.find(strIndex);
  if (it == m_Table.end()) return false;
  rData = it->second;
  return true;
}

}  // namespace game
