// The game-server request layer: records packed to their JSON, command addresses, numbering and the
// completion rule. Nothing is ever sent.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "DataTableTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/NetCommonData.h"
#include "game/gamedata/NetRequestLanguage.h"
#include "game/gamedata/NetRequestLevelClearRateLog.h"
#include "game/gamedata/NetRequestLoadGameData.h"
#include "game/gamedata/NetRequestLoadGameTable.h"
#include "game/gamedata/NetRequestLoadMapData.h"
#include "game/gamedata/NetRequestResume.h"
#include "game/gamedata/NetRequestSaveGameData.h"
#include "game/gamedata/NetRequestSaveMapData.h"
#include "game/gamedata/NetworkManager.h"
#include "game/gamedata/ReqPacketLanguage.h"
#include "game/gamedata/vantorra/ServerProtocolEncryption.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// The head stops after "zip":0 with no comma or closing brace, so each test appends its own fields
// and the final brace. The match is exact, so field order matters as much as the values.
const std::string kHead =
    R"({"device":"android","device_id":"dev-1","userversion":"100203","signed_key":"","access_token":"","order":0,"zip":0)";

// Pins the global state that ends up in every packed head, so that kHead can be a fixed text. The
// base fixture is set up first, and the values here are laid over it.
class GameServerRequestTest : public data_test::DataTableFixture {
 protected:
  void SetUp() override {
    DataTableFixture::SetUp();
    PlayerDataManager::deviceID = "dev-1";
    GlobalSetting::ConfigData.AppVersion = "1.2.3";
    // The version text must be assigned before this call. kHead expects 1.2.3 to be packed as
    // 100203: 1 times 100000, plus 2 times 100, plus 3.
    GlobalSetting::ConfigData.DeriveFromVersion();
    network = NetworkManager::Instance();
    // The two bases differ so that a command's URL shows which one its sender picked. Both end in
    // a slash because the expected URLs are the base followed directly by the path.
    network->URL = "https://game.test/";
    network->MapToolURL = "https://editor.test/";
  }
  NetworkManager* network = nullptr;
};

// The packed record without its head.
std::string Tail(const WebCommandBase& command) {
  // EXPECT_EQ does not end the test, so the next line still runs for a record that is too short.
  // Without its size check, substr would throw std::out_of_range when the record is shorter than
  // the head.
  EXPECT_EQ(command.RequestString.substr(0, kHead.size()), kHead);
  return command.RequestString.size() > kHead.size() ? command.RequestString.substr(kHead.size()) : "";
}

}  // namespace

TEST_F(GameServerRequestTest, LevelStartLogPacksToItsJson) {
  // Cleared first so that the check for true further down can only pass if building the request
  // sets it.
  network->IsConnecting = false;
  auto command = NetRequestLevelClearRateLog::RequestLevelStart(12);
  EXPECT_EQ(command->RequestString, kHead + R"(,"gid":12})");
  EXPECT_EQ(command->URL, "https://game.test/game_start");
  EXPECT_FLOAT_EQ(command->TimeOut, 10.0f);
  EXPECT_FALSE(command->requestBodyJson);
  EXPECT_FALSE(command->IsRetry);
  // Both pointers must lead to the same record, one seen through the base class and one through
  // the concrete packet type. Two separate records could drift apart after packing.
  EXPECT_EQ(command->reqBase, command->req);
  EXPECT_TRUE(network->IsConnecting);
  EXPECT_TRUE(command->dicFormTable.empty());
}

TEST_F(GameServerRequestTest, EverySenderAddressAndRecord) {
  MapData level;
  // Only gid and, below, type are set by hand. The other numbers in the save header row, such as
  // 30 moves and star points 1000, 3000 and 5000, are defaults, so changing a default changes that
  // row.
  level.gid = 9;
  auto save = std::make_shared<ReqPacketSaveGameData>(level);
  save->type = "update";
  struct Case {
    const char* name;
    std::shared_ptr<WebCommandBase> command;
    const char* url;
    const char* tail;
    bool retry;
  };
  // Every command is built while this array is initialised, before the first check runs. A tail
  // holds only what a request adds to the head, in alphabetical order: resume adds nothing and
  // leaves just the brace, while a quoted table list has its quotes escaped. In the two load
  // pairs, the overload without a level leaves gid out and is marked for retry; the one with level
  // 5 packs gid and is not.
  const Case cases[] = {
      {"version check", NetRequestLoadGameTable::RequestCheckTableVersion({}), "https://game.test/game_data",
       R"(,"data_info":"","patch":1})", false},
      {"table download", NetRequestLoadGameTable::Request({}, "\"coin,option\""), "https://game.test/game_data",
       R"(,"data_info":"\"coin,option\"","patch":0})", false},
      {"level clear", NetRequestLevelClearRateLog::RequestLevelClear(3), "https://game.test/game_end", R"(,"gid":3})",
       false},
      {"resume", NetRequestResume::Request(), "https://game.test/resume", "}", false},
      {"language", NetRequestLanguage::Request("CH", {}), "https://game.test/m_json_lang.php", R"(,"lang":"CH"})",
       false},
      {"all headers", NetRequestLoadGameData::Request(nullptr), "https://editor.test/load_game?is_mobile=m",
       R"(,"ab_test":"a"})", true},
      {"one header", NetRequestLoadGameData::Request(5, nullptr), "https://editor.test/load_game?is_mobile=m",
       R"(,"ab_test":"a","gid":5})", false},
      {"all boards", NetRequestLoadMapData::Request(nullptr), "https://editor.test/load_map?is_mobile=m",
       R"(,"ab_test":"a"})", true},
      {"one level's boards", NetRequestLoadMapData::Request(5, nullptr), "https://editor.test/load_map?is_mobile=m",
       R"(,"ab_test":"a","gid":5})", false},
      {"clear all boards", NetRequestSaveMapData::RequestClearAllMap(std::make_shared<ReqPacketClearAllMapData>(8), {}),
       "https://editor.test/save_map?is_mobile=m", R"(,"ab_test":"a","del":1,"gid":8,"mid":999999})", false},
      {"save header", NetRequestSaveGameData::Request(save, {}), "https://editor.test/save_game?is_mobile=m",
       R"(,"ab_test":"a","collect_data":"","game_mode":0,"gid":9,"map_count":1,"map_mode":"","move_count":30,)"
       R"("res_level":0,"res_star":0,"star_point_1":1000,"star_point_2":3000,"star_point_3":5000,"type":"update"})",
       false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.command->URL, c.url) << c.name;
    EXPECT_EQ(Tail(*c.command), c.tail) << c.name;
    EXPECT_EQ(c.command->IsRetry, c.retry) << c.name;
    EXPECT_FLOAT_EQ(c.command->TimeOut, 10.0f) << c.name;
    EXPECT_FALSE(c.command->requestBodyJson) << c.name;
    EXPECT_EQ(c.command->AES128Key, "") << c.name;
  }
}

TEST_F(GameServerRequestTest, SavedBoardRecordIsTheBoardTablesRecord) {
  MapData level;
  level.gid = 4;
  const MapBoardData& board = level.CurrentMapBoardData();
  auto record = std::make_shared<ReqPacketSaveMapData>(4, 1, GoalTarget::Score, board);
  // The expected texts are taken from a board table record built with the same arguments, not from
  // literals. The test therefore holds the two records to each other and survives a change in the
  // board format that both share.
  const PacketGameMapData expected(4, 1, GoalTarget::Score, board);
  auto command = NetRequestSaveMapData::Request(record, {});
  EXPECT_EQ(command->URL, "https://editor.test/save_map?is_mobile=m");
  // ordered_json keeps the keys as they stand in the text. The plain json type would sort them,
  // and the key list below could no longer check the packed order.
  const auto packed = nlohmann::ordered_json::parse(command->RequestString);
  std::vector<std::string> keys;
  for (const auto& [key, value] : packed.items()) keys.push_back(key);
  // The first seven keys are the common head in its fixed order; the rest follow alphabetically,
  // from ab_test to rotation.
  EXPECT_EQ(keys, (std::vector<std::string>{"device", "device_id", "userversion", "signed_key", "access_token", "order",
                                            "zip", "ab_test", "board_data", "drop", "drop_block_prob", "gid",
                                            "map_param", "mid", "moving", "road", "rotation"}));
  EXPECT_EQ(packed["board_data"], expected.board_data);
  EXPECT_EQ(packed["drop"], expected.drop);
  EXPECT_EQ(packed["road"], expected.road);
  EXPECT_EQ(packed["mid"], 1);
}

TEST_F(GameServerRequestTest, CommandFactoriesPickTheirAddressAndBody) {
  auto record = std::make_shared<ReqPacketBase>();
  // With zip at 1 the form is expected to have IsRetComressed set. The raw command further down
  // gets a fresh record, whose zip is 0 as in kHead, and expects it unset.
  record->zip = 1;
  auto form = WebCommand<ResPacketBase>::MakeForm("x", record, {}, true, false, true);
  EXPECT_EQ(form->URL, "https://editor.test/x");
  EXPECT_TRUE(form->IsRetComressed);
  EXPECT_TRUE(form->IgnoreNetworkOrder);
  auto raw = WebCommand<ResPacketBase>::MakeCommand("y", std::make_shared<ReqPacketBase>(), {});
  EXPECT_EQ(raw->URL, "https://game.test/y");
  EXPECT_TRUE(raw->requestBodyJson);
  EXPECT_FALSE(raw->IsRetComressed);
  // A packet key alone is not enough: the first command built after this line still has an empty
  // AES128Key. Only with EncryptOn set as well does a command take the key, so the order of these
  // steps is the point of the check.
  network->packetKey = "k";
  EXPECT_EQ(WebCommand<ResPacketBase>::MakeCommand("y", record, {})->AES128Key, "");
  network->EncryptOn = true;
  EXPECT_EQ(WebCommand<ResPacketBase>::MakeCommand("y", record, {})->AES128Key, "k");
}

TEST_F(GameServerRequestTest, StoreMarketTexts) {
  // Unknown has no text of its own and falls back to android, the same as GooglePlay.
  const std::pair<StoreMarket, const char*> cases[] = {{StoreMarket::AppStore, "ios"},
                                                       {StoreMarket::AmazonStore, "amazon"},
                                                       {StoreMarket::OneStore, "onestore"},
                                                       {StoreMarket::GooglePlay, "android"},
                                                       {StoreMarket::Unknown, "android"}};
  for (const auto& [market, text] : cases) {
    EXPECT_EQ(NetCommonData::GetStoreMarket(market), text);
    // The record takes its device text from this global when it is constructed, so the market has
    // to be set before the record is made.
    GlobalSetting::storeMarket = market;
    EXPECT_EQ(ReqPacketBase().device, text);
  }
}

TEST_F(GameServerRequestTest, DeviceIdIsStoredOnFirstUse) {
  // A value already in memory is used as it is, which is how dev-1 reaches kHead, so it is emptied
  // to force the lookup. With nothing stored yet, the platform's unique id is returned and also
  // saved under "Device".
  PlayerDataManager::deviceID.clear();
  const std::string id = PlayerDataManager::GetDeviceID();
  EXPECT_EQ(id, engine::Device::uniqueId());
  EXPECT_EQ(engine::PreferenceStore::current().getString("Device"), id);
  // Emptied again so that the stored value is consulted; otherwise the id from the first lookup
  // could answer instead of stored-id.
  PlayerDataManager::deviceID.clear();
  engine::PreferenceStore::current().setString("Device", "stored-id");
  EXPECT_EQ(ReqPacketBase().device_id, "stored-id");
}

TEST_F(GameServerRequestTest, CommandsAreNumberedInOrder) {
  {
    // GenKey is shared by all commands, so it is reset under its lock. The inner block releases
    // the lock before the first request, because std::mutex is not recursive and a request that
    // locked it again on this thread would hang.
    std::lock_guard<std::mutex> lock(WebCommandBase::GenKeyLock);
    WebCommandBase::GenKey = 0;
  }
  // The returned command is dropped, but it has used number 1, which is why the next two expect 2
  // and 3. A command that is merely constructed, without a factory or MakeKey, keeps -1.
  NetRequestResume::Request();
  EXPECT_EQ(NetRequestLevelClearRateLog::RequestLevelStart(1)->CommandKey, 2);
  EXPECT_EQ(NetRequestResume::Request()->CommandKey, 3);
  EXPECT_EQ(WebCommandBase().CommandKey, -1);
}

TEST_F(GameServerRequestTest, CommandNumbersStayUniqueAcrossThreads) {
  constexpr int kThreads = 8, kEach = 2000;
  // The outer vector gets its full size up front and each thread appends only to its own inner
  // list, so the test needs no lock of its own and any clash comes from MakeKey.
  std::vector<std::vector<int>> keys(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&keys, t] {
      for (int i = 0; i < kEach; ++i) {
        WebCommandBase command;
        command.MakeKey();
        keys[static_cast<size_t>(t)].push_back(command.CommandKey);
      }
    });
  // All threads must be joined before the lists are read.
  for (auto& thread : threads) thread.join();
  std::set<int> all;
  // A set drops duplicates, so a single number handed out twice would leave fewer than the 8 *
  // 2000 = 16000 entries expected.
  for (const auto& list : keys) all.insert(list.begin(), list.end());
  EXPECT_EQ(all.size(), static_cast<size_t>(kThreads * kEach));
}

TEST_F(GameServerRequestTest, CompletionRule) {
  struct Case {
    const char* name;
    bool hasReply;
    bool replyError;
    int cryptFail;
    bool expectCall;
    bool expectReply;
  };
  // The callback runs with null when there is no reply, and with the reply when it is good. An
  // error reply is swallowed unless crypt_fail is above zero: 0 and -1 make no call, 1 passes the
  // reply on despite its error.
  const Case cases[] = {{"no reply", false, false, 0, true, false},
                        {"good reply", true, false, 0, true, true},
                        {"error reply", true, true, 0, false, false},
                        {"error reply, negative crypt_fail", true, true, -1, false, false},
                        {"error reply with a crypt failure", true, true, 1, true, true}};
  for (const auto& c : cases) {
    bool called = false;
    const ResPacketLanguage* got = nullptr;
    auto command = WebCommand<ResPacketLanguage>::MakeForm("m_json_lang.php", std::make_shared<ReqPacketLanguage>(),
                                                           [&](const ResPacketLanguage* reply) {
                                                             called = true;
                                                             got = reply;
                                                           });
    if (c.hasReply) {
      auto reply = std::make_shared<ResPacketLanguage>();
      // The language table has to exist for the result to count. Without it even the good reply
      // would be an error, as the last check of this test shows.
      reply->m_SPEC_LANG.emplace();
      reply->m_SPEC_LANG->result = c.replyError ? "fail" : PacketDataBase::ResultSuccess;
      reply->crypt_fail = c.cryptFail;
      // The command shares ownership of the reply, so the raw pointer kept by the callback stays
      // valid until the end of this pass.
      command->res = reply;
    }
    command->Complete();
    EXPECT_EQ(called, c.expectCall) << c.name;
    EXPECT_EQ(got != nullptr, c.expectReply) << c.name;
  }
  // A reply that lost its language table counts as an error.
  EXPECT_TRUE(ResPacketLanguage().IsError());
}

TEST_F(GameServerRequestTest, CompletionIsDroppedOnceTheTargetIsGone) {
  int calls = 0;
  auto* owner = engine::GameObject::create("Owner");
  auto command = WebCommand<ResPacketBase>::MakeForm("resume", std::make_shared<ReqPacketBase>(),
                                                     [&](const ResPacketBase*) { ++calls; });
  // Ties the callback to the object's lifetime. The first Complete counts one call; after the
  // object is destroyed the second does nothing, so the counter stays at 1.
  command->BindCallbackTarget(owner);
  command->Complete();
  engine::World::current().destroyImmediate(owner);
  command->Complete();
  EXPECT_EQ(calls, 1);
  WebCommand<ResPacketBase> noCallback;
  noCallback.Complete();  // nothing to call
}

TEST_F(GameServerRequestTest, RepliesAreStoredAndNotReadWithoutATransport) {
  bool called = false;
  auto command = NetRequestLoadGameTable::Request([&](const ResPacketLoadGameTable*) { called = true; }, "");
  // Setting the response only stores it. Although this is well-formed JSON, no reply object is
  // built from it and the callback does not run.
  command->SetResponseStringData(R"({"m_SPEC_COIN":[]})");
  command->SetResponseByteData("bytes");
  EXPECT_EQ(command->ResponseStringData, R"({"m_SPEC_COIN":[]})");
  EXPECT_EQ(command->ResponseByteData, "bytes");
  EXPECT_EQ(command->res, nullptr);
  EXPECT_FALSE(called);  // nothing completes a pushed command
}

TEST_F(GameServerRequestTest, TheAccessTokenIsPackedButNeverLogged) {
  // Set before any request is built, because the token is read while the record is packed.
  FacebookManager::fbAccessToken = "EAAB-secret-token";
  // The capture must exist before the requests so that it sees the lines they log.
  testing_support::LogCapture lines(engine::LogLevel::Debug);
  auto command = NetRequestLevelClearRateLog::RequestLevelStart(1);
  NetRequestLoadGameTable::RequestCheckTableVersion({});
  NetRequestResume::Request();
  // Shows that the token really was packed; without this, the log check below would also pass if
  // the token had never been used.
  EXPECT_NE(command->RequestString.find("\"access_token\":\"EAAB-secret-token\""), std::string::npos);
  for (const auto& line : lines.lines) EXPECT_EQ(line.find("EAAB-secret-token"), std::string::npos) << line;
}

TEST_F(GameServerRequestTest, ARecordThatIsNotTextStaysUnpacked) {
  // These two bytes can never occur in UTF-8, so the record cannot be written as JSON. The caller
  // still gets a command with its record attached, but the request text is empty and lacks even
  // the head.
  auto command = NetRequestLanguage::Request("\xff\xfe", {});
  EXPECT_EQ(command->RequestString, "");
  EXPECT_NE(command->reqBase, nullptr);
}

TEST(WebCommandBytesTest, TextAsUtf16LittleEndian) {
  struct Case {
    const char* text;
    std::vector<uint8_t> bytes;
  };
  // Code points above U+FFFF become a surrogate pair, low byte first in each unit. For U+1F600,
  // subtracting 0x10000 leaves 0xF600; its top ten bits give D83D and its low ten bits DE00, hence
  // 3D D8 00 DE. Every byte that does not decode becomes its own U+FFFD, so a three-byte character
  // cut after two bytes yields two of them. The literal with the stray byte is split because b
  // would otherwise be read as part of the hex escape.
  const Case cases[] = {{"", {}},
                        {"A", {0x41, 0x00}},
                        {"\xC3\xA9", {0xE9, 0x00}},
                        {"\xE2\x82\xAC", {0xAC, 0x20}},
                        {"\xF0\x9F\x98\x80", {0x3D, 0xD8, 0x00, 0xDE}},
                        {"a\xFF"
                         "b",
                         {0x61, 0x00, 0xFD, 0xFF, 0x62, 0x00}},
                        {"\xE2\x82", {0xFD, 0xFF, 0xFD, 0xFF}}};
  for (const auto& c : cases) EXPECT_EQ(WebCommandBase::GetBytes(c.text), c.bytes) << c.text;
}

TEST(ServerProtocolEncryptionTest, TripleDesUnderTheConfiguredKey) {
  const std::string key = "SweetMatchServerKey12345";
  // A fixed ciphertext pins the format itself; a round trip alone would still pass if both
  // directions changed together. The ten bytes of text are padded to two 8-byte blocks, which make
  // 24 base64 characters.
  EXPECT_EQ(vantorra::ServerProtocolEncryption::EncryptString(R"({"gid":12})", key), "VEp4VpzuowPohTFATjc5tg==");
  EXPECT_EQ(vantorra::ServerProtocolEncryption::DecryptString("VEp4VpzuowPohTFATjc5tg==", key), R"({"gid":12})");
  const std::string text = "longer text \xE4\xB8\xAD with more than one block";
  EXPECT_EQ(vantorra::ServerProtocolEncryption::DecryptString(
                vantorra::ServerProtocolEncryption::EncryptString(text, key), key),
            text);
  // This key has the right length of 24 characters but is not the one used to encrypt. The result
  // is then empty rather than garbled text, as it is for input that is not base64.
  EXPECT_FALSE(
      vantorra::ServerProtocolEncryption::DecryptString("VEp4VpzuowPohTFATjc5tg==", "AnotherServerKey12345678"));
  EXPECT_FALSE(vantorra::ServerProtocolEncryption::DecryptString("not base64!", key));
}

TEST(ServerProtocolEncryptionTest, NothingHappensWithoutAUsableKey) {
  // The lengths are 0, 5 and 25, around the 24 that the cipher takes; a longer key is refused, not
  // cut. Failure looks different each way: encryption returns an empty string, decryption a result
  // that tests false.
  for (const std::string key : {"", "short", "SweetMatchServerKey123456"}) {
    EXPECT_EQ(vantorra::ServerProtocolEncryption::EncryptString("x", key), "") << key;
    EXPECT_FALSE(vantorra::ServerProtocolEncryption::DecryptString("VEp4VpzuowPohTFATjc5tg==", key)) << key;
  }
}
