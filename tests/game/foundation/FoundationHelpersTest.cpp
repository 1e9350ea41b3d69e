/*
 * Covers foundation helpers: singletons, the read-only map view, vector and side arithmetic, time,
 * number and composite text formatting, web forms, clocks, routines and version numbers. Many
 * cases are tables of input and expected output, with extremes such as INT64_MIN, infinity and
 * oversized widths mixed in. Tests that need objects or resource files use FoundationTest, which
 * runs an engine on a fixture folder. Some tests change process-wide state, such as the time zone,
 * the test clock, the resource roots and the static settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/foundation/BuildNumber.h"
#include "game/foundation/ConfigJson.h"
#include "game/foundation/ConvertFormat.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/IntVector2.h"
#include "game/foundation/LocalDataString.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/ReadOnlyDictionary.h"
#include "game/foundation/StringFormat.h"
#include "game/foundation/Utils.h"
#include "support/EngineFixture.h"

using namespace game;

namespace {
struct DemoManager : MonoSingleton<DemoManager> {
  int value = 0;
};

class FoundationTest : public testing_support::EngineFixture {
 protected:
  // The fixture folder is the only root, so the config and build texts come from there and not
  // from the shipped content.
  std::vector<std::filesystem::path> assetRoots() const override {
    return {std::filesystem::path(SWEETMATCH_TEST_DIR) / "game/fixtures/foundation"};
  }
};
}  // namespace

TEST_F(FoundationTest, SingletonIsMadeOnFirstUseAndAPlacedOneTakesOver) {
  DemoManager* hidden = DemoManager::Instance();
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(DemoManager::Instance(), hidden);
  EXPECT_EQ(hidden->gameObject()->sceneId(), engine::kPersistentScene) << "lasts for the run";
  auto* placed = engine::GameObject::create("Placed")->addComponent<DemoManager>();
  EXPECT_EQ(DemoManager::Instance(), placed);
  // The hidden instance was never destroyed, so it is found again once the placed one is gone; the
  // frame lets the destroy take effect.
  world().destroy(placed->gameObject());
  frames(1);
  EXPECT_EQ(DemoManager::Instance(), hidden) << "a destroyed instance is replaced by the first live one";
}

TEST(ReadOnlyDictionaryTest, ReflectsTheMapAndRefusesChanges) {
  std::map<std::string, int> m{{"a", 1}};
  ReadOnlyDictionary<std::string, int> view(m);
  // Added after the view was made: the view refers to m and holds no copy, so m must outlive it.
  m["b"] = 2;
  EXPECT_EQ(view.Count(), 2u);
  EXPECT_EQ(view["b"], 2);
  for (auto change : std::vector<std::function<void()>>{[&] { view.Add("c", 3); }, [&] { view.Remove("a"); },
                                                        [&] { view.Clear(); }, [&] { view.Set("a", 9); }}) {
    // A change that throws nothing falls through to ADD_FAILURE, and an unrelated exception type
    // escapes the handler, so both fail the test.
    try {
      change();
      ADD_FAILURE() << "a change went through";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "This dictionary is read-only");
    }
  }
  EXPECT_EQ(m, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST(IntVector2Test, FloatVectorsAreTruncatedTowardZero) {
  // The vector is truncated before the sum: 4 + -1.9 becomes 4 - 1 = 3, while truncating 2.1 would
  // give 2 and rounding -1.9 down would also give 2.
  EXPECT_EQ(IntVector2(3, 4) + engine::Vec2(1.9f, -1.9f), IntVector2(4, 3));
  EXPECT_EQ(IntVector2(3, 4) - engine::Vec2(1.9f, -1.9f), IntVector2(2, 5));
  EXPECT_EQ(IntVector2(3, 4) * 2, IntVector2(6, 8));
}

TEST(UtilsTest, SideTables) {
  struct Case {
    Side s, mirror;
    int dx, dy;
    Side h, v;
    bool diagonal;
  };
  // y grows upwards. A mirror has both offsets negated, a diagonal is a side with both a
  // horizontal and a vertical part, and Null maps to Null with no offset.
  const Case cases[] = {
      {Side::Null, Side::Null, 0, 0, Side::Null, Side::Null, false},
      {Side::Top, Side::Bottom, 0, 1, Side::Null, Side::Top, false},
      {Side::Bottom, Side::Top, 0, -1, Side::Null, Side::Bottom, false},
      {Side::Right, Side::Left, 1, 0, Side::Right, Side::Null, false},
      {Side::Left, Side::Right, -1, 0, Side::Left, Side::Null, false},
      {Side::TopRight, Side::BottomLeft, 1, 1, Side::Right, Side::Top, true},
      {Side::TopLeft, Side::BottomRight, -1, 1, Side::Left, Side::Top, true},
      {Side::BottomRight, Side::TopLeft, 1, -1, Side::Right, Side::Bottom, true},
      {Side::BottomLeft, Side::TopRight, -1, -1, Side::Left, Side::Bottom, true},
  };
  for (auto& c : cases) {
    int s = static_cast<int>(c.s);
    EXPECT_EQ(Utils::MirrorSide(c.s), c.mirror) << s;
    EXPECT_EQ(Utils::SideOffsetX(c.s), c.dx) << s;
    EXPECT_EQ(Utils::SideOffsetY(c.s), c.dy) << s;
    EXPECT_EQ(Utils::SideHorizontal(c.s), c.h) << s;
    EXPECT_EQ(Utils::SideVertical(c.s), c.v) << s;
    EXPECT_EQ(Utils::IsDiagonalSide(c.s), c.diagonal) << s;
  }
  EXPECT_EQ(Utils::straightSides[0], Side::Top);
  EXPECT_EQ(Utils::allSides[4], Side::TopLeft);
}

TEST(UtilsTest, FormatsTimesNumbersAndTexts) {
  struct TimeCase {
    int64_t seconds;
    const char* text;
  };
  // Hours appear from 3600 s and days from 86400 s. 90061 is 86400 + 3600 + 60 + 1, hence one day
  // and a one in each other field.
  for (auto c : {TimeCase{59, "00:59"}, TimeCase{3599, "59:59"}, TimeCase{3600, "01:00:00"},
                 TimeCase{86399, "23:59:59"}, TimeCase{90061, "1d:01:01:01"},
                 // A time already past shows as none left.
                 TimeCase{-3, "00:00"}, TimeCase{-65, "00:00"}, TimeCase{INT64_MIN, "00:00"}})
    EXPECT_EQ(Utils::GetTimeFormat(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(Utils::GetCurrencyNumberString(int64_t{12345}), "12,345");
  EXPECT_EQ(Utils::GetCurrencyNumberString(int64_t{-1234567}), "-1,234,567");
  // Rounding comes before grouping, so the carry to 1000 gets its comma.
  EXPECT_EQ(Utils::GetCurrencyNumberString(999.5), "1,000");
  // The positive value of INT64_MIN does not fit in int64_t, so negating it before printing would
  // overflow.
  EXPECT_EQ(Utils::GetCurrencyNumberString(INT64_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(Utils::GetCurrencyNumberString(1e19), "10,000,000,000,000,000,000") << "beyond 64 bits every digit shows";
  EXPECT_EQ(Utils::GetCurrencyNumberString(-1e19), "-10,000,000,000,000,000,000");
  EXPECT_EQ(Utils::GetCurrencyNumberString(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(Utils::GetCurrencyNumberString(std::nan("")), "0");
  EXPECT_EQ(Utils::StringReplaceAt("abc", 1, 'x'), "axc");
  EXPECT_EQ(Utils::StringReplaceAt("abc", 3, 'x'), "abc");
  EXPECT_EQ(Utils::GetRescueGingerManSize(3, 6), RescueGingerManSize::Size3x6);
  EXPECT_EQ(Utils::GetRescueGingerManSize(5, 5), RescueGingerManSize::Null);
  EXPECT_EQ(Utils::GetRescueGingerManSizeWidth(RescueGingerManSize::Size8x4), 8);
  EXPECT_EQ(Utils::GetRescueGingerManSizeHeight(static_cast<RescueGingerManSize>(12)), 0);
}

TEST(UtilsTest, JsonToWebFormSkipsNullsAndMarksAnEmptyForm) {
  // An object with no entries still gives a form of one marker part instead of an empty one.
  auto empty = Utils::JsonToWebForm("{}");
  ASSERT_EQ(empty.parts().size(), 1u);
  EXPECT_EQ(empty.parts()[0].name, "this post is null");
  EXPECT_EQ(empty.parts()[0].value, "0");
  auto form = Utils::JsonToWebForm(R"({"a":"x","b":3,"c":null,"d":true})");
  EXPECT_EQ(form.urlEncoded(), "a=x&b=3&d=true");
  EXPECT_THROW(Utils::JsonToDict("[1]"), nlohmann::json::exception);
}

TEST(UtilsTest, TimeStampsAreUtcSecondsIn64Bits) {
  DateTime t = DateTime::FromFields(2040, 1, 2, 3, 4, 5, DateTime::Kind::Utc);
  // The largest signed 32-bit value is 2147483647, reached in January 2038.
  EXPECT_EQ(Utils::ConvertToTimestamp(t), 2209086245LL) << "past 2038 without overflow";
  EXPECT_EQ(Utils::UnixTimeStampToDateTime(2209086245.0), t);
  EXPECT_EQ(Utils::ConvertToTimestampDouble(t), 2209086245.0);
}

TEST(ConvertFormatTest, RemainTimeReadsTheEndAsUtcWhateverTheDeviceZone) {
  const char* oldZone = std::getenv("TZ");
  // Copied at once, because the setenv below may invalidate the pointer from getenv.
  std::string savedZone = oldZone ? oldZone : "";
  setenv("TZ", "CST-8", 1);  // eight hours east of UTC
  // The C library takes up the changed TZ when tzset is called.
  tzset();
  DateTime::SetClockForTests(DateTime::FromFields(2026, 12, 26, 9, 0, 0, DateTime::Kind::Utc).UnixMilliseconds());
  // The clock stands at 09:00 UTC and the end at 10:00, so 3600 s remain. Read in the device zone
  // the end would be 02:00 UTC, already past.
  double remain = ConvertFormat::GetRemainTime("2026-12-01 00:00:00", "2026-12-26 10:00:00");
  double broken = ConvertFormat::GetRemainTime("not a date", "2026-12-26 10:00:00");
  // Clock and zone are put back before the checks, since both are process-wide and would leak into
  // later tests.
  DateTime::SetClockForTests(std::nullopt);
  // An unset TZ is not the same as an empty one, so it is removed again when there was none.
  if (oldZone)
    setenv("TZ", savedZone.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
  EXPECT_EQ(remain, 3600.0);
  EXPECT_EQ(broken, 0.0);
}

TEST_F(FoundationTest, WaitForRestartsItsCountWhenTheConditionBreaks) {
  struct Host : engine::Component {};
  auto* host = engine::GameObject::create("Host")->addComponent<Host>();
  // condition per frame: true, true, false, true, true, true ...
  std::vector<bool> pattern = {true, true, false, true, true, true, true, true, true};
  size_t calls = 0;
  // Checks past the end of the pattern repeat its last entry, so the condition stays true from
  // then on.
  auto handle = host->startRoutine(
      Utils::WaitFor([&] { return pattern[std::min(calls++, pattern.size() - 1)]; }, 0.05f));
  int frame = 0;
  while (!handle.done() && frame < 20) {
    engine->frame();
    ++frame;
  }
  // Held from the 4th check: 0.02, 0.04, 0.06 > 0.05 ends on the frame after the third true.
  EXPECT_EQ(frame, 6);

  calls = 0;
  pattern = {true};
  auto zero = host->startRoutine(Utils::WaitFor([&] { return true; }, 0));
  EXPECT_FALSE(zero.done());
  engine->frame();
  EXPECT_TRUE(zero.done()) << "delay 0 ends one frame after the condition first holds";
}

TEST(ConfigJsonTest, VersionNumbersComeFromThreeParts) {
  struct Case {
    const char* version;
    int number;
    const char* content;
    int code;
  };
  // The number is major * 100000 + minor * 100 + patch: 2.10.7 gives 200000 + 1000 + 7 = 201007.
  // The code keeps the major part alone. 21475 would give 2147500000, above the int limit of
  // 2147483647, so it reads as 0 and leaves 100 + 2 = 102.
  const Case cases[] = {{"1.2.3", 100203, "1.2", 100000},
                        {"2.10.7", 201007, "2.10", 200000},
                        {"3.1", 300100, "3.1", 300000},
                        {"4", 400000, "4.0", 400000},
                        {"x.5.y", 500, "0.5", 0},
                        // Parts that would overflow the number read as 0, like unreadable ones.
                        {"21475.1.2", 102, "0.1", 0},
                        {"2147483647.0.0", 0, "0.0", 0},
                        {"1.2147483647.3", 100003, "1.0", 100000},
                        {"-1.2.3", 203, "0.2", 0},
                        {"21000.99999.99999", 2110099899, "21000.99999", 2100000000}};
  for (auto& c : cases) {
    ConfigJson j;
    j.AppVersion = c.version;
    j.DeriveFromVersion();
    EXPECT_EQ(j.AppVersionNumber, c.number) << c.version;
    EXPECT_EQ(j.AppContentVersion, c.content) << c.version;
    EXPECT_EQ(j.AppVersionCode, c.code) << c.version;
  }
}

TEST_F(FoundationTest, ConfigAndBuildTextsAreReadFromResources) {
  // ConfigData is static, so it is cleared first; 201007 then has to come from the file just
  // loaded.
  GlobalSetting::ConfigData = ConfigJson{};
  GlobalSetting::LoadConfigData();
  EXPECT_EQ(GlobalSetting::ConfigData.AppVersionNumber, 201007);
  BuildNumber::ResetForTests();
  EXPECT_EQ(BuildNumber::GetSVNRevision(), "1234");
  EXPECT_EQ(BuildNumber::GetJenkinsBuildVersion(), "") << "missing text stays empty";
  // With no roots the text cannot be found, and the values loaded above must survive.
  engine::Resources::setRoots({});
  GlobalSetting::LoadConfigData();
  EXPECT_EQ(GlobalSetting::ConfigData.AppVersionNumber, 201007) << "a missing text changes nothing";
}

TEST(LocalDataStringTest, KeysByIndex) {
  EXPECT_EQ(LocalDataString::GetString(StringIndex::OCCTokenCount), "OCC_TokenCount");
  EXPECT_EQ(LocalDataString::GetString(StringIndex::IsDecreasingLife), "IsDecreasingLife");
  EXPECT_EQ(LocalDataString::GetString(StringIndex::LastResetQuestCountTime), "LastResetQuestCountTime");
  EXPECT_EQ(LocalDataString::dicString().Count(), 27u);
}

TEST(StringFormatTest, CompositeFormats) {
  struct Case {
    std::string pattern;
    std::vector<StringFormat::Arg> args;
    std::string out;
  };
  // 1.005 is stored slightly below its decimal value and gives 1.00, while -0.25 is exact and
  // rounds away from zero to -0.3. A positive width aligns right, a negative one left, and it
  // counts characters: two characters in six bytes get one space of padding. Zero padding counts
  // digits without the sign. An argument that is not there leaves nothing.
  const Case cases[] = {
      {"{0} coins left", {int64_t{5}}, "5 coins left"},
      {"{0:000}", {int64_t{7}}, "007"},
      {"{0:F2}", {1.005}, "1.00"},
      {"{0:0.00}", {3.14159}, "3.14"},
      {"{0:0.##}", {2.5}, "2.5"},
      {"{0:#,0}", {int64_t{1234567}}, "1,234,567"},
      {"{0:N0}", {1234.6}, "1,235"},
      {"{0:D2}", {int64_t{5}}, "05"},
      {"{1}-{0}", {std::string("a"), std::string("b")}, "b-a"},
      {"missing {1}!", {int64_t{1}}, "missing !"},
      {"{{literal}}", {}, "{literal}"},
      {"{0}", {0.25}, "0.25"},
      {"[{0,5}]", {int64_t{42}}, "[   42]"},
      {"[{0,-5}]", {std::string("ab")}, "[ab   ]"},
      {"[{0, 6:D2}]", {int64_t{-5}}, "[   -05]"},
      {"[{0,3}]", {std::string("\xE9\x87\x91\xE5\xB8\x81")}, "[ \xE9\x87\x91\xE5\xB8\x81]"},
      {"{0:D2}", {int64_t{-5}}, "-05"},
      {"{0:000}", {int64_t{-7}}, "-007"},
      // Widths from a broken text are left out, not allocated.
      {"[{0,-9223372036854775808}]", {int64_t{5}}, "[]"},
      {"[{0,9223372036854775807}]", {int64_t{5}}, "[]"},
      // Values beyond 64 bits show every digit; what is no number shows its name.
      {"{0:N2}", {1e300}, Utils::GetCurrencyNumberString(1e300) + ".00"},
      {"{0:#,0}", {1e19}, "10,000,000,000,000,000,000"},
      {"{0:N0}", {int64_t{INT64_MIN}}, "-9,223,372,036,854,775,808"},
      {"{0:N0}", {-1e19}, "-10,000,000,000,000,000,000"},
      {"{0:000}", {1e20}, "100000000000000000000"},
      {"{0:D3}", {-1e19}, "-10000000000000000000"},
      {"{0:N2}", {std::numeric_limits<double>::infinity()}, "Infinity"},
      {"{0:F2}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
      {"{0:D2}", {std::nan("")}, "NaN"},
      {"{0}", {std::nan("")}, "NaN"},
      {"{0:N2}", {-0.004}, "0.00"},
      {"{0:N1}", {-0.25}, "-0.3"},
  };
  for (auto& c : cases) EXPECT_EQ(StringFormat::FormatList(c.pattern, c.args), c.out) << c.pattern;
  EXPECT_EQ(StringFormat::FormatList("{0:D2000000000}", {int64_t{5}}).size(), 1000u) << "zero padding is capped";
  // Decimals are capped as widths are: 99 of them at most.
  for (const char* pattern : {"{0:F999999999}", "{0:N400}", "{0:F99999999999999999999}"}) {
    const std::string out = StringFormat::FormatList(pattern, {12.5});
    // Two digits, the point and 99 decimals make 102 characters.
    EXPECT_EQ(out.size(), 2 + 1 + 99u) << pattern;
    EXPECT_EQ(out.substr(0, 5), "12.50") << pattern;
  }
  // The custom pattern obeys the same limit: "1." and 99 decimals.
  EXPECT_EQ(StringFormat::FormatList("{0:0." + std::string(500, '0') + "}", {1.5}).size(), 2 + 99u);
  // A float shows as its own short text, as a float value's text does.
  EXPECT_EQ(StringFormat::Format("{0} yuan", 0.1f), "0.1 yuan");
}
