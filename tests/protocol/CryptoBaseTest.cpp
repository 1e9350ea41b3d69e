/*
 * Checks an RC4 text cipher and its hex form with fixed key and text pairs, a round trip, a long
 * text compared with the separate plain_rc4 code, and input that must be refused. Encrypting gives
 * upper-case hex and decrypting takes that hex back, so both run under one password. Results are
 * optionals: a refusal is an empty one, not an exception.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/CryptoBase.h"
#include "protocol/PlainRc4.h"

using protocol::CryptoBase;

TEST(CryptoBaseTest, MatchesPublishedRc4Vectors) {
  struct Case {
    std::string key, plain, hex;
  };
  const Case cases[] = {
      {"Key", "Plaintext", "BBF316E8D940AF0AD3"},
      {"Wiki", "pedia", "1021BF0420"},
      {"Secret", "Attack at dawn", "459448701A190F4FA514250A38D4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CryptoBase::encrypt(c.plain, c.key), c.hex) << c.key;
    EXPECT_EQ(CryptoBase::decrypt(c.hex, c.key), c.plain) << c.key;
  }
}

TEST(CryptoBaseTest, AbcRoundTripsThroughSixUpperCaseDigits) {
  auto hex = CryptoBase::encrypt("abc", "lucky_dragonfly");
  ASSERT_TRUE(hex);
  ASSERT_EQ(hex->size(), 6u);
  for (char c : *hex) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << *hex;
  EXPECT_EQ(CryptoBase::decrypt(*hex, "lucky_dragonfly"), "abc");
}

TEST(CryptoBaseTest, LongTextMatchesAPlainImplementation) {
  // Longer than the state table, so both indices wrap many times; no stream byte may be skipped.
  std::string text;
  // The values stay within 1 to 251, so the text holds no zero byte but many above 127, where a
  // signed char could go wrong. For i = 7 the byte is 259 % 251 + 1 = 9.
  for (int i = 0; i < 1000; ++i) text.push_back(static_cast<char>(i * 37 % 251 + 1));
  const std::string password = "sunny_meadowlark";
  EXPECT_EQ(CryptoBase::encrypt(text, password), plain_rc4::hex(text, password));
  EXPECT_EQ(CryptoBase::decrypt(*CryptoBase::encrypt(text, password), password), text);
}

TEST(CryptoBaseTest, HexReaderRefusesAnythingButUpperCasePairs) {
  struct Case {
    std::string text;
    bool ok;
    std::vector<std::uint8_t> bytes;
  };
  // "0x1F" and "12 4" have an even length, so only their characters can get them refused. Empty
  // text counts as a refusal, not as zero bytes.
  const Case cases[] = {
      {"00FF7A", true, {0x00, 0xFF, 0x7A}},
      {"", false, {}},
      {"A", false, {}},
      {"ABC", false, {}},
      {"ab", false, {}},
      {"aB", false, {}},
      {"0G", false, {}},
      {"0x1F", false, {}},
      {"12 4", false, {}},
  };
  for (const auto& c : cases) {
    auto got = CryptoBase::hexToByte(c.text);
    ASSERT_EQ(got.has_value(), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(*got, c.bytes);
    }
    // For the one valid text only the presence of a result is checked, since its bytes mean
    // nothing under this password.
    EXPECT_EQ(CryptoBase::decrypt(c.text, "any_password").has_value(), c.ok) << c.text;
  }
  EXPECT_EQ(CryptoBase::byteToHex(std::vector<std::uint8_t>{0xAB, 0x01}), "AB01");
  EXPECT_FALSE(CryptoBase::byteToHex(std::vector<std::uint8_t>{}));
}

TEST(CryptoBaseTest, EmptySourceOrPasswordGivesNone) {
  EXPECT_FALSE(CryptoBase::encrypt("", "lucky_dragonfly"));
  EXPECT_FALSE(CryptoBase::encrypt("abc", ""));
  // The hex is valid here, so the refusal can only come from the empty password.
  EXPECT_FALSE(CryptoBase::decrypt("ABCDEF", ""));
}
