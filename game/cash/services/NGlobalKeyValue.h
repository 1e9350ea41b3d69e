#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace game {

// Reads the XML key-value tables shipped under "Config/": the root element bears the table's name, each
// child is a record, each child element of a record a field (its name the key, its text the value).
class NGlobalKeyValue {
 public:
  using Record = std::map<std::string, std::string>;

  // Loads (once per run) the table's document and makes it the current one; a missing table changes nothing.
  static void LoadDataXml(const std::string& tableName);
  // The table's records in document order; empty for a missing table.
  static std::vector<Record> GetXmlData(const std::string& tableName);
  static int GetIntDataByKey(const Record& record, const std::string& key, int def);
  static float GetFloatDataByKey(const Record& record, const std::string& key, int def);
  static double GetDoubleDataByKey(const Record& record, const std::string& key, int def);

  // How many tables were parsed so far (each is parsed once).
  static size_t ParsedCount() { return LoadFormXmlDic.size(); }
  static void Reset();

 private:
  static inline std::map<std::string, std::shared_ptr<pugi::xml_document>> LoadFormXmlDic;
  static inline std::shared_ptr<pugi::xml_document> curXmlDoc;
};

}  // namespace game
