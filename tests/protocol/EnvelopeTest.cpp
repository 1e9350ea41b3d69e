/*
 * Checks the request envelope: common fields plus a request's own are written as JSON, enciphered
 * to hex and sent as the data form field. Sealing is compared with plain_rc4 over hand-written
 * JSON, so field order and escaping must match to the byte. Opening goes the other way and names
 * the step that failed.
 */
#include <gtest/gtest.h>

#include "protocol/CryptoBase.h"
#include "protocol/Envelope.h"
#include "protocol/PlainRc4.h"

using protocol::Envelope;

namespace {
const std::string kPassword = "apple_blossomed";
}

TEST(EnvelopeTest, KnownEventEnvelopeMatchesAnIndependentVector) {
  // A missing sid is still written, as null, in third place. The fields added below follow in the
  // order of their assignment.
  Envelope::Fields f = Envelope::common("com.qorvex.sweetmatch", "dev-1", std::nullopt);
  f["targetType"] = 100;
  f["targetId"] = 2002;
  f["targetExtra"] = 0;
  f["finishCount"] = 1;
  const std::string json = R"({"appId":"com.qorvex.sweetmatch","deviceId":"dev-1","sid":null,)"
                           R"("targetType":100,"targetId":2002,"targetExtra":0,"finishCount":1})";
  EXPECT_EQ(Envelope::seal(f, kPassword), plain_rc4::hex(json, kPassword));
  EXPECT_EQ(Envelope::formBody("AB12"), "data=AB12");
}

TEST(EnvelopeTest, SidAndNonAsciiTextsGoOutAsEscapedAscii) {
  Envelope::Fields f = Envelope::common("app", "dev", std::string("5f3a"));
  f["nickname"] = "\xE5\xB0\x8F\xE6\x98\x8E";  // 小明
  const std::string json = R"({"appId":"app","deviceId":"dev","sid":"5f3a","nickname":"\u5c0f\u660e"})";
  EXPECT_EQ(Envelope::seal(f, kPassword), plain_rc4::hex(json, kPassword));
}

TEST(EnvelopeTest, OpenRefusesWhatIsNotAnEncipheredObject) {
  struct Case {
    std::string name, hex, password;
    Envelope::OpenError error;
  };
  const auto object = *protocol::CryptoBase::encrypt(R"({"appId":"a"})", kPassword);
  std::string lower = object;
  // std::tolower is undefined for negative values, hence the cast to unsigned char first.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // RC4 carries no integrity check, so a wrong password still yields bytes and is noticed only
  // when they fail to parse: NotJson, not an error of its own. "[1,2]" parses, and so gets as far
  // as NotObject.
  const Case cases[] = {
      {"object", object, kPassword, Envelope::OpenError::None},
      {"lower-case hex", lower, kPassword, Envelope::OpenError::BadHex},
      {"odd length", object.substr(1), kPassword, Envelope::OpenError::BadHex},
      {"empty", "", kPassword, Envelope::OpenError::BadHex},
      {"wrong password", object, "wrong_passwords", Envelope::OpenError::NotJson},
      {"not json", *protocol::CryptoBase::encrypt("hello", kPassword), kPassword, Envelope::OpenError::NotJson},
      {"a list", *protocol::CryptoBase::encrypt("[1,2]", kPassword), kPassword, Envelope::OpenError::NotObject},
  };
  for (const auto& c : cases) {
    auto opened = Envelope::open(c.hex, c.password);
    EXPECT_EQ(opened.error, c.error) << c.name;
    if (opened.ok()) {
      EXPECT_EQ(opened.fields.value("appId", ""), "a");
    }
  }
}
