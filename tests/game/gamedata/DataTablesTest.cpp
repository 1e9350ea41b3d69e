// The data tables: options, shops, game texts, level tables and the saved copies of downloaded tables.
#include <gtest/gtest.h>

#include "DataTableTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/vantorra/DataEncryption.h"
#include "game/gamedata/LocalDataManager.h"
#include "support/LogCapture.h"

using namespace game;
using data_test::DataTableFixture;
using testing_support::LogCapture;

namespace {

// Builds the text of an option table. It is an array of records and not one object, so the order
// of the pairs and repeated keys survive, which the first-record-wins tests need.
std::string Options(const std::vector<std::pair<std::string, std::string>>& pairs) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& [k, v] : pairs) out.push_back({{"option_id", k}, {"option_value", v}});
  return out.dump();
}

std::string Texts(const std::vector<std::pair<std::string, std::string>>& pairs) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& [k, v] : pairs) out.push_back({{"lang_key", k}, {"lang_value", v}});
  return out.dump();
}

// A level header with a fixed move count and goal; the tests vary just the gid and the number of
// boards.
PacketGameLevelData Level(int gid, int mapCount = 1) {
  PacketGameLevelData h;
  h.gid = gid;
  h.map_count = mapCount;
  h.move_count = 20;
  h.collect_data = "N1:10";
  return h;
}

PacketGameMapData Board(int gid, int mid) {
  PacketGameMapData m;
  m.gid = gid;
  m.mid = mid;
  m.board_data = MapData::GetDefaultBoardData();
  return m;
}

// Reads a saved table from the persistent folder and decrypts it. When decryption fails it returns
// a marker that is not JSON, so a caller that parses the result fails instead of comparing an
// empty text.
std::string DecryptedCopy(const std::string& fileName) {
  auto sealed = data_test::ReadFile(engine::Application::persistentDataPath() / fileName);
  auto plain = vantorra::DataEncryption::DecryptString(sealed);
  return plain ? *plain : std::string("<not readable>");
}

}  // namespace

using DataTablesTest = DataTableFixture;

// The asset root is empty here, so each load finds no text. The fields keep their initial values,
// the level and board loaders return false, and no name enters the list of loaded tables.
TEST_F(DataTablesTest, WithoutOptionTextTheDefaultsStay) {
  Tables().LoadTableFromLocalFile();
  EXPECT_EQ(ServerDataTable::MAX_LEVEL, 40);
  EXPECT_EQ(Tables().SessionTimeMinute, 10);
  EXPECT_EQ(Tables().InterstitalGameClearCount, 5);
  EXPECT_FALSE(Tables().EnableVantorraCrossPromotion);
  EXPECT_TRUE(Tables().EnableIOSInAppRating);
  EXPECT_EQ(Tables().GetTutorialIndex(1), -1);
  EXPECT_FALSE(Tables().IsEnableLocalPush(0));
  EXPECT_TRUE(Tables().listLoadedTable.empty());
  EXPECT_FALSE(Tables().LoadGameLevelDataFromLocalFile());
  EXPECT_FALSE(Tables().LoadGameMapDataFromLocalFile());
}

TEST_F(DataTablesTest, OptionsAreReadIntoTheirTargets) {
  // The values mix good numbers, padded numbers and words, to fix what a target holds after a bad
  // one. The word soon turns the session time from 10 into 0, while the padded 33 is still read as
  // 33.
  PutTable("Option", Options({{"MAX_LEVEL", "60"},
                              {"MAX_LEVEL", "99"},  // the first record of a key wins
                              {"SESSION_TIME_MINUTE", "soon"},
                              {"CP_ENABLE", "1"},
                              {"TUTORIAL_LV_1", "1"},
                              {"TUTORIAL_LV_3", "9"},
                              {"TUTORIAL_LV_8", " 33 "},
                              {"LOCAL_PUSH_ENABLE_INDEX", "1,3,x"},
                              {"DailyBonusCoinMin", "20"},
                              {"DailyBonusCoinMax", "lots"},
                              {"DailyBonusPriorityCandyPack", "15"}}));
  Tables().LoadTableSpecOption();

  EXPECT_EQ(ServerDataTable::MAX_LEVEL, 60);
  EXPECT_EQ(ServerDataTable::GetLimitLevel(), 60);
  // The limit itself is still open: with MAX_LEVEL 60, level 60 is unlocked and 61 is the first
  // locked one.
  EXPECT_FALSE(ServerDataTable::IsLockedLevel(60));
  EXPECT_TRUE(ServerDataTable::IsLockedLevel(61));
  EXPECT_EQ(Tables().SessionTimeMinute, 0);
  EXPECT_TRUE(Tables().EnableVantorraCrossPromotion);
  EXPECT_EQ(Tables().InterstitalGameClearCount, 5);  // absent: unchanged
  // Key n fills slot n - 1, so TUTORIAL_LV_3 lands in index 2 and TUTORIAL_LV_8 in index 7. The
  // braces zero the other slots, which is what the table holds for keys that were not sent.
  std::array<int, ServerDataTable::TutorialCount> tutorials{};
  tutorials[0] = 1, tutorials[2] = 9, tutorials[7] = 33;
  EXPECT_EQ(Tables().TutorialOpenLevel, tutorials);
  EXPECT_EQ(Tables().GetTutorialIndex(9), 2);
  EXPECT_EQ(Tables().GetTutorialIndex(33), 7);
  // Slot 0 holds 1 and slot 1 was not set, so it still holds 0 and is the first match for level 0.
  EXPECT_EQ(Tables().GetTutorialIndex(0), 1);  // the first entry equal to the level
  EXPECT_EQ(Tables().GetTutorialIndex(4), -1);

  // The list was "1,3,x". The entry x is no number and reads as 0, so index 0 is enabled along
  // with 1 and 3.
  for (int index : {0, 1, 3}) EXPECT_TRUE(Tables().IsEnableLocalPush(index)) << index;
  EXPECT_FALSE(Tables().IsEnableLocalPush(2));

  // For the bonus numbers an unreadable value and an absent key both end as 0: coinValueMax was
  // sent as a word, and boosterHammerValueMax was not sent.
  const LiteDailyBonusTable& bonus = Tables().dailyBonusTable;
  EXPECT_EQ(bonus.coinValueMin, 20);
  EXPECT_EQ(bonus.coinValueMax, 0);
  EXPECT_EQ(bonus.priorityBoosterCandyPack, 15);
  EXPECT_EQ(bonus.boosterHammerValueMax, 0);
  EXPECT_EQ(Tables().listLoadedTable, std::vector<std::string>{"Option"});
}

TEST_F(DataTablesTest, LaterTutorialKeysFillTheLaterSlotsAndAnOlderOptionTableKeepsThem) {
  // Keys 1 to 32 have a slot. Key 9 goes to index 8 and key 32 to index 31, while keys 0 and 33
  // fall outside and are ignored.
  PutTable("Option", Options({{"TUTORIAL_LV_9", "41"},
                              {"TUTORIAL_LV_9", "99"},  // the first record of a key wins
                              {"TUTORIAL_LV_20", "fifty"},
                              {"TUTORIAL_LV_32", " 88 "},
                              {"TUTORIAL_LV_33", "90"},  // past the last slot
                              {"TUTORIAL_LV_0", "7"}}));
  Tables().LoadTableSpecOption();
  struct Case {
    int level;
    int index;
  };
  // The level 99 came from the repeated key 9, and levels 90 and 7 from keys without a slot, so a
  // search for these three gives -1.
  const Case afterNew[] = {{41, 8}, {88, 31}, {99, -1}, {90, -1}, {7, -1}};
  for (const Case& c : afterNew) EXPECT_EQ(Tables().GetTutorialIndex(c.level), c.index) << c.level;
  EXPECT_EQ(Tables().TutorialOpenLevel[19], 0) << "an unparsable level reads 0";

  // A table that knows only the first eight keys (an older download) moves those and leaves the rest.
  PutTable("Option", Options({{"TUTORIAL_LV_1", "2"}, {"TUTORIAL_LV_8", "16"}}));
  // This second load runs on the same table object. Slots 0 and 7 take the new levels 2 and 16,
  // and slots 8 and 31 keep 41 and 88, because a key that is absent does not reset its slot.
  Tables().LoadTableSpecOption();
  const Case afterOld[] = {{2, 0}, {16, 7}, {41, 8}, {88, 31}};
  for (const Case& c : afterOld) EXPECT_EQ(Tables().GetTutorialIndex(c.level), c.index) << c.level;
}

// SetOptionValue picks its conversion by the type of the target: number, flag or text. The same
// five keys are read into all three kinds, so the rows show how one stored text differs by target.
TEST_F(DataTablesTest, SetOptionValueByTargetKind) {
  Tables().LoadTableSpecOption(nullptr);  // a null table changes nothing
  EXPECT_TRUE(Tables().listLoadedTable.empty());
  const std::vector<PacketDataOption> records = {{"one", "1"}, {"word", "true"}, {"blank", ""}, {"neg", "-12"}};
  // The records can also be handed over directly, without an option text in the asset root. This
  // is the form in which a downloaded table arrives.
  Tables().LoadTableSpecOption(&records);
  struct Case {
    const char* key;
    int asInt;
    bool asBool;
    const char* asText;
  };
  // In these rows just "1" makes a flag true; the word true and the number -12 both give false. A
  // blank value counts as present and overwrites the target with 0, false or an empty text, while
  // an absent key leaves the target as it was.
  const Case cases[] = {{"one", 1, true, "1"},
                        {"word", 0, false, "true"},
                        {"blank", 0, false, ""},
                        {"neg", -12, false, "-12"},
                        {"absent", 7, true, "kept"}};
  for (const auto& c : cases) {
    // The starting values differ from what a failed conversion gives, so an untouched target can
    // be told from one that was set to 0, false or an empty text. They are set anew for each key.
    int i = 7;
    bool b = true;
    std::string t = "kept";
    Tables().SetOptionValue(c.key, i);
    Tables().SetOptionValue(c.key, b);
    Tables().SetOptionValue(c.key, t);
    EXPECT_EQ(i, c.asInt) << c.key;
    EXPECT_EQ(b, c.asBool) << c.key;
    EXPECT_EQ(t, c.asText) << c.key;
  }
}

// The question about index 1 comes before the second load on purpose, so the first list has been
// used by then. The reload must drop that parsed list: index 1 goes off and 5 comes on, with no
// merging of the two.
TEST_F(DataTablesTest, ReloadedOptionsParseTheNotificationListAgain) {
  const std::vector<PacketDataOption> first = {{"LOCAL_PUSH_ENABLE_INDEX", "1"}};
  Tables().LoadTableSpecOption(&first);
  EXPECT_TRUE(Tables().IsEnableLocalPush(1));
  const std::vector<PacketDataOption> second = {{"LOCAL_PUSH_ENABLE_INDEX", "5"}};
  Tables().LoadTableSpecOption(&second);
  EXPECT_FALSE(Tables().IsEnableLocalPush(1));
  EXPECT_TRUE(Tables().IsEnableLocalPush(5));
}

TEST_F(DataTablesTest, CoinShopKeepsTableOrderAndTheFirstOfALid) {
  // Prices and rates come both as JSON numbers and as quoted texts, and both forms must be read.
  // The last record repeats lid 5 with another coin amount and must not replace the first.
  PutTable("SpecCoin", R"([{"lid":5,"coin":7000,"price":19.99,"rate":"40"},{"lid":1,"coin":200,"price":"0.99"},
                           {"lid":3,"coin":1200,"mark":1},{"lid":5,"coin":1}])");
  Tables().LoadTableFromLocalFile();
  // The lids are collected by walking the table, because the order matters here: the result is 5,
  // 1, 3 as in the text, where a map sorted by key would give 1, 3, 5.
  std::vector<int> lids;
  for (const auto& [lid, record] : Tables().m_dicTableCoin) lids.push_back(lid);
  EXPECT_EQ(lids, (std::vector<int>{5, 1, 3}));
  EXPECT_EQ(Tables().m_dicTableCoin.TryGet(5)->coin, 7000);
  EXPECT_FLOAT_EQ(Tables().m_dicTableCoin.TryGet(5)->rate, 40.0f);
  EXPECT_FLOAT_EQ(Tables().m_dicTableCoin.TryGet(1)->price, 0.99f);
}

TEST_F(DataTablesTest, ItemShopFillsThePlayersBoosterPackLists) {
  // A list that is already there under a key the load does not use. It has to be gone afterwards,
  // which shows that the load replaces the whole map instead of adding to it.
  PlayerDataManager::Instance()->dicBoosterItemList[99] = {1};
  // The iid names the item and iid_seq the group it belongs to. Item 72 appears in groups 7 and 8,
  // and items 6 and 5 are in groups 0 and 16, which have no booster list.
  PutTable("SpecItem", R"({"shop_ingame":[
      {"iid":6,"iid_seq":0,"normal_price":900},
      {"iid":72,"iid_seq":7},{"iid":7,"iid_seq":7},{"iid":72,"iid_seq":8},
      {"iid":8,"iid_seq":8},{"iid":18,"iid_seq":18},{"iid":5,"iid_seq":16}]})");
  Tables().LoadTableFromLocalFile();

  // Seven records hold six different iids, since 72 occurs twice.
  EXPECT_EQ(Tables().m_dicTableItemShop.size(), 6u);
  EXPECT_EQ(Tables().m_dicTableItemShop.at(6).normal_price, 900);
  EXPECT_EQ(Tables().m_dicTableItemShop.at(72).iid_seq, 7);  // the first record of an iid wins
  // The second record of 72 is left out of the shop table but still counts for its group, so 72
  // stands in list 7 and in list 8. Within a list the table order stays. Group 17 has no records
  // and still gets an empty list, so a lookup of that key finds something.
  const std::map<int, std::vector<int>> expected = {{7, {72, 7}}, {8, {72, 8}}, {17, {}}, {18, {18}}};
  EXPECT_EQ(PlayerDataManager::Instance()->dicBoosterItemList, expected);
}

// Two inputs count as no data: a null record, and a record whose shop list was not set. In both
// cases the booster lists stay and the table is not marked as loaded, so a later local load can
// still fill it.
TEST_F(DataTablesTest, ItemShopWithoutItsListChangesNothing) {
  PlayerDataManager::Instance()->dicBoosterItemList[7] = {70};
  PacketDataSpecItem empty;
  Tables().LoadTableSpecItem(&empty);
  Tables().LoadTableSpecItem(nullptr);
  EXPECT_EQ(PlayerDataManager::Instance()->dicBoosterItemList.at(7), std::vector<int>{70});
  EXPECT_TRUE(Tables().listLoadedTable.empty());
}

// The same four pairs are checked in both directions, so a booster added to one mapping has to be
// added to the other.
TEST_F(DataTablesTest, BoosterItemIndexesBothWays) {
  struct Case {
    Booster::BoosterType type;
    int itemIndex;
  };
  const Case cases[] = {{Booster::BoosterType::Hammer, 7},
                        {Booster::BoosterType::CandyPack, 8},
                        {Booster::BoosterType::HBomb, 17},
                        {Booster::BoosterType::VBomb, 18}};
  for (const auto& c : cases) {
    EXPECT_EQ(ServerDataTable::GetBoosterItemIndex(static_cast<int>(c.type)), c.itemIndex);
    EXPECT_EQ(ServerDataTable::GetBoosterTypeFromServerItemIndex(c.itemIndex), c.type);
  }
  // Types without an item index give 0, a negative one included. In the other direction indexes
  // outside 7, 8, 17 and 18 give NONE, even the close neighbours 6, 16 and 19.
  for (int type : {2, 5, 6, 7, 8, -1}) EXPECT_EQ(ServerDataTable::GetBoosterItemIndex(type), 0) << type;
  for (int index : {0, 1, 6, 16, 19})
    EXPECT_EQ(ServerDataTable::GetBoosterTypeFromServerItemIndex(index), Booster::BoosterType::NONE);
}

TEST_F(DataTablesTest, GameTextsAreTrimmedAndTakeLineBreaks) {
  // The doubled backslash puts two characters, a backslash and an n, into the record, as a table
  // text would carry them. Loading turns that pair into a real line break and strips blanks and
  // tabs at both ends.
  const std::vector<PacketDataLanguageData> texts = {
      {"two", "  Two\\nWords \t"}, {"two", "second record"}, {"", "no key"}, {"many", "a\\nb\\nc"}};
  Tables().LoadLangTable(texts);
  EXPECT_EQ(Tables().GetLangValue("two"), "Two\nWords");
  EXPECT_EQ(Tables().GetLangValue("many"), "a\nb\nc");
  // A missing key gives an empty text and not the key itself.
  EXPECT_EQ(Tables().GetLangValue("missing"), "");
  EXPECT_EQ(Tables().m_dicTableLang.count(""), 0u);
  // Four records leave two entries: the repeated key keeps its first text, and the record with an
  // empty key is dropped.
  EXPECT_EQ(Tables().m_dicTableLang.size(), 2u);

  auto* go = engine::GameObject::create("Label");
  auto* text = go->addComponent<engine::Text>();
  text->setText("old");
  Tables().SetLangValue(text, "two");
  EXPECT_EQ(text->text(), "Two\nWords");
}

TEST_F(DataTablesTest, TextPlaceholdersTakeTheirArguments) {
  Tables().LoadLangTable({{"goal", "Level [LEVEL]: make [COUNT] more for [CURRENCY]"},
                          {"all",
                           "[LEVEL]|[POINT]|[STAR]|[COUNT]|[EPISODE]|[STAGE]|[NAME]|[USER_NAME]|[ITEM_NAME]|"
                           "[CURRENCY]|[TIME]|[SALE]|[COIN]|[TOKEN]|[LEVEL]"},
                          {"plain", "no placeholders"}});
  // Arguments are matched by position: level, point, star, count and so on, so the two zeros only
  // fill the places of point and star to reach the count. No argument belongs to [CURRENCY], which
  // stays in the text as it is.
  EXPECT_EQ(Tables().GetLangValueParam("goal", 12, 0, 0, 3), "Level 12: make 3 more for [CURRENCY]");
  // [LEVEL] stands at both ends of this text, and both places take the 1. The argument list skips
  // currency, so the time follows directly after the item name.
  EXPECT_EQ(Tables().GetLangValueParam("all", 1, 2, 3, 4, 5, 6, "Nia", "nia77", "Hammer", "01:30", 25, 900, -2),
            "1|2|3|4|5|6|Nia|nia77|Hammer|[CURRENCY]|01:30|25|900|-2|1");
  EXPECT_EQ(Tables().GetLangValueParam("plain", 5), "no placeholders");
  EXPECT_EQ(Tables().GetLangValueParam("missing", 5), "");
}

TEST_F(DataTablesTest, LanguageCodeFollowsTheDeviceLanguage) {
  using L = engine::SystemLanguage;
  // The codes belong to the tables and are not all ISO codes: German is GE, Japanese JP and
  // Spanish SP. They form the names of the text files, so changing one here means renaming its
  // file. Russian, traditional Chinese and an unknown language use the English table.
  const std::pair<L, const char*> cases[] = {{L::French, "FR"},
                                             {L::German, "GE"},
                                             {L::Italian, "IT"},
                                             {L::Japanese, "JP"},
                                             {L::Korean, "KR"},
                                             {L::Portuguese, "PO"},
                                             {L::Spanish, "SP"},
                                             {L::ChineseSimplified, "CH"},
                                             {L::English, "EN"},
                                             {L::Russian, "EN"},
                                             {L::ChineseTraditional, "EN"},
                                             {L::Unknown, "EN"}};
  for (const auto& [language, code] : cases) {
    EXPECT_EQ(ServerDataTable::GetLangCode(language), code);
    EXPECT_EQ(LocalDataManager::GetLangFileName(language), std::string("Lang") + code);
  }
}

// English can be reached in two ways. Greek has no code of its own and asks for LangEN at once,
// while French asks for LangFR, finds no such file and then falls back to LangEN.
TEST_F(DataTablesTest, TextTableOfTheDeviceLanguageOrEnglish) {
  PutTable("LangEN", Texts({{"hello", "Hello"}}));
  PutTable("LangGE", Texts({{"hello", "Hallo"}}));
  struct Case {
    const char* locale;
    const char* expected;
  };
  // German comes first, so the Greek row passes only if the second load really replaces the German
  // texts on the same table object.
  const Case cases[] = {{"de_DE.UTF-8", "Hallo"}, {"el_GR.UTF-8", "Hello"}, {"fr_FR", "Hello"}, {"en_US", "Hello"}};
  for (const auto& c : cases) {
    engine::Device::setLanguageOverride(engine::Device::languageFromLocale(c.locale));
    Tables().LoadLangTableFromLocalFile();
    EXPECT_EQ(Tables().GetLangValue("hello"), c.expected) << c.locale;
  }
}

TEST_F(DataTablesTest, TextTableStaysWhenNoTextCanBeRead) {
  Tables().LoadLangTable({{"kept", "still here"}});
  Tables().LoadLangTableFromLocalFile();  // no text at all
  EXPECT_EQ(Tables().GetLangValue("kept"), "still here");
  // The text stops in the middle of a record, so it exists but cannot be parsed. Unlike a missing
  // file, this leaves a warning that names the table. The texts in use must not be cleared before
  // the new ones have been read.
  PutTable("LangEN", "[{\"lang_key\": ");
  LogCapture warnings;
  Tables().LoadLangTableFromLocalFile();
  EXPECT_EQ(Tables().GetLangValue("kept"), "still here");
  EXPECT_TRUE(warnings.Contains("LangEN"));
}

// A level or board text may be a bare array or an object that holds the array under "game" or
// "map". Both forms must give the same contents.
TEST_F(DataTablesTest, LevelAndBoardTextsInBothShapes) {
  // Two objects in braces become a JSON array. Braces become an object only when each element is a
  // pair that begins with a text, which is how the wrapped forms below are made.
  const nlohmann::json headers = {Level(1).ToJson(), Level(2, 2).ToJson()};
  const nlohmann::json boards = {Board(1, 1).ToJson(), Board(2, 1).ToJson(), Board(2, 2).ToJson()};
  struct Case {
    const char* name;
    std::string levels;
    std::string maps;
  };
  const Case cases[] = {{"arrays", headers.dump(), boards.dump()},
                        {"wrapped", nlohmann::json{{"game", headers}}.dump(), nlohmann::json{{"map", boards}}.dump()}};
  for (const auto& c : cases) {
    // Both maps are emptied on each pass, or the second shape would be answered by the rows that
    // the first one left behind.
    MapData::dicServerGameData.clear();
    MapData::dicArrayServerMapData.clear();
    PutTable("LevelData", c.levels);
    PutTable("MapData", c.maps);
    Tables().LoadTableFromLocalFile();
    EXPECT_EQ(MapData::dicServerGameData.size(), 2u) << c.name;
    ASSERT_EQ(MapData::dicArrayServerMapData.count(2), 1u) << c.name;
    // The boards of a gid sit in a list of optional slots. Gid 2 has the boards mid 1 and mid 2,
    // which gives two slots, and the one at index 1 must be filled.
    EXPECT_EQ(MapData::dicArrayServerMapData.at(2).size(), 2u) << c.name;
    EXPECT_TRUE(MapData::dicArrayServerMapData.at(2)[1].has_value()) << c.name;
  }
}

TEST_F(DataTablesTest, LevelTextOfTheWrongShapeIsLoggedSkippedAndReported) {
  // Gid 7 is put in place before the bad texts are tried, so its survival shows that a failed load
  // leaves the current headers alone.
  MapData::ReceiveServerGameData({Level(7)});
  // Four different failures: an object without the expected key, a text that is not JSON, a list
  // whose entries are not objects, and the right key holding one object instead of a list.
  const std::string bad[] = {"{\"gaem\": []}", "not json at all", "[1, 2]", "{\"game\": {\"gid\": 1}}"};
  for (const auto& text : bad) {
    PutTable("LevelData", text);
    LogCapture warnings;
    EXPECT_FALSE(Tables().LoadGameLevelDataFromLocalFile()) << text;  // nothing was loaded
    EXPECT_TRUE(warnings.Contains("LevelData")) << text;
    EXPECT_EQ(MapData::dicServerGameData.count(7), 1u) << text;
  }
  MapData::ReceiveServerMapData({Board(7, 1)});
  PutTable("MapData", "{\"map\": 3}");
  LogCapture warnings;
  EXPECT_FALSE(Tables().LoadGameMapDataFromLocalFile());
  EXPECT_TRUE(warnings.Contains("MapData"));
  EXPECT_EQ(MapData::dicArrayServerMapData.count(7), 1u);
}

TEST_F(DataTablesTest, LevelModelAsksTheTablesForHeaders) {
  // The array is spelled out because a single element in braces can also be taken as a copy of
  // that element, which would write an object without the list around it.
  PutTable("LevelData", nlohmann::json::array({Level(3).ToJson()}).dump());
  Tables();  // the table object registers the level model's hook when it is made
  // No header is known for gid 3 when its board arrives. The level model then calls the hook,
  // which loads the headers from the LevelData text, and only with a header in place is there a
  // level for the board to belong to.
  MapData::ReceiveServerMapData({Board(3, 1)});
  EXPECT_EQ(MapData::dicServerGameData.count(3), 1u);
  EXPECT_EQ(MapData::dicArrayServerMapData.count(3), 1u);
}

// The texts in the asset root differ from the reply in each value checked, so the results show
// which source won. The calls follow the order in use: clear the tables, take the reply, then fill
// the gaps from local texts.
TEST_F(DataTablesTest, DownloadedTablesReplaceTheShippedOnesAndAreSavedEncrypted) {
  PutTable("SpecCoin", R"([{"lid":1,"coin":1}])");
  PutTable("Option", Options({{"MAX_LEVEL", "40"}}));
  auto reply = std::make_shared<ResPacketLoadGameTable>();
  // Designated initialisers must follow the order of the fields in the struct, so coin stands
  // before lid.
  reply->m_SPEC_COIN = std::vector<PacketDataSpecCoin>{{.coin = 500, .lid = 2}};
  reply->m_SPEC_OPTION = std::vector<PacketDataOption>{{"MAX_LEVEL", "60"}};
  PacketDataSpecItemData hammer;
  hammer.iid = 7;
  hammer.iid_seq = 7;
  reply->m_SPEC_ITEM = PacketDataSpecItem{std::vector<PacketDataSpecItemData>{hammer}};
  reply->m_SPEC_GAME = std::vector<PacketGameLevelData>{Level(41)};
  reply->m_SPEC_MAP = std::vector<PacketGameMapData>{Board(41, 1)};

  Tables().InitTable();
  Tables().SetTable(reply);
  // The local load skips tables whose names are already in the loaded list. Without that check the
  // shipped coin record with lid 1 would be added, and MAX_LEVEL would fall from 60 to 40.
  Tables().LoadTableFromLocalFile();

  EXPECT_EQ(Tables().listLoadedTable,
            (std::vector<std::string>{"SpecCoin", "SpecItem", "Option", "LevelData", "MapData"}));
  EXPECT_EQ(Tables().m_dicTableCoin.Count(), 1u);
  EXPECT_EQ(Tables().m_dicTableCoin.TryGet(2)->coin, 500);
  EXPECT_EQ(ServerDataTable::MAX_LEVEL, 60);
  EXPECT_EQ(MapData::dicServerGameData.count(41), 1u);
  // The reply is released once its tables have been taken over.
  EXPECT_EQ(Tables().serverTable, nullptr);

  // Both sides are parsed before the comparison, so the order of the keys does not matter. The
  // saved record lists each field, with 0 for those the reply did not set.
  EXPECT_EQ(nlohmann::json::parse(DecryptedCopy("SpecCoin")), nlohmann::json::parse(R"([{"coin":500,"lid":2,"mark":0,
      "price":0.0,"rate":0.0,"view":0,"secret_sale_add":0,"coin_shop_add":0}])"));
  EXPECT_EQ(nlohmann::json::parse(DecryptedCopy("Option")),
            nlohmann::json::parse(R"([{"option_id":"MAX_LEVEL","option_value":"60"}])"));
  EXPECT_EQ(nlohmann::json::parse(DecryptedCopy("SpecItem"))["shop_ingame"][0]["iid"], 7);
  EXPECT_EQ(nlohmann::json::parse(DecryptedCopy("LevelData"))[0]["gid"], 41);
  EXPECT_EQ(nlohmann::json::parse(DecryptedCopy("MapData"))[0]["gid"], 41);
  // These are the server's names for the tables and not file names: coin stands for the file
  // SpecCoin, game for LevelData and map for MapData.
  for (const char* table : {"coin", "item", "option", "game", "map"})
    EXPECT_TRUE(LocalDataManager::ExistLocalTableFile(table));
  // The copies are written, never read back: the shipped text is still what the tables read.
  EXPECT_EQ(LocalDataManager::GetFileContents("SpecCoin"), R"([{"lid":1,"coin":1}])");
}

// A reply can carry some of the tables and leave the rest unset. Here it brings just the options,
// so the coin shop is filled from the asset root, and a saved copy is made of the options alone.
TEST_F(DataTablesTest, PartsMissingFromADownloadComeFromTheShippedTexts) {
  PutTable("SpecCoin", R"([{"lid":1,"coin":100}])");
  auto reply = std::make_shared<ResPacketLoadGameTable>();
  reply->m_SPEC_OPTION = std::vector<PacketDataOption>{{"SESSION_TIME_MINUTE", "30"}};
  // A null reply is ignored; it must not mark a table as loaded, because the local load would then
  // pass over it.
  Tables().SetTable(nullptr);
  EXPECT_TRUE(Tables().listLoadedTable.empty());
  Tables().SetTable(reply);
  Tables().LoadTableFromLocalFile();
  EXPECT_EQ(Tables().SessionTimeMinute, 30);
  EXPECT_EQ(Tables().m_dicTableCoin.TryGet(1)->coin, 100);
  EXPECT_FALSE(LocalDataManager::ExistLocalTableFile("coin"));
  EXPECT_TRUE(LocalDataManager::ExistLocalTableFile("option"));
}

TEST_F(DataTablesTest, SavedCopiesAreReplacedWholeAndFailuresReported) {
  const auto folder = engine::Application::persistentDataPath();
  // The long text goes first so that the short one has something to leave behind: if the file were
  // overwritten in place without being cut, the tail of the 5000 letters would remain.
  ASSERT_TRUE(LocalDataManager::SaveFile(false, "SpecCoin", std::string(5000, 'a')));
  ASSERT_TRUE(LocalDataManager::SaveFile(false, "SpecCoin", "[]"));
  EXPECT_EQ(DecryptedCopy("SpecCoin"), "[]");
  // No file whose name continues SpecCoin with a dot may be left in the folder, so an intermediate
  // file of the save has to be gone when the call returns.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find("SpecCoin."), std::string::npos) << entry.path();

  // An empty name and an empty text are both refused with false, and the refusal happens before a
  // file is created.
  EXPECT_FALSE(LocalDataManager::SaveFile(false, "", "[]"));
  EXPECT_FALSE(LocalDataManager::SaveFile(false, "Option", ""));
  EXPECT_FALSE(std::filesystem::exists(folder / "Option"));

  // Something in the way of the file: the write fails, is logged and leaves what is there.
  std::filesystem::create_directories(folder / "MapData" / "keep");
  LogCapture warnings;
  // The target name is taken by a folder that is not empty, which a file cannot replace.
  EXPECT_FALSE(LocalDataManager::SaveFile(false, "MapData", "[]"));
  EXPECT_TRUE(warnings.Contains("MapData"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "MapData" / "keep"));
}

TEST_F(DataTablesTest, TableVersionRecord) {
  EXPECT_FALSE(LocalDataManager::GetTableVersion().has_value());
  // The version record is read from the asset root like the other tables, while saving goes to the
  // persistent folder.
  PutTable("TableVersion",
           R"({"m_DATA_VERSION":[{"seq":1,"table_name":"coin","table_version":3}],"originalJson":"x"})");
  auto version = LocalDataManager::GetTableVersion();
  ASSERT_TRUE(version && version->m_DATA_VERSION);
  EXPECT_EQ(version->m_DATA_VERSION->at(0), (PacketDataTableVersion{1, "coin", 3}));

  ResPacketCheckTableVersion empty;
  // The list is present but has no entries, which differs from a list that was not set. Saving
  // such a record writes nothing, so no empty version file appears.
  empty.m_DATA_VERSION.emplace();
  LocalDataManager::SaveTableVersion(empty);
  EXPECT_FALSE(std::filesystem::exists(engine::Application::persistentDataPath() / "TableVersion"));

  LocalDataManager::SaveTableVersion(*version);
  // Saving also changes the caller's object: it empties originalJson there and in the file, so
  // read that field before the call if it is still needed.
  EXPECT_EQ(version->originalJson, "");
  const auto saved = nlohmann::json::parse(DecryptedCopy("TableVersion"));
  EXPECT_EQ(saved["originalJson"], "");
  EXPECT_EQ(saved["m_DATA_VERSION"][0]["table_version"], 3);
}

// The file LevelData exists, yet only the server name game finds it. Asking with the file name
// gives false, as does an empty name.
TEST_F(DataTablesTest, LocalTableFileNames) {
  data_test::WriteFile(engine::Application::persistentDataPath() / "LevelData", "x");
  const std::pair<const char*, bool> cases[] = {{"game", true}, {"coin", false}, {"LevelData", false}, {"", false}};
  for (const auto& [name, exists] : cases) EXPECT_EQ(LocalDataManager::ExistLocalTableFile(name), exists) << name;
  // The extension is taken to be four characters, whatever they are: "Option.dat" loses ".dat",
  // but "abcd" has no dot and still becomes empty. A text that is already empty stays so.
  const std::pair<const char*, const char*> names[] = {
      {"Option.dat", "Option"}, {"a.txt", "a"}, {"abcd", ""}, {"", ""}};
  for (const auto& [name, stripped] : names)
    EXPECT_EQ(LocalDataManager::RemoveFileNameExtension(name), stripped) << name;
}
