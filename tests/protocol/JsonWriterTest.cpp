/*
 * Checks that JSON text comes out as printable ASCII only, first for single strings and then for a
 * whole object that must parse back to an equal value.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "protocol/JsonWriter.h"

using protocol::JsonWriter;

TEST(JsonWriterTest, EscapesEverythingOutsidePrintableAscii) {
  struct Case {
    std::string text, quoted;
  };
  const Case cases[] = {
      {"plain text 123", R"("plain text 123")"},
      {"quote\" back\\slash /", R"("quote\" back\\slash /")"},
      {"\xC3\xA9", R"("\u00e9")"},                        // é
      {"\xE4\xB8\xAD\xE6\x96\x87", R"("\u4e2d\u6587")"},  // 中文, lower-case digits
      {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},          // beyond U+FFFF: a surrogate pair
      {"\n\t\r", R"("\u000a\u0009\u000d")"},
      {std::string("\0", 1), R"("\u0000")"},
      {"\x7F", R"("\u007f")"},
      {"a\xFF!", R"("a\ufffd!")"},        // not UTF-8
      {"\xE4\xB8", R"("\ufffd\ufffd")"},  // cut-off sequence
  };
  for (const auto& c : cases) EXPECT_EQ(JsonWriter::quote(c.text), c.quoted) << c.quoted;
}

TEST(JsonWriterTest, WritesPureAsciiThatReadsBackInTheSameOrder) {
  // ordered_json keeps insertion order, so zeta stays ahead of alpha; plain nlohmann::json would
  // sort the keys.
  nlohmann::ordered_json v = nlohmann::ordered_json::object();
  v["zeta"] = "\xE7\xBA\xA2\xE5\x8C\x85 \xF0\x9F\xA7\xA7";
  v["alpha"] = 42;
  v["neg"] = -7;
  v["flag"] = true;
  v["none"] = nullptr;
  v["ratio"] = 0.75;
  v["list"] = {1, "two", nlohmann::ordered_json::object({{"k", "v"}})};
  std::string text = JsonWriter::write(v);
  for (char c : text) ASSERT_TRUE(c >= 32 && c <= 126) << text;
  EXPECT_EQ(text.substr(0, 8), R"({"zeta":)");
  EXPECT_NE(text.find(R"("alpha":42,"neg":-7,"flag":true,"none":null,"ratio":0.75,"list":[1,"two",{"k":"v"}]})"),
            std::string::npos)
      << text;
  EXPECT_EQ(nlohmann::ordered_json::parse(text), v);
}
