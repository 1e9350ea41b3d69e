// The table texts shipped in assets/table: every option, item and game text the game reads is there.
#include <gtest/gtest.h>

#include <set>

#include "DataTableTestSupport.h"
#include "game/gamedata/LocalDataManager.h"
#include "game/gamedata/ServerSettings.h"

using namespace game;

namespace {

class ShippedTablesTest : public data_test::DataTableFixture {
 protected:
  // The tables are read straight from the source assets, so these tests check the real texts and
  // not fixture data.
  std::vector<std::filesystem::path> assetRoots() const override { return {SWEETMATCH_SOURCE_ASSETS}; }

  std::map<std::string, std::string> LoadTexts(engine::SystemLanguage language) {
    // The language has to be set before the load, because the load picks the texts by it.
    engine::Device::setLanguageOverride(language);
    Tables().LoadLangTableFromLocalFile();
    std::map<std::string, std::string> texts;
    // The texts are fetched through GetLangValue, so they are compared as the game receives them.
    // The result is a copy that survives loading the next language.
    for (const auto& [key, record] : Tables().m_dicTableLang) texts[key] = Tables().GetLangValue(key);
    return texts;
  }
};

// Game texts the game asks for by key.
const char* const kTextKeys[] = {"Popup_LevelInfo_CollectMode",
                                 "Popup_LevelInfo_CollectMakeSpecial",
                                 "Popup_LevelInfo_BringDownMode",
                                 "Popup_LevelInfo_BrisellaMode",
                                 "Popup_LevelInfo_WitchDefeatMode",
                                 "Popup_LevelInfo_GingerRescueMode",
                                 "Popup_LevelInfo_JellyMode",
                                 "Popup_LevelInfo_DiggingMode",
                                 "Popup_ResoureceDown_Des1",
                                 "Popup_ResoureceDown_Des2",
                                 "EPISODE_NAME_1"};

}  // namespace

TEST_F(ShippedTablesTest, OptionsHoldEverySettingTheGameReads) {
  Tables().LoadTableSpecOption();
  const char* const keys[] = {"MAX_LEVEL",
                              "SESSION_TIME_MINUTE",
                              "CP_ENABLE",
                              "Interstitial_GameClear_Count",
                              "LOCAL_PUSH_ENABLE_INDEX",
                              "RESOURCE_HOST_M",
                              "DailyBonusCoinMin",
                              "DailyBonusCoinMax",
                              "DailyBonusHammerMin",
                              "DailyBonusHammerMax",
                              "DailyBonusCandyPackMin",
                              "DailyBonusCandyPackMax",
                              "DailyBonusPriorityCoin",
                              "DailyBonusPriorityHammer",
                              "DailyBonusPriorityCandyPack"};
  // The presence of the key is checked, not its value, because a default in the code could hide a
  // key that is missing from the table.
  for (const char* key : keys) EXPECT_EQ(Tables().m_dicTableOption.count(key), 1u) << key;

  EXPECT_EQ(ServerDataTable::MAX_LEVEL, 100);
  EXPECT_EQ(Tables().SessionTimeMinute, 10);
  // Each page opens on a level of its own, and the pages come in the order their levels are played (a
  // later page may wait for its level to ship). A slot without its key opens nothing.
  int previous = 0;
  for (int i = 0; i < ServerDataTable::TutorialCount; ++i) {
    const int level = Tables().TutorialOpenLevel[static_cast<size_t>(i)];
    // Keys count from 1 and slots from 0, so slot 0 belongs to TUTORIAL_LV_1.
    if (!Tables().m_dicTableOption.count("TUTORIAL_LV_" + std::to_string(i + 1))) {
      EXPECT_EQ(level, 0) << "slot " << i;
      continue;
    }
    // Two pages on the same level fail as well, since the level has to be strictly greater. As
    // previous starts at 0, the first page must open at level 1 or later.
    EXPECT_GT(level, previous) << "slot " << i;
    previous = level;
  }
  // The first eight pages must open on a level that is already shipped; only the pages after them
  // may lie beyond MAX_LEVEL.
  for (int i = 0; i < 8; ++i) EXPECT_LE(Tables().TutorialOpenLevel[static_cast<size_t>(i)], ServerDataTable::MAX_LEVEL) << i;
  for (int i = 1; i <= ServerDataTable::TutorialCount; ++i) EXPECT_EQ(Tables().m_dicTableOption.count("TUTORIAL_LV_" + std::to_string(i)), 1u) << i;

  const LiteDailyBonusTable& bonus = Tables().dailyBonusTable;
  EXPECT_GT(bonus.coinValueMin, 0);
  EXPECT_LE(bonus.coinValueMin, bonus.coinValueMax);
  EXPECT_LE(bonus.boosterHammerValueMin, bonus.boosterHammerValueMax);
  EXPECT_LE(bonus.boosterCandyPackValueMin, bonus.boosterCandyPackValueMax);
  // A single priority may be 0, but not all three, or no reward would have any weight.
  EXPECT_GT(bonus.priorityCoin + bonus.prioriyBoosterHammer + bonus.priorityBoosterCandyPack, 0);
}

TEST_F(ShippedTablesTest, ShopsHoldTheMovePackAndEveryBoostersPacks) {
  Tables().LoadTableFromLocalFile();
  EXPECT_EQ(Tables().m_dicTableCoin.Count(), 5u);
  for (const auto& [lid, coin] : Tables().m_dicTableCoin) {
    EXPECT_GT(coin.coin, 0) << lid;
    EXPECT_GT(coin.price, 0.0f) << lid;
  }
  // The row has to exist before the next line uses at(), which would otherwise end the test with
  // an exception instead of a clear failure.
  ASSERT_EQ(Tables().m_dicTableItemShop.count(6), 1u);
  EXPECT_EQ(Tables().m_dicTableItemShop.at(6).normal_cnt, 5);
  for (int booster : {7, 8, 17, 18}) {
    EXPECT_EQ(Tables().m_dicTableItemShop.count(booster), 1u) << booster;
    // The player data lists only the ids of a booster's packs; the rows themselves are in the item
    // shop table. Both sides have to agree: each listed id needs a row, and the iid_seq of that
    // row has to name the booster.
    const auto& packs = PlayerDataManager::Instance()->dicBoosterItemList.at(booster);
    // The loop below would pass silently over an empty list, so a booster without packs has to be
    // caught here.
    EXPECT_FALSE(packs.empty()) << booster;
    for (int iid : packs) {
      const PacketDataSpecItemData& pack = Tables().m_dicTableItemShop.at(iid);
      EXPECT_EQ(pack.iid_seq, booster);
      EXPECT_GT(pack.normal_price, 0) << iid;
      EXPECT_GT(pack.normal_cnt, 0) << iid;
    }
  }
}

TEST_F(ShippedTablesTest, EnglishAndChineseTextsHaveTheSameKeysAndRealTexts) {
  const auto english = LoadTexts(engine::SystemLanguage::English);
  const auto chinese = LoadTexts(engine::SystemLanguage::ChineseSimplified);
  for (const char* key : kTextKeys) {
    // A missing key stops the test here, before the at() calls below can throw.
    ASSERT_EQ(english.count(key), 1u) << key;
    ASSERT_EQ(chinese.count(key), 1u) << key;
    EXPECT_FALSE(english.at(key).empty()) << key;
    // Equal texts in both languages point to one that was never translated.
    EXPECT_NE(english.at(key), chinese.at(key)) << key;
    // The pattern is a backslash followed by the letter n. A line break has to arrive as a real
    // one, or the player would see those two characters.
    EXPECT_EQ(english.at(key).find("\\n"), std::string::npos) << key;
  }
  std::set<std::string> englishKeys, chineseKeys;
  for (const auto& [k, v] : english) englishKeys.insert(k);
  for (const auto& [k, v] : chinese) chineseKeys.insert(k);
  // This covers all keys in the tables, not only those listed above, and fails for an extra key on
  // either side.
  EXPECT_EQ(englishKeys, chineseKeys);
}

TEST_F(ShippedTablesTest, TableVersionAndServerSettingsRead) {
  auto version = LocalDataManager::GetTableVersion();
  // Both the version object and the list inside it can be absent, so both are checked before the
  // loop dereferences them.
  ASSERT_TRUE(version && version->m_DATA_VERSION);
  std::set<std::string> names;
  for (const auto& v : *version->m_DATA_VERSION) names.insert(v.table_name);
  // Comparing sets ignores the order of the entries, but a missing or an additional table name
  // fails.
  EXPECT_EQ(names, (std::set<std::string>{"coin", "item", "option", "game", "map"}));

  const ServerSettings settings = ServerSettings::Load();
  EXPECT_EQ(settings.GameServerURL.back(), '/');
  for (const auto& url : settings.ContentServerURLs) EXPECT_EQ(url.back(), '/');
  EXPECT_FALSE(settings.FaqCsUrl.empty());
  // The tables carry their own copy of this address, which has to match the settings that were
  // just loaded.
  EXPECT_EQ(Tables().faqCsUrl, settings.FaqCsUrl);
  EXPECT_TRUE(settings.ServerProtocolKey.empty());  // a pass phrase is never shipped
}
