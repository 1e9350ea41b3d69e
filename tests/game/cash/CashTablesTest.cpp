// The cash layer's own tables: the key-value tables under "Config/", the built-in red-packet and value/unit
// tables, and the weighted reward tables with their two ways of drawing a row.
#include <gtest/gtest.h>

#include <map>

#include "game/cash/services/NGlobalKeyValue.h"
#include "game/cash/services/RandomMgr.h"
#include "game/cash/services/RedPacketConfig.h"
#include "tests/game/cash/CashTestSupport.h"

namespace cash_client_test {
namespace {

using game::NGlobalKeyValue;
using game::RandomMgr;
using game::RandomType;
using game::RewardType;

using CashTablesTest = CashClientFixture;

// The fixture resets the tables before this test, so the count of 1 covers both reads: the second
// is answered without parsing again.
TEST_F(CashTablesTest, AKeyValueTableIsParsedOnceAndReadInDocumentOrder) {
  auto first = NGlobalKeyValue::GetXmlData("UnitInfoList");
  auto second = NGlobalKeyValue::GetXmlData("UnitInfoList");
  EXPECT_EQ(NGlobalKeyValue::ParsedCount(), 1u);
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first[2].at("name"), "M");
  // An unknown table name gives an empty list, so a caller can loop over the result without
  // checking for failure.
  EXPECT_TRUE(NGlobalKeyValue::GetXmlData("NoSuchTable").empty());
}

TEST_F(CashTablesTest, TypedReadersFallBackToTheirDefault) {
  const NGlobalKeyValue::Record r = {{"n", "12"}, {"f", "1.5"}, {"word", "abc"}, {"empty", ""}};
  EXPECT_EQ(NGlobalKeyValue::GetIntDataByKey(r, "n", 7), 12);
  // The whole text has to be an integer: "1.5" gives the default 7 and is not cut to 1.
  EXPECT_EQ(NGlobalKeyValue::GetIntDataByKey(r, "f", 7), 7);
  EXPECT_EQ(NGlobalKeyValue::GetIntDataByKey(r, "missing", 7), 7);
  EXPECT_FLOAT_EQ(NGlobalKeyValue::GetFloatDataByKey(r, "f", 0), 1.5f);
  EXPECT_FLOAT_EQ(NGlobalKeyValue::GetFloatDataByKey(r, "word", 3), 3.0f);
  EXPECT_DOUBLE_EQ(NGlobalKeyValue::GetDoubleDataByKey(r, "empty", 2), 2.0);
}

TEST_F(CashTablesTest, BuiltInTables) {
  using game::RedPacketConfig;
  ASSERT_NE(RedPacketConfig::GetRPItemDataXmlDataById(2), nullptr);
  EXPECT_EQ(RedPacketConfig::GetRPItemDataXmlDataById(2)->AP, 300000);
  // The two built-in tables treat an id past the end differently: here it gives null, while the
  // item table below falls back to its last row.
  EXPECT_EQ(RedPacketConfig::GetRPItemDataXmlDataById(4), nullptr);
  EXPECT_EQ(RedPacketConfig::GetItemDataXmlDataCount(), 11);
  const auto* past = RedPacketConfig::GetItemDataXmlDataById(12);
  ASSERT_NE(past, nullptr);
  EXPECT_EQ(past->ID, 11) << "an id past the end gives the last item";
  EXPECT_EQ(past->Number, 20);
  EXPECT_EQ(past->Units, 8);
  // The fallback works at the upper end only; an id below the first gives null.
  EXPECT_EQ(RedPacketConfig::GetItemDataXmlDataById(0), nullptr);
}

TEST_F(CashTablesTest, FirstRowOfAKindAndTheBandsOfADraw) {
  const auto* ad = RandomMgr::GetRandomSelectType(RandomType::ShakeOneShake, RewardType::Advertisement, false);
  ASSERT_NE(ad, nullptr);
  // With the last argument false nothing is drawn: the first row of that kind in table order comes
  // back, as a pointer into the table itself, so addresses can be compared.
  EXPECT_EQ(ad, &RandomMgr::shakeOneShakeRates[6]);
  const auto* score = RandomMgr::GetRandomSelectType(RandomType::ShakeOneShake, RewardType::RedpackScore, false);
  EXPECT_FLOAT_EQ(score->rewardMulti, 0.2f);
  std::vector<const game::RangeConfig*> rows;
  for (const auto& r : RandomMgr::shakeOneShakeRates) rows.push_back(&r);
  // A band includes its upper bound. The first row ends at 0.25, so a draw of exactly 0.25 is
  // still its own and the slightly larger draw below goes to the next row. A draw beyond the last
  // band finds nothing.
  EXPECT_EQ(RandomMgr::PickByWeight(rows, 0.25f), rows[0]) << "the first band whose bounds hold the draw";
  EXPECT_EQ(RandomMgr::PickByWeight(rows, 0.2500001f), rows[1]);
  EXPECT_EQ(RandomMgr::PickByWeight(rows, 1.0f), rows[6]);
  EXPECT_EQ(RandomMgr::PickByWeight(rows, 1.5f), nullptr);
}

// Over many draws each row comes up as often as its weight says.
TEST_F(CashTablesTest, WeightedDrawsFollowTheWeights) {
  // With 40000 draws the standard deviation of a share is at most 0.5 / 200 = 0.0025, so the
  // tolerances of 0.015 and 0.01 leave at least four deviations for chance.
  const int n = 40000;
  std::map<float, int> byAmount;
  for (int i = 0; i < n; ++i)
    ++byAmount[RandomMgr::GetRandomSelectType(RandomType::ShakeOneShake, RewardType::Coin, true)->rewardMulti];
  // Only the coin rows take part, so their weights 0.25, 0.15 and 0.08 are shared out over their
  // sum 0.48: about 0.52, 0.31 and 0.17.
  EXPECT_NEAR(byAmount[1000] / double(n), 0.25 / 0.48, 0.015);
  EXPECT_NEAR(byAmount[3000] / double(n), 0.15 / 0.48, 0.015);
  EXPECT_NEAR(byAmount[5000] / double(n), 0.08 / 0.48, 0.015);

  std::map<const game::RangeConfig*, int> byRow;
  for (int i = 0; i < n; ++i) ++byRow[RandomMgr::GetRandomConfigByType(RandomType::FlyBox)];
  EXPECT_EQ(byRow.count(nullptr), 0u) << "every draw finds a row";
  // This draw covers the whole table, so the rates serve as shares without dividing by a sum. A
  // row that was never drawn is inserted here with a count of 0 and fails unless its rate is tiny.
  for (const auto& row : RandomMgr::flyBoxRates) EXPECT_NEAR(byRow[&row] / double(n), row.rate, 0.01);
}

}  // namespace
}  // namespace cash_client_test
