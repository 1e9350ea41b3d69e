/*
 * Checks that the texts shipped with the game exist in both Chinese and English. Each source, one
 * XML file holding both languages and a pair of JSON tables, is read into maps from key to text,
 * and the two maps of a pair must have equal key sets and no empty text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <string>

namespace {

const std::filesystem::path kAssets = SWEETMATCH_SOURCE_ASSETS;

using Texts = std::map<std::string, std::string>;

// One language of LocalizeCN: entry name -> text.
Texts LocalizeLanguage(const char* language) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file((kAssets / "LocalizeCN.xml").c_str()));
  Texts texts;
  for (pugi::xml_node entry : doc.child("language").child(language).children())
    if (entry.type() == pugi::node_element) texts[entry.name()] = entry.child_value();
  return texts;
}

// A game-text table: lang_key -> lang_value.
Texts LangTable(const char* file) {
  std::ifstream in(kAssets / "table" / file);
  // With exceptions off, a broken or absent file gives a discarded value instead of a throw, so
  // is_array() is false and the test fails naming the file.
  nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
  EXPECT_TRUE(rows.is_array()) << file;
  Texts texts;
  // A row without lang_value becomes an empty text, which the later emptiness check reports by its
  // key.
  if (rows.is_array())
    for (const auto& row : rows) texts[row.value("lang_key", "")] = row.value("lang_value", "");
  return texts;
}

std::set<std::string> Keys(const Texts& t) {
  std::set<std::string> keys;
  for (const auto& [k, v] : t) keys.insert(k);
  return keys;
}

void ExpectSameKeysAndNoneEmpty(const Texts& chinese, const Texts& english) {
  EXPECT_EQ(Keys(chinese), Keys(english)) << "every text in both languages";
  for (const Texts* texts : {&chinese, &english})
    for (const auto& [key, text] : *texts) EXPECT_FALSE(text.empty()) << key;
}

}  // namespace

TEST(ShippedTexts, EveryTextIsThereInChineseAndInEnglish) {
  ExpectSameKeysAndNoneEmpty(LocalizeLanguage("Chinese"), LocalizeLanguage("English"));
  ExpectSameKeysAndNoneEmpty(LangTable("LangCH.json"), LangTable("LangEN.json"));
}
