#include <gtest/gtest.h>

#include "tests/server/CashPeer.h"

using namespace cash_test;

class InviteTest : public BothStores {
 protected:
  InviteTest() {
    config["initScore"] = 0;
    config["invite"] = {{"bindPrize", 500}, {"sonShare", 0.1}, {"grandsonShare", 0.05}, {"inviteCode", 1006}};
    config["limitedConditions"]["watchCountLimit"] = 100;
  }
  static std::string codeOf(Peer& p) { return p.call("getinvitedata.php")["inviteCode"].get<std::string>(); }
  static Json bind(Peer& p, const std::string& code) { return p.call("bindinvitecode.php", Fields{{"inviteCode", code}}); }
};

TEST_P(InviteTest, ParentsEarnAShareOfTheirChildrensPrizesClaimedOnce) {
  startServer();
  Peer a = peer("device-a"), b = peer("device-b"), c = peer("device-c");
  for (Peer* p : {&a, &b, &c}) p->login();
  const std::string codeA = codeOf(a), codeB = codeOf(b);
  EXPECT_EQ(codeA.size(), 8u);
  EXPECT_NE(codeA, codeB);

  Json bound = bind(b, codeA);
  ASSERT_EQ(bound["result"], "success") << bound.dump();
  EXPECT_EQ(bound["parentInviteCode"], codeA);
  EXPECT_EQ(bound["changeScoreList"], Json({500}));
  ASSERT_EQ(bind(c, codeB)["result"], "success");
  EXPECT_EQ(b.call("getinvitedata.php")["parentInviteCode"], codeA);
  // The parent's invite task counted each bind.
  EXPECT_EQ(taskOf(a.call("updateevent.php"), 50010)["taskFinishCount"], 1);

  // c earns 100 a video, 10 times: 1000 points; b gets 10 %, a 5 %.
  for (int i = 0; i < 10; ++i) c.event(100, 1003);
  EXPECT_EQ(b.call("heartbeat.php")["requestClaimCommissionPrize"], true);
  Json claim = b.call("claimcommissionprize.php");
  EXPECT_EQ(claim["changeScoreList"], Json({100}));
  EXPECT_EQ(claim["gotTipList"].size(), 1u);
  Json again = b.call("claimcommissionprize.php");
  EXPECT_FALSE(again.contains("score")) << "claimed once";
  EXPECT_EQ(b.call("heartbeat.php")["requestClaimCommissionPrize"], false);
  EXPECT_EQ(a.call("claimcommissionprize.php")["changeScoreList"], Json({50}));

  Json records = a.call("getcommissionprizerecord.php")["recordList"];
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["type"], 2) << "c is a's grandson";
  EXPECT_EQ(records[0]["sumPrize"], 50);
  EXPECT_EQ(records[0]["addDate"], "2026-03-01");
}

TEST_P(InviteTest, ACodeIsBoundOnceAndNeverInALoop) {
  startServer();
  Peer a = peer("device-a"), b = peer("device-b"), c = peer("device-c");
  for (Peer* p : {&a, &b, &c}) p->login();
  ASSERT_EQ(bind(b, codeOf(a))["result"], "success");
  ASSERT_EQ(bind(c, codeOf(b))["result"], "success");
  struct Case {
    const char* what;
    Peer* who;
    std::string code;
  };
  const Case cases[] = {
      {"its own code", &a, codeOf(a)},
      {"a grandchild's code", &a, codeOf(c)},
      {"a child's code", &a, codeOf(b)},
      {"a second parent", &b, codeOf(c)},
      {"an unknown code", &a, "NOSUCH99"},
  };
  for (const auto& k : cases) {
    Json r = bind(*k.who, k.code);
    EXPECT_EQ(r["result"], "error") << k.what;
    EXPECT_FALSE(r.contains("status")) << k.what;
  }
  EXPECT_EQ(a.call("getinvitedata.php")["parentInviteCode"], "");
  // Typed in lower case with blanks, a code still reads.
  Peer d = peer("device-d");
  d.login();
  std::string lower = codeOf(a);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_EQ(bind(d, " " + lower + " ")["result"], "success");
}

CASH_ON_BOTH_STORES(InviteTest);
