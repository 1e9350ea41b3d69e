// The cash helpers: count-down and money texts, big numbers, the text buffer, addresses and query strings,
// and the picture cache's names and rules.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/cash/services/AsyncImageDownload.h"
#include "game/cash/services/CashAddress.h"
#include "game/cash/services/CommonHelper.h"
#include "game/cash/services/HttpHelper.h"
#include "game/cash/services/RedPacketLanguage.h"
#include "game/cash/services/StringFast.h"
#include "game/foundation/LocalizeUtil.h"
#include "tests/game/cash/CashTestSupport.h"

namespace cash_client_test {
namespace {

using game::CommonHelper;

// Checks the cash helpers by comparing fixed inputs with exact results, from time and money texts
// to addresses and picture files. Most cases call the helpers directly and need no engine; the
// picture cache cases use the client fixture for its data folder and HTTP queue. Text set for a
// case in the shared language table is reset at its end so that it does not reach other tests.
TEST(CashTimeTexts, CountDownsAndUnitTexts) {
  struct Case {
    long long seconds;
    int type;
    const char* clock;
    const char* units;
  };
  // Type 1 drops the seconds from the clock text, so 300 gives "05" and 3600 gives "01:00", which
  // is hours and minutes. The unit text drops them only from an hour up: 300 still reads "5min0s".
  // Days appear in the unit text alone; 90061 s is 25 hours on the clock but "1d1h" in units.
  const Case cases[] = {
      {59, 0, "00:59", "59s"},        {3599, 0, "59:59", "59min59s"}, {3600, 0, "01:00:00", "1h0min0s"},
      {45296, 0, "12:34:56", "12h34min56s"}, {3600, 1, "01:00", "1h0min"}, {300, 1, "05", "5min0s"},
      {61, 1, "01", "1min1s"},        {3661, 1, "01:01", "1h1min"},    {90061, 0, "25:01:01", "1d1h1min1s"},
      {123 * 3600, 0, "123:00:00", "5d3h0min0s"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommonHelper::ConvertToTime(c.seconds, c.type), c.clock) << c.seconds << "/" << c.type;
    EXPECT_EQ(CommonHelper::ParseTimeSeconds(c.seconds, c.type), c.units) << c.seconds << "/" << c.type;
  }
  EXPECT_EQ(CommonHelper::ConvertToTimeEx(59), "00:00:59");
}

TEST(CashBigNumbers, AddAndSubtractAcrossUnits) {
  // A unit step is a factor of 1000: 999 + 2 = 1001 of unit 1 becomes 1.001 of unit 2. AddValue
  // writes the result back into both variables.
  double v = 999;
  int u = 1;
  CommonHelper::AddValue(v, u, 2, 1);
  EXPECT_DOUBLE_EQ(v, 1.001);
  EXPECT_EQ(u, 2);
  auto a = CommonHelper::MinusValue(1, 2, 1, 1);
  EXPECT_NEAR(a.value, 999, 1e-9);
  EXPECT_EQ(a.unit, 1);
  // 5 of unit 1 less 1 of unit 2 would be 5 - 1000, and a negative result becomes 0 of unit 0.
  auto b = CommonHelper::MinusValue(5, 1, 1, 2);
  EXPECT_EQ(b.value, 0);
  EXPECT_EQ(b.unit, 0);
  auto c = CommonHelper::MinusValue(5, 8, 1, 1);
  EXPECT_EQ(c.value, 5) << "a subtrahend more than five units smaller is dropped";
  // Mind the argument order: this call holds with the smaller amount, 999 against 1000, in second
  // place, while IsSmaller holds with it in first place.
  EXPECT_TRUE(CommonHelper::IsEqualOrSmaller(1, 2, 999, 1));
  EXPECT_TRUE(CommonHelper::IsSmaller(999, 1, 1, 2));
  // 1000 / 3, given as a whole number.
  EXPECT_EQ(CommonHelper::GetTimesValue(1, 2, 3, 1), 333);
}

TEST(CashStringFast, BuildsTextsInOneBuffer) {
  // Room for 4 characters is less than the 7 appended, so the buffer has to grow without losing
  // what it holds.
  game::StringFast s(4);
  s.Append("ab").Append(-305).Append('x');
  EXPECT_EQ(s.ToString(), "ab-305x");
  EXPECT_GE(s.capacity(), 7u);
  s.Replace("-305", "9");
  EXPECT_EQ(s.ToString(), "ab9x");
  s.Clear();
  EXPECT_TRUE(s.IsEmpty());
  // IsModified remembers the value it was given, so asking changes the answer: the first 5 is new,
  // the second is not, and 6 is new again.
  EXPECT_TRUE(s.IsModified(5));
  EXPECT_FALSE(s.IsModified(5));
  EXPECT_TRUE(s.IsModified(6));
}

TEST(CashMoneyTexts, PointsUpToTenThousandAndThenInTenThousands) {
  // The unit sign comes from the language table, so it must be set before the texts are made. At
  // most two decimals are shown and trailing zeros are left out: 20000 gives 2, not 2.00.
  game::LocalizeUtil::SetContentByKey("wheel_quize_16", "万");
  EXPECT_EQ(game::RedPacketLanguage::GetMoneToTenThousand(9999), "9999");
  EXPECT_EQ(game::RedPacketLanguage::GetMoneToTenThousand(15000), "1.5万");
  EXPECT_EQ(game::RedPacketLanguage::GetMoneToTenThousand(20000), "2万");
  EXPECT_EQ(game::RedPacketLanguage::GetMoneToTenThousand(12345), "1.23万");
  game::LocalizeUtil::Reset();
}

TEST(CashAddresses, OnlyLoopbackMayBePlainHttp) {
  struct Case {
    const char* in;
    const char* out;  // "" for refused
  };
  // The whole host decides, not how it begins: a longer name starting with the loopback number is
  // still moved to https. Scheme and host come out in lower case, while port, path and query are
  // kept. A user part before the host, another scheme, a missing scheme or an empty host is
  // refused.
  const Case cases[] = {
      {"http://127.0.0.1:8750/usercenter/getserverlist.php", "http://127.0.0.1:8750/usercenter/getserverlist.php"},
      {"http://localhost/cash/", "http://localhost/cash/"},
      {"http://[::1]:80/x", "http://[::1]:80/x"},
      {"http://cash.example.com/cash/", "https://cash.example.com/cash/"},
      {"HTTP://Cash.Example.com:8443/a?b", "https://cash.example.com:8443/a?b"},
      {"https://cash.example.com/", "https://cash.example.com/"},
      {"http://127.0.0.1.evil.com/", "https://127.0.0.1.evil.com/"},
      {"http://127.0.0.1@evil.com/", ""},
      {"ftp://127.0.0.1/", ""},
      {"cash.example.com", ""},
      {"http://:80/", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(game::CashAddress::Secure(c.in).value_or(""), c.out) << c.in;
}

TEST(CashQueries, FieldsArePercentEscaped) {
  using game::HttpHelper;
  EXPECT_EQ(HttpHelper::CreateGetData("http://h/p", {{"x", std::string("1")}, {"y", std::string("z")}}),
            "http://h/p?x=1&y=z");
  // An address that already has a query is continued with "&"; with no fields at all, the "?" is
  // still added.
  EXPECT_EQ(HttpHelper::CreateGetData("http://h/p?a=b", {{"x", std::string("1")}}), "http://h/p?a=b&x=1");
  EXPECT_EQ(HttpHelper::CreateGetData("http://h/p", {}), "http://h/p?");
  EXPECT_EQ(HttpHelper::CreateGetData("http://h/p", {{"q", std::string("a&b=c d")}}), "http://h/p?q=a%26b%3Dc%20d");
}

class CashImageCacheTest : public CashClientFixture {};

TEST_F(CashImageCacheTest, FilesAreNamedByTheAddressesHash) {
  using game::AsyncImageDownload;
  // An address contains characters such as "/" that a file name cannot hold, so a key of fixed
  // length stands in for it.
  const auto a = AsyncImageDownload::CacheKey("https://example.com/a.png");
  EXPECT_EQ(a.size(), 64u);
  EXPECT_NE(a, AsyncImageDownload::CacheKey("https://example.com/b.png"));
  EXPECT_EQ(AsyncImageDownload::CacheKey(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(AsyncImageDownload::CacheFile("x").parent_path(), dataDir.path() / "ImageCache");
}

TEST_F(CashImageCacheTest, OnlyHttpsPicturesAreFetched) {
  auto* image = engine::GameObject::create("Head")->addComponent<engine::Image>();
  // A plain http picture is not moved to https as CashAddress does with addresses; no request is
  // queued for it. The cache folder exists even so.
  game::AsyncImageDownload::Instance()->SetAsyncImage("http://example.com/head.png", image);
  EXPECT_EQ(engine::HttpClient::current().pending(), 0u);
  EXPECT_TRUE(std::filesystem::is_directory(dataDir.path() / "ImageCache"));
}

}  // namespace
}  // namespace cash_client_test
