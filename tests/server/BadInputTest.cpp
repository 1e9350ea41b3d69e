#include <gtest/gtest.h>

#include "protocol/CryptoBase.h"
#include "tests/server/CashPeer.h"

using namespace cash_test;

class BadInputTest : public CashServerFixture {};

TEST_F(BadInputTest, UnreadableRequestsGetAPlainErrorAndChangeNothing) {
  startServer();
  Peer p = peer("device-a");
  const auto playerId = p.login()["playerId"].get<std::int64_t>();
  p.event(100, 1000);

  Fields event = protocol::Envelope::common(kAppId, "device-a", p.sid());
  event["targetType"] = 100;
  event["targetId"] = 1003;
  event["targetExtra"] = 0;
  event["finishCount"] = 1;
  const std::string good = *protocol::Envelope::seal(event, kPassword);
  std::string lower = good;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  struct Case {
    std::string name, path, body, type;
  };
  const std::string form = "application/x-www-form-urlencoded";
  const Case cases[] = {
      {"over the size cap", "/cash/event.php", "data=" + good + std::string(20000, 'A'), form},
      {"lower-case hex", "/cash/event.php", "data=" + lower, form},
      {"odd-length hex", "/cash/event.php", "data=" + good.substr(1), form},
      {"not hex at all", "/cash/event.php", "data=hello%20world", form},
      {"wrong password", "/cash/event.php", "data=" + *protocol::Envelope::seal(event, "other_passwords"), form},
      {"not JSON", "/cash/event.php", "data=" + *protocol::CryptoBase::encrypt("targetId=1003", kPassword), form},
      {"a JSON list", "/cash/event.php", "data=" + *protocol::CryptoBase::encrypt("[1003]", kPassword), form},
      {"no data field", "/cash/event.php", "payload=" + good, form},
      {"empty body", "/cash/event.php", "", form},
      {"unknown request", "/cash/steal.php", "data=" + good, form},
      {"no request name", "/", "data=" + good, form},
      {"raw body", "/cash/event.php", good, "text/plain"},
  };
  for (const auto& c : cases) {
    HttpReply r = p.raw(c.path, c.body, c.type);
    EXPECT_EQ(r.status, 200) << c.name;
    EXPECT_EQ(r.json(), Json::parse(R"({"result":"error"})")) << c.name << ": " << r.body;
  }
  httplib::Client client("127.0.0.1", port);
  auto get = client.Get("/cash/event.php?data=" + good);
  ASSERT_TRUE(get);
  EXPECT_EQ(get->status, 200);
  EXPECT_EQ(Json::parse(get->body), Json::parse(R"({"result":"error"})"));

  ASSERT_EQ(store().ledger(playerId).size(), 2u);  // the starting grant and the login task, nothing more
  Json r = p.call("updateevent.php");
  EXPECT_EQ(r["score"], 3500);
  EXPECT_EQ(r["msgId"], 2);
  EXPECT_EQ(taskOf(r, 1003)["taskFinishCount"], 0);

  // The same envelope, posted properly, is counted once.
  EXPECT_EQ(p.raw("/cash/event.php", "data=" + good).json()["changeScoreList"], Json({100}));
}

TEST_F(BadInputTest, OldAndNewTemplatesAndDoubledSlashesReachTheirHandlers) {
  startServer();
  Peer p = peer("device-a");
  p.login();
  Fields f = protocol::Envelope::common(kAppId, "device-a", p.sid());
  for (const char* path : {"/cash/getnoticelist.php", "/cash//getnoticelist.php", "//cash///getnoticelist.php",
                           "/anything/getnoticelist.php"}) {
    EXPECT_EQ(p.post(path, f)["result"], "success") << path;
  }
}
