/*
 * Checks how the server's configuration is generated, read and refused. The generated default
 * serves as the valid starting point: one test loads it as it is, another spoils one setting at a
 * time and expects a ConfigError that names the place. The rest cover password generation and the
 * first-run setup, which writes a server file and a game file sharing one password and leaves both
 * alone on later runs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "server/ConfigSetup.h"
#include "server/DefaultConfig.h"
#include "server/PasswordGenerator.h"
#include "server/ServerConfig.h"
#include "support/TempDir.h"

using namespace cash;
using Json = nlohmann::json;

namespace {
// Going through text gives a plain Json that the cases can edit, whatever Json type make returns.
// The password is a fixed one so that the tests can search error messages for it.
Json valid() { return Json::parse(DefaultConfig::make("maple_snowflake", 8750).dump()); }

int modeOf(const std::filesystem::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  // st_mode also holds the file type; the mask keeps the permission bits. Since st starts zeroed,
  // a file that cannot be read gives 0 and fails a comparison with 0600.
  return st.st_mode & 0777;
}
}  // namespace

TEST(ServerConfigTest, TheGeneratedConfigurationLoads) {
  auto c = ServerConfig::parse(valid(), "/srv/cash");
  // The database path is made absolute from the directory given as the second argument.
  EXPECT_EQ(c.database, "/srv/cash/cash.db");
  EXPECT_EQ(c.port, 8750);
  EXPECT_TRUE(c.app(DefaultConfig::kAppId));
  EXPECT_EQ(c.tasks.size(), 12u);
  EXPECT_EQ(c.watchCountLimit(), 20);
}

// Each case changes one thing in a fresh valid configuration, so the refusal can come from nothing
// else. The error must contain the text in mentions, with list positions counted from zero:
// tasks[1].prize is the second task's prize.
TEST(ServerConfigTest, MistakesAreNamedAndRefused) {
  struct Case {
    std::string name;
    std::function<void(Json&)> spoil;
    std::string mentions;
  };
  const Case cases[] = {
      {"short password", [](Json& j) { j["password"] = "short_pw"; }, "password"},
      {"upper-case password", [](Json& j) { j["password"] = "Maple_snowflake"; }, "password"},
      {"password without words", [](Json& j) { j["password"] = "_maplesnowflake"; }, "password"},
      {"no password", [](Json& j) { j.erase("password"); }, "password"},
      {"prefix without slash", [](Json& j) { j["urlPrefix"] = "http://127.0.0.1:8750/cash"; }, "urlPrefix"},
      {"no apps", [](Json& j) { j["apps"] = Json::array(); }, "apps"},
      {"port out of range", [](Json& j) { j["listen"]["port"] = 70000; }, "listen.port"},
      {"repeated task", [](Json& j) { j["tasks"].push_back(j["tasks"][0]); }, "repeats taskId"},
      {"task unlocked by a later one", [](Json& j) { j["tasks"][0]["preTaskId"] = 52009; }, "preTaskId"},
      {"prize as text", [](Json& j) { j["tasks"][1]["prize"] = "100"; }, "tasks[1].prize"},
      {"negative prize", [](Json& j) { j["tasks"][1]["prize"] = -1; }, "tasks[1].prize"},
      {"huge amount rate", [](Json& j) { j["tasks"][6]["maxAmountRate"] = 1e300; }, "tasks[6].maxAmountRate"},
      {"negative video limit", [](Json& j) { j["limitedConditions"]["watchCountLimit"] = -1; }, "watchCountLimit"},
      {"video limit beyond a million", [](Json& j) { j["limitedConditions"]["watchCountLimit"] = 5000000000; },
       "watchCountLimit"},
      {"level task", [](Json& j) { j["tasks"][1]["target"]["targetType"] = 101; }, "targetType"},
      {"repeated redeem type", [](Json& j) { j["redeemItems"].push_back(j["redeemItems"][0]); }, "repeats type"},
      {"limits without watchBan", [](Json& j) { j["limitedConditions"].erase("watchBan"); }, "watchBan"},
      {"adpList not a list", [](Json& j) { j["limitedConditions"]["adpList"] = "Topon"; }, "adpList"},
      {"notice without content", [](Json& j) { j["notices"]["list"][0].erase("content"); }, "content"},
      {"tiny session lifetime", [](Json& j) { j["limits"]["sessionTtlSeconds"] = 60; }, "sessionTtlSeconds"},
      {"not an object", [](Json& j) { j = Json::array(); }, "object"},
  };
  for (const auto& c : cases) {
    Json j = valid();
    c.spoil(j);
    try {
      ServerConfig::parse(j, "/srv");
      // Reached only when parse returns normally, which means the mistake went through. An
      // exception of another type is not caught here and fails the test as well.
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const ConfigError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << c.name << ": " << e.what();
      // The message never echoes the password.
      EXPECT_EQ(std::string(e.what()).find("maple_snowflake"), std::string::npos) << c.name;
    }
  }
}

// The form is judged by the same function the server offers for request passwords, and a set of
// 200 out of 200 draws shows that none came up twice.
TEST(ServerConfigTest, GeneratedPasswordsHaveTheAgreedForm) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::string p = PasswordGenerator::make();
    EXPECT_TRUE(ServerConfig::isRequestPassword(p)) << p;
    seen.insert(p);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(ServerConfigTest, FirstRunWritesBothSidesOnceWithOneSecret) {
  testing_support::TempDir dir;
  auto first = ConfigSetup::ensure(dir.path(), 9100);
  EXPECT_TRUE(first.createdServer && first.createdGame);
  EXPECT_FALSE(first.gameDiffers);
  auto server = ServerConfig::load(first.serverConfig);
  std::ifstream in(dir / ConfigSetup::kGameFile);
  Json game = Json::parse(in);
  EXPECT_EQ(game["password"], server.password);
  EXPECT_EQ(game["serverListUrl"], "http://127.0.0.1:9100/usercenter/getserverlist.php");
  EXPECT_EQ(server.urlPrefix, "http://127.0.0.1:9100/cash/");
  EXPECT_EQ(server.database, dir / "cash.db");
  EXPECT_EQ(modeOf(first.serverConfig), 0600);
  EXPECT_EQ(modeOf(dir / ConfigSetup::kGameFile), 0600);

  // The files exist by now, so the different port changes nothing and the password stays the same.
  auto second = ConfigSetup::ensure(dir.path(), 9200);
  EXPECT_FALSE(second.createdServer || second.createdGame || second.gameDiffers);
  EXPECT_EQ(ServerConfig::load(second.serverConfig).password, server.password);

  // A game file the server cannot use is only warned about; the server still starts.
  for (const char* game : {R"({"password":"other_passwords","serverListUrl":""})", R"({"password":5})",
                           R"({"password":null,"serverListUrl":["x"]})", "[1]", "not json"}) {
    // The temporary stream replaces the old content and closes at the end of this statement, so
    // the file is complete before ensure reads it. The contents range from a wrong password
    // through wrong types to text that is not JSON.
    std::ofstream(dir / ConfigSetup::kGameFile) << game;
    ConfigSetup::Result r;
    EXPECT_NO_THROW(r = ConfigSetup::ensure(dir.path(), 9100)) << game;
    EXPECT_TRUE(r.gameDiffers) << game;
  }
}
