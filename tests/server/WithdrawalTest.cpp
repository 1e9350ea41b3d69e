/*
 * Follows money from a balance into a withdrawal and, after a rejection, back again. Requests go
 * in over a Peer as a player's would, while the operator's decision is made directly on the store
 * through decide(). A withdrawal needs a bound identity first, lowers the balance at once when
 * requested and then stays pending until it is approved or rejected. Replies, withdrawal rows,
 * ledger and audit entries are checked against each other, with config set before startServer().
 */
#include <gtest/gtest.h>

#include "server/Audit.h"
#include "server/WithdrawalBook.h"
#include "tests/server/CashPeer.h"

using namespace cash_test;

class WithdrawalTest : public BothStores {
 protected:
  WithdrawalTest() {
    config["initScore"] = 450000;
    // Item 1 is affordable twice from 450000 points, item 3 not at all. 20 yuan cost 200000
    // points, so one yuan is 10000.
    config["redeemItems"] = nlohmann::ordered_json::array(
        {{{"type", 1}, {"amount", 20}, {"score", 200000}, {"count", 0}, {"adcount", 0}},
         {{"type", 3}, {"amount", 50}, {"score", 500000}, {"count", 0}, {"adcount", 0}}});
    config["withdrawals"] = {{"dailyCountPerPlayer", 2}, {"dailyAmountTotal", 500000}};
  }
  // The default ids are not those of any binding, so a payout row that carries them would show the
  // request being believed.
  Json redeem(Peer& p, int type, const std::string& unionId = "forged-union") {
    return p.call("redeem.php", Fields{{"type", type}, {"unionId", unionId}, {"openId", "forged-open"}, {"way", 1}});
  }
  // A playerId of 0 lists all players' withdrawals. The tests take the newest from index 0.
  std::vector<cash::Withdrawal> withdrawals(std::int64_t playerId) {
    std::vector<cash::Withdrawal> out;
    store().read([&](cash::SqlConnection& db) { out = cash::WithdrawalBook::list(db, playerId, {}, false, 10); });
    return out;
  }
  // Returns an empty text when the decision was taken, otherwise the reason it was refused.
  std::string decide(std::int64_t id, bool approve) {
    std::string error;
    store().withDatabase(clock->now(), [&](cash::SqlConnection& db) {
      error = approve ? cash::WithdrawalBook::approve(db, id, "bank-ref-1", clock->now())
                      : cash::WithdrawalBook::reject(db, id, "suspicious", clock->now());
    });
    return error;
  }
};

TEST_P(WithdrawalTest, PaysOnlyTheBoundIdentityAndRefundsARejection) {
  startServer();
  Peer p = peer("device-a");
  const auto id = p.login()["playerId"].get<std::int64_t>();

  struct Case {
    const char* what;
    int type;
    int retCode;
  };
  // Before any binding nothing is paid, whatever identity the request names.
  for (const Case& c : {Case{"no bound identity", 1, -3}, Case{"unknown item", 9, -1}}) {
    Json r = redeem(p, c.type);
    EXPECT_EQ(r["retCode"], c.retCode) << c.what;
    EXPECT_TRUE(r.contains("result")) << c.what;
  }
  ASSERT_EQ(p.call("bindweixin.php", Fields{{"unionId", "union-real"}, {"nickname", "Ann"}, {"headImgUrl", "h.png"},
                                            {"openId", "open-real"}})["result"],
            "success");
  EXPECT_EQ(redeem(p, 3)["retCode"], -2) << "500000 points asked, 450000 held";
  Json ok = redeem(p, 1);
  ASSERT_EQ(ok["retCode"], 0) << ok.dump();
  EXPECT_EQ(ok["score"], 250000);
  EXPECT_EQ(ok["redeemCount"], 1);
  EXPECT_TRUE(ok["redpacketList"].is_array());
  EXPECT_EQ(redeem(p, 1)["retCode"], -4) << "one pending withdrawal per player";

  auto list = withdrawals(id);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].unionId, "union-real") << "the forged unionId of the request is ignored";
  EXPECT_EQ(list[0].openId, "open-real");
  EXPECT_EQ(list[0].amount, 200000);
  EXPECT_EQ(list[0].status, "pending");
  // 1 is pending here, 2 after the rejection and 0 after the approval.
  EXPECT_EQ(p.call("getredeemrecord.php")["recordList"][0]["resultCode"], 1);

  EXPECT_EQ(decide(list[0].id, false), "");
  EXPECT_NE(decide(list[0].id, true), "") << "a decided withdrawal is not decided again";
  Json after = p.call("updateevent.php");
  EXPECT_EQ(after["score"], 450000) << "rejected: refunded";
  Json record = p.call("getredeemrecord.php")["recordList"][0];
  EXPECT_EQ(record["resultCode"], 2);
  // The record shows yuan, while the row's amount above is the 200000 points.
  EXPECT_EQ(record["amount"], 20.0);

  // The next one is approved with its payout reference.
  ASSERT_EQ(redeem(p, 1)["retCode"], 0);
  EXPECT_EQ(decide(withdrawals(id)[0].id, true), "");
  EXPECT_EQ(p.call("getredeemrecord.php")["recordList"][0]["resultCode"], 0);
  // No request is pending and 250000 points would do, so this -4 comes from the daily count: the
  // rejected withdrawal still uses up one of the two.
  EXPECT_EQ(redeem(p, 1)["retCode"], -4) << "two a day";

  // Every step is booked and audited, and the ledger adds up to the balance.
  std::int64_t sum = 0;
  std::vector<std::string> reasons;
  for (const auto& row : store().ledger(id)) {
    // Rows of other currencies would spoil the sum.
    sum += row.currency == "score" ? row.delta : 0;
    reasons.push_back(row.reason);
  }
  // 450000 - 200000 + 200000 - 200000 leaves 250000.
  EXPECT_EQ(sum, 250000);
  EXPECT_EQ(reasons, (std::vector<std::string>{"init", "withdrawal", "refund", "withdrawal"}));
  std::vector<std::string> actions;
  store().read([&](cash::SqlConnection& db) {
    // recent() gives the newest first; inserting at the front turns the list into the order of
    // events.
    for (const auto& a : cash::Audit::recent(db, 10)) actions.insert(actions.begin(), a.action);
  });
  EXPECT_EQ(actions, (std::vector<std::string>{"identity.bind", "withdrawal.request", "withdrawal.reject",
                                               "withdrawal.request", "withdrawal.approve"}));
}

TEST_P(WithdrawalTest, TheDailyTotalCapsEveryone) {
  startServer();
  std::vector<Peer> peers;
  for (const char* device : {"device-a", "device-b", "device-c"}) {
    peers.push_back(peer(device));
    peers.back().login();
    // Without a binding the requests would end at -3 and not reach the daily total.
    peers.back().call("bindweixin.php", Fields{{"unionId", std::string("union-") + device}, {"nickname", "n"},
                                               {"headImgUrl", ""}, {"openId", ""}});
  }
  // 500000 a day: two withdrawals of 20 yuan fit, the third does not, and a rejection frees its share.
  EXPECT_EQ(redeem(peers[0], 1)["retCode"], 0);
  EXPECT_EQ(redeem(peers[1], 1)["retCode"], 0);
  // 200000 + 200000 + 200000 is over 500000. This player has nothing pending and no earlier
  // request, so only the shared total can refuse it.
  EXPECT_EQ(redeem(peers[2], 1)["retCode"], -4);
  // Either of the two may be rejected; it brings the total back to 200000, which leaves room for
  // one more.
  EXPECT_EQ(decide(withdrawals(0)[0].id, false), "");
  EXPECT_EQ(redeem(peers[2], 1)["retCode"], 0);
}

TEST_P(WithdrawalTest, AnIdentityBindsOnceToOnePlayer) {
  startServer();
  Peer a = peer("device-a"), b = peer("device-b");
  a.login();
  b.login();
  auto bind = [](Peer& p, const char* unionId) {
    return p.call("bindweixin.php", Fields{{"unionId", unionId}, {"nickname", "x"}, {"headImgUrl", ""}, {"openId", ""}});
  };
  EXPECT_EQ(bind(a, "union-1")["result"], "success");
  EXPECT_EQ(bind(a, "union-1")["result"], "success") << "the same binding again";
  EXPECT_EQ(bind(b, "union-1")["status"], -5) << "taken by another player";
  EXPECT_EQ(bind(a, "union-2")["status"], -5) << "a bound player cannot move its payouts elsewhere";
  // isAuth is true only for the id the player holds; the refused union-2 left no trace.
  EXPECT_EQ(a.call("queryauthentication.php", Fields{{"appId", kAppId}, {"unionId", "union-1"}})["isAuth"], true);
  EXPECT_EQ(a.call("queryauthentication.php", Fields{{"appId", kAppId}, {"unionId", "union-2"}})["isAuth"], false);
}

// Dividend money and scratch money leave by the same rules as points: only to the bound identity, one
// pending at a time, taken on request and booked back when the operator rejects.
TEST_P(WithdrawalTest, DividendAndScratchMoneyLeaveByTheSameRules) {
  config["withdrawals"]["bonus"] = Json::array({{{"type", 1}, {"amount", 200000}}});
  config["withdrawals"]["scratch"] = Json::array({{{"type", 1}, {"amount", 10000}}});
  startServer();
  struct Case {
    const char* request;
    std::string_view currency;
    std::int64_t amount;
    const char* records;
  };
  const Case cases[] = {{"redeembonus.php", cash::Currency::kBonus, 200000, "getredeemrecord.php"},
                        {"redeemscratch.php", cash::Currency::kScratch, 10000, "getredeemscratchrecord.php"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    // A device of its own gives each currency a new player, so no pending withdrawal carries over
    // from the case before.
    Peer p = peer(std::string("device-") + c.request);
    const auto id = p.login()["playerId"].get<std::int64_t>();
    auto held = [&] {
      std::int64_t out = 0;
      store().withPlayer(id, clock->now(), [&](cash::PlayerTransaction& tx) { out = tx.balance(c.currency); });
      return out;
    };
    // Grants exactly one withdrawal's worth, so the balance has to be 0 after the request and
    // whole again after the rejection.
    store().withPlayer(id, clock->now(), [&](cash::PlayerTransaction& tx) {
      tx.changeBalance(c.currency, c.amount, "test", "test:grant");
    });
    const Fields one{{"type", 1}};
    Json refused = p.call(c.request, one);
    EXPECT_EQ(refused["result"], "error") << "no bound identity";
    EXPECT_FALSE(refused.value("retMsg", "").empty());
    EXPECT_EQ(p.call(c.request, Fields{{"type", 9}})["result"], "error") << "no such withdrawal";
    // Neither refusal may have taken anything.
    EXPECT_EQ(held(), c.amount);

    p.call("bindweixin.php", Fields{{"unionId", std::string("union-") + c.request}, {"nickname", "n"},
                                    {"headImgUrl", ""}, {"openId", ""}});
    ASSERT_EQ(p.call(c.request, one)["result"], "success");
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(p.call(c.request, one)["result"], "error") << "one pending, and nothing left";
    auto list = withdrawals(id);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].unionId, std::string("union-") + c.request);
    EXPECT_EQ(list[0].status, "pending");
    EXPECT_EQ(p.call(c.records)["recordList"][0]["resultCode"], 1);

    EXPECT_EQ(decide(list[0].id, false), "");
    EXPECT_EQ(held(), c.amount) << "rejected: refunded";
    EXPECT_EQ(p.call(c.records)["recordList"][0]["resultCode"], 2);
  }
}

CASH_ON_BOTH_STORES(WithdrawalTest);
