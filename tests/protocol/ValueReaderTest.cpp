/*
 * Checks the lenient readers that take a typed value out of a JSON object by key. A value that is
 * missing, null or of the wrong kind gives an empty optional, so callers need no exception
 * handling for odd input.
 */
#include <gtest/gtest.h>

#include "protocol/ValueReader.h"

using protocol::ValueReader;
using Json = nlohmann::json;

TEST(ValueReaderTest, ReadsNumbersAndBooleansAsValuesOrTexts) {
  // The value of "big" is 2^64 - 1, above the int64 maximum of 2^63 - 1. It has to be refused, not
  // wrapped to -1.
  const Json obj = Json::parse(R"({
    "n": 5, "ns": "5", "pad": " 7 ", "neg": "-3", "plus": "+4", "whole": 5.0, "frac": 5.5, "word": "abc",
    "t": true, "ts": "TRUE", "fs": "False", "yes": "yes", "one": 1,
    "d": "0.75", "di": 2, "null": null, "big": 18446744073709551615
  })");
  struct IntCase {
    const char* key;
    std::optional<std::int64_t> want;
  };
  // 5.0 is taken because it has no fraction, while 5.5 is refused and not rounded. A boolean does
  // not count as 1.
  const IntCase ints[] = {{"n", 5},
                          {"ns", 5},
                          {"pad", 7},
                          {"neg", -3},
                          {"plus", 4},
                          {"whole", 5},
                          {"frac", std::nullopt},
                          {"word", std::nullopt},
                          {"t", std::nullopt},
                          {"null", std::nullopt},
                          {"big", std::nullopt},
                          {"missing", std::nullopt}};
  for (const auto& c : ints) EXPECT_EQ(ValueReader::readInt(obj, c.key), c.want) << c.key;

  struct BoolCase {
    const char* key;
    std::optional<bool> lenient, strict;
  };
  // The lenient reader also takes the words true and false in other letter cases; the strict one
  // takes JSON booleans only. Neither accepts the number 1.
  const BoolCase bools[] = {{"t", true, true},
                            {"ts", true, std::nullopt},
                            {"fs", false, std::nullopt},
                            {"yes", std::nullopt, std::nullopt},
                            {"one", std::nullopt, std::nullopt},
                            {"missing", std::nullopt, std::nullopt}};
  for (const auto& c : bools) {
    EXPECT_EQ(ValueReader::readBool(obj, c.key), c.lenient) << c.key;
    EXPECT_EQ(ValueReader::readJsonBool(obj, c.key), c.strict) << c.key;
  }

  EXPECT_EQ(ValueReader::readDouble(obj, "d"), 0.75);
  EXPECT_EQ(ValueReader::readDouble(obj, "di"), 2.0);
  EXPECT_EQ(ValueReader::readDouble(obj, "word"), std::nullopt);
  EXPECT_EQ(ValueReader::readText(obj, "n"), "5");
  EXPECT_EQ(ValueReader::readText(obj, "word"), "abc");
  EXPECT_EQ(ValueReader::readText(obj, "null"), std::nullopt);
  // An array has no keys, and at() with a key would throw on it; the reader gives none.
  EXPECT_EQ(ValueReader::readInt(Json::array({1}), "n"), std::nullopt);
}
