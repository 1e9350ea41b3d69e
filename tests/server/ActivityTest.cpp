/*
 * Plays the daily activities (wheel, level prizes, sign-in, scratch cards, quiz, lottery and
 * dividend points) through the server's request names and checks the JSON replies. Each test fills
 * its part of config, starts the server, logs its peers in and then sends requests in an order
 * that matters, because every step changes stored state the next one relies on. Days and periods
 * pass by advancing the shared clock, not by waiting. Prizes must be paid once, so the tests
 * repeat requests and compare balances.
 */
#include <gtest/gtest.h>

#include "server/LotteryBook.h"
#include "server/WheelHandlers.h"
#include "tests/server/CashPeer.h"

using namespace cash_test;

// The clock starts at 10:00 of the server day.
class ActivityTest : public BothStores {
 protected:
  // The whole default wheel is copied before its limit is lowered, because the wheel test reads
  // seccodeKey from config; with dailyLimit alone that read would find null and throw. The
  // starting score of 1000 is the base of the balances checked below.
  ActivityTest() {
    config["initScore"] = 1000;
    config["wheel"] = cash::ActivityConfig::defaults()["wheel"];
    config["wheel"]["dailyLimit"] = 2;
  }
  static std::int64_t score(Peer& p) { return p.call("updateevent.php")["score"].get<std::int64_t>(); }
};

TEST_P(ActivityTest, TheWheelPaysOneSpinPerCheckValueUpToTheDailyLimit) {
  startServer();
  Peer p = peer("device-a");
  p.login();
  // The test computes check values with the server's own function and key. The first argument is
  // the number of spins already made today: 0, then 1, then 2.
  const int key = config["wheel"]["seccodeKey"].get<int>();
  Json data = p.call("getwheeldata.php");
  ASSERT_EQ(data["prizeList"].size(), 6u);
  EXPECT_EQ(data["rotateCount"], 0);

  // One above the right value is refused. The next request still succeeds with count 0, so a
  // refused spin does not move the counter.
  EXPECT_EQ(p.call("rotatewheel.php", Fields{{"seccode", cash::WheelHandlers::seccode(0, key) + 1}})["result"], "error");
  Json spin = p.call("rotatewheel.php", Fields{{"seccode", cash::WheelHandlers::seccode(0, key)}});
  ASSERT_EQ(spin["result"], "success") << spin.dump();
  std::set<int> ids;
  for (const auto& prize : data["prizeList"]) ids.insert(prize["prizeId"].get<int>());
  EXPECT_TRUE(ids.count(spin["prizeId"].get<int>()));
  EXPECT_EQ(spin["rotateCount"], 1);
  EXPECT_EQ(spin["allPlayersRotateCount"], 1);
  const auto afterOne = score(p);
  // Which prize comes up is not fixed, so only a rise in the score can be expected.
  EXPECT_GT(afterOne, 1000);
  // The same request again carries a stale check value and pays nothing.
  EXPECT_EQ(p.call("rotatewheel.php", Fields{{"seccode", cash::WheelHandlers::seccode(0, key)}})["result"], "error");
  EXPECT_EQ(score(p), afterOne);
  EXPECT_EQ(p.call("rotatewheel.php", Fields{{"seccode", cash::WheelHandlers::seccode(1, key)}})["result"], "success");
  // The check value for two spins is right here, so the refusal comes from dailyLimit.
  EXPECT_EQ(p.call("rotatewheel.php", Fields{{"seccode", cash::WheelHandlers::seccode(2, key)}})["result"], "error")
      << "two spins a day";
}

TEST_P(ActivityTest, LevelPrizesOpenWithTheLevelAndPayOnce) {
  config["levelPrizes"] = {{"list", {{{"prizeId", 7}, {"type", 0}, {"level", 3}, {"prize", 300}},
                                     {{"prizeId", 8}, {"type", 1}, {"level", 2}, {"prize", 900}}}}};
  startServer();
  Peer p = peer("device-a");
  p.login();
  // Each type has a single prize in this config, so entry 0 is the one meant. Status goes from 0
  // (level not reached) to 1 (claimable) to 2 (claimed).
  auto statusOf = [&](int type) { return p.call("getlevelprizedata.php", Fields{{"type", type}})["prizeList"][0]["status"]; };
  EXPECT_EQ(statusOf(0), 0);
  EXPECT_EQ(p.call("claimlevelprize.php", Fields{{"prizeId", 7}, {"type", 0}})["result"], "error");
  p.event(101, 1000, 0, 3);
  EXPECT_EQ(statusOf(0), 1);
  Json claim = p.call("claimlevelprize.php", Fields{{"prizeId", 7}, {"type", 0}});
  EXPECT_EQ(claim["changeScoreList"], Json({300}));
  EXPECT_EQ(claim["prizeList"][0]["status"], 2);
  // A repeated claim is answered with an empty list of changes, while an id sent with the wrong
  // type is an error.
  EXPECT_EQ(p.call("claimlevelprize.php", Fields{{"prizeId", 7}, {"type", 0}})["changeScoreList"], Json::array());
  EXPECT_EQ(p.call("claimlevelprize.php", Fields{{"prizeId", 8}, {"type", 0}})["result"], "error") << "wrong type";
  // 1000 + 300: neither the repeated claim nor the refused prize of 900 added anything.
  EXPECT_EQ(score(p), 1300);
}

TEST_P(ActivityTest, SignInSlotsFollowTheClockAndPayOncePerDay) {
  // At 10:00 slot 1 (6 to 8) and slot 2 (7 to 9) have lapsed, slot 3 (9 to 12) is open and slot 4
  // (20 to 22) has not begun. That gives the statuses 2, 2, 1, 0.
  config["sign"] = {{"reSignPerDay", 1},
                    {"slots", {{{"signId", 1}, {"beginHour", 6}, {"intervalHour", 2}, {"prize", 100}, {"repPrize", 40}},
                               {{"signId", 2}, {"beginHour", 7}, {"intervalHour", 2}, {"prize", 100}, {"repPrize", 40}},
                               {{"signId", 3}, {"beginHour", 9}, {"intervalHour", 3}, {"prize", 200}, {"repPrize", 80}},
                               {{"signId", 4}, {"beginHour", 20}, {"intervalHour", 2}, {"prize", 300}, {"repPrize", 90}}}}};
  startServer();
  Peer p = peer("device-a");
  p.login();
  auto statuses = [&] {
    std::vector<int> out;
    const Json list = p.call("getsigndata.php")["signList"];
    for (const auto& s : list) out.push_back(s["status"].get<int>());
    return out;
  };
  EXPECT_EQ(statuses(), (std::vector<int>{2, 2, 1, 0}));
  struct Step {
    int signId, mode;
    std::vector<int> paid;
    const char* result;
  };
  // The steps share one player and one day, so their order counts: re-signing slot 1 uses up
  // reSignPerDay and makes slot 2 fail. Mode 0 signs an open slot, mode 1 re-signs a lapsed one at
  // the lower repPrize.
  const Step steps[] = {
      {3, 0, {200}, "success"}, {3, 0, {}, "success"},   // signed once; repeated, nothing more
      {4, 0, {}, "error"},                                // not open yet
      {1, 1, {40}, "success"},                            // a lapsed slot re-signed
      {2, 1, {}, "error"},                                // one re-sign a day
      {2, 0, {}, "error"},                                // lapsed slots are not signed routinely
  };
  for (const auto& s : steps) {
    Json r = p.call("sign.php", Fields{{"signId", s.signId}, {"mode", s.mode}});
    EXPECT_EQ(r["result"], s.result) << s.signId << "/" << s.mode;
    if (r["result"] == "success") EXPECT_EQ(r["changeScoreList"], Json(s.paid)) << s.signId;
  }
  // Status 3 marks a slot signed in time and 4 a re-signed one. The score is 1000 + 200 + 40 =
  // 1240.
  EXPECT_EQ(statuses(), (std::vector<int>{4, 2, 3, 0}));
  EXPECT_EQ(score(p), 1240);

  // The cash sign-in counts one a day.
  EXPECT_EQ(p.call("getcashsigndata.php")["isTodaySigned"], false);
  EXPECT_EQ(p.call("cashsign.php", Fields{{"signId", 60101}})["signList"][0]["finishSignCount"], 1);
  EXPECT_EQ(p.call("cashsign.php", Fields{{"signId", 60101}})["signList"][0]["finishSignCount"], 1);
  // A full day later the count goes on from 1 to 2, so it runs across days and is not reset.
  clock->advance(86400);
  p.login();
  EXPECT_EQ(p.call("cashsign.php", Fields{{"signId", 60101}})["signList"][0]["finishSignCount"], 2);
}

TEST_P(ActivityTest, AScratchCardIsIssuedOncePerSectionAndPaidOnce) {
  // Section 1 holds two cards for all players together, so p and q empty it and r finds none. Card
  // type 1 has a single possible prize, 300 of cate 0, which makes the draw predictable.
  config["scratch"] = {{"doublePerDay", 1},
                       {"sections", {{{"scratchId", 1}, {"beginHour", 9}, {"intervalHour", 3}, {"cards", {{{"type", 1}, {"count", 2}}}}},
                                     {{"scratchId", 2}, {"beginHour", 9}, {"intervalHour", 3}, {"cards", {{{"type", 1}, {"count", 5}}}}},
                                     {{"scratchId", 3}, {"beginHour", 14}, {"intervalHour", 3}, {"cards", {{{"type", 1}, {"count", 5}}}}}}},
                       {"prizes", {{"1", {{{"cate", 0}, {"count", 300}}}}, {"2", Json::array()}, {"3", Json::array()}}}};
  startServer();
  Peer p = peer("device-a"), q = peer("device-b"), r = peer("device-c");
  for (Peer* x : {&p, &q, &r}) x->login();
  auto card = [](Peer& x, int id) { return x.call("scratchcard.php", Fields{{"type", 1}, {"scratchId", id}}); };
  auto claim = [](Peer& x, int id, bool twice) {
    return x.call("claimscratchprize.php", Fields{{"isDouble", twice}, {"scratchId", id}});
  };
  Json first = card(p, 1);
  ASSERT_EQ(first["result"], "success") << first.dump();
  EXPECT_EQ(first["cate"], 0);
  EXPECT_EQ(first["count"], 300);
  EXPECT_EQ(first["scratchList"][0]["cardCountList"][0]["leftCount"], 1);
  // Asking again before claiming returns the card already issued and takes nothing from the stock,
  // so leftCount stays at 2 - 1 = 1.
  EXPECT_EQ(card(p, 1)["scratchList"][0]["cardCountList"][0]["leftCount"], 1) << "asked again: the same card";
  EXPECT_EQ(card(q, 1)["result"], "success");
  EXPECT_EQ(card(r, 1)["result"], "error") << "sold out";
  EXPECT_EQ(card(p, 3)["result"], "error") << "the section has not begun";

  EXPECT_EQ(claim(p, 1, true)["changeScoreList"], Json({600})) << "doubled";
  EXPECT_EQ(claim(p, 1, true)["result"], "error") << "paid once";
  EXPECT_EQ(card(p, 1)["result"], "error") << "the section's card is used";
  ASSERT_EQ(card(p, 2)["result"], "success");
  // With the day's doubling spent, a claim that asks for one is still paid, at the plain 300, and
  // not refused.
  EXPECT_EQ(claim(p, 2, true)["changeScoreList"], Json({300})) << "one doubling a day";
  Json ranking = p.call("getrankinglist.php", Fields{{"rankingType", 3}, {"start", 0}, {"stop", 49}, {"reverse", true}});
  EXPECT_EQ(ranking["myRanking"], 1);
  // p has drawn and claimed two cards, and the ranking shows 2.
  EXPECT_EQ(ranking["myScore"], 2);
}

TEST_P(ActivityTest, AQuizPeriodIsDrawnOnceAndSettledOnce) {
  // The prize is basePrize plus stakeShare of the stakes: 5000 + 0.5 * 2 * 100 = 5100 after two
  // guesses. The period of 3600 seconds started at 10:00 ends at 11:00.
  config["quiz"] = {{"periodSeconds", 3600}, {"countLimit", 2}, {"cost", 100}, {"basePrize", 5000}, {"stakeShare", 0.5}};
  startServer();
  Peer p = peer("device-a"), q = peer("device-b");
  p.login();
  q.login();
  Json data = p.call("getguessdata.php");
  ASSERT_EQ(data["result"], "success");
  EXPECT_EQ(data["endTime"], "2026-03-01 11:00:00");
  EXPECT_EQ(data["requestSettlePreGuess"], false);
  Json guess = p.call("submitnumber.php", Fields{{"number", 4123}});
  EXPECT_EQ(guess["changeScoreList"], Json({-100}));
  EXPECT_EQ(guess["numberList"], Json({4123}));
  EXPECT_EQ(guess["numberDistriCountList"][4], 1);
  EXPECT_EQ(p.call("submitnumber.php", Fields{{"number", 4123}})["result"], "error") << "a number once";
  EXPECT_EQ(p.call("submitnumber.php", Fields{{"number", 10000}})["result"], "error");
  // This guess is accepted after two refused ones, so refusals do not use up countLimit.
  EXPECT_EQ(p.call("submitnumber.php", Fields{{"number", 17}})["result"], "success");
  EXPECT_EQ(p.call("submitnumber.php", Fields{{"number", 18}})["result"], "error") << "two a period";
  EXPECT_EQ(p.call("getguessdata.php")["prize"], 5100);

  clock->advance(3600);
  p.login();
  q.login();
  Json next = q.call("getguessdata.php");  // the first request after the end draws the period
  EXPECT_EQ(next["activityId"], 2);
  EXPECT_EQ(p.call("getguessdata.php")["requestSettlePreGuess"], true);
  // The score is read before settlepreguess.php is called: the prize is paid when the period is
  // drawn, and settling only reports the outcome.
  EXPECT_EQ(score(p), 1000 - 200 + 5100) << "the only guesser won";
  Json settled = p.call("settlepreguess.php");
  ASSERT_EQ(settled["result"], "success") << settled.dump();
  EXPECT_EQ(settled["activityId"], 1);
  EXPECT_EQ(settled["playerId"], p.login()["playerId"]);
  // Both numbers belong to p, and either may be the one drawn.
  EXPECT_TRUE(settled["guessNumber"] == 4123 || settled["guessNumber"] == 17);
  EXPECT_EQ(settled["preNumberList"], Json({17, 4123}));
  EXPECT_EQ(p.call("settlepreguess.php")["result"], "error") << "settled once";
  EXPECT_EQ(score(p), 5900) << "settling pays nothing more";
  // q guessed nothing; with isSelf false it sees the winning record of p.
  Json winners = q.call("getguesswinningrecord.php", Fields{{"isSelf", false}});
  ASSERT_EQ(winners["recordList"].size(), 1u);
  EXPECT_EQ(winners["totalPrize"], 5100);
}

TEST_P(ActivityTest, AFullLotteryPeriodIsDrawnAtARandomMomentWithTheShownNumber) {
  // One video gives 600 tickets, so two players hold 1200, enough to fill the 1000 numbers. A
  // countLimit of 1000 keeps the per-player limit out of the way.
  config["lottery"] = {{"numbers", 1000}, {"countLimit", 1000}, {"prize", 7777}, {"ticketsPerVideo", 600}, {"drawDelaySeconds", 30}};
  startServer();
  Peer p = peer("device-a"), q = peer("device-b");
  const auto pid = p.login()["playerId"];
  q.login();
  const Fields watch{{"videoSrc", "x"}, {"isClick", false}, {"adpId", "Topon"}};
  EXPECT_EQ(p.call("watchvideo.php", watch)["changeTicketList"], Json({600}));
  q.call("watchvideo.php", watch);
  Json mine = p.call("exchangecatchnumber.php", Fields{{"count", 999}});
  ASSERT_EQ(mine["result"], "success") << mine.dump();
  EXPECT_EQ(mine["ticket"], 0);
  // The 999 asked for are cut to the 600 tickets held. A run is written as its first number and
  // how many follow it, so 0 with count 599 means 0 to 599.
  EXPECT_EQ(mine["numberList"], Json::parse(R"([{"number":0,"count":599}])"));
  Json theirs = q.call("exchangecatchnumber.php", Fields{{"count", 600}});
  // Only 400 numbers are left for q: 600 to 999, written as 600 with count 399.
  EXPECT_EQ(theirs["numberList"].back(), Json::parse(R"({"number":600,"count":399})"));
  EXPECT_EQ(theirs["allPlayersCatchCount"], 1000);
  Json full = p.call("exchangecatchnumber.php", Fields{{"count", 1}});
  EXPECT_EQ(full["retCode"], -1);
  EXPECT_FALSE(full["retMsg"].get<std::string>().empty());

  clock->advance(31);  // past any draw time
  Json next = q.call("getcatchdata.php");
  EXPECT_EQ(next["activityId"], 2);
  EXPECT_EQ(next["allPlayersCatchCount"], 0);
  Json drawn = p.call("settleprecatch.php");
  ASSERT_EQ(drawn["result"], "success") << drawn.dump();
  // Turns the clock part of "2026-03-01 11:00:00" into the number 110000. The fixed positions rely
  // on this date format.
  auto hhmmss = [](const std::string& t) { return std::stoll(t.substr(11, 2) + t.substr(14, 2) + t.substr(17, 2)); };
  // The winning number is worked out again from the two times in the reply, so it must follow from
  // what the player is shown.
  const auto number = cash::LotteryBook::winningNumber(hhmmss(drawn["firstCatchTime"].get<std::string>()),
                                                       hhmmss(drawn["endTime"].get<std::string>()));
  EXPECT_EQ(drawn["catchNumber"], number);
  // p holds 0 to 599 and q the rest, so the number decides the owner. The request by p succeeds
  // whichever of them won.
  EXPECT_EQ(drawn["playerId"], number < 600 ? pid : q.login()["playerId"]);
  EXPECT_EQ(drawn["prize"], 7777);
  EXPECT_EQ(p.call("settleprecatch.php")["result"], "error") << "settled once";
  EXPECT_EQ(p.call("getcatchwinningrecord.php", Fields{{"isSelf", false}})["recordList"].size(), 1u);
}

TEST_P(ActivityTest, TheDaysDividendPointIsClaimedOnce) {
  // Two finished events complete the day's progress, which is why two identical events follow
  // below.
  config["bonus"] = {{"finishesPerPoint", 2}, {"dailyPlatformGains", 100000}};
  startServer();
  Peer p = peer("device-a");
  p.login();
  Json data = p.call("getbonusdata.php");
  EXPECT_EQ(data["activeProgress"], 0.0);
  // A claim made too early is answered with 0 points and does not use up the day's claim.
  EXPECT_EQ(p.call("claimpoint.php")["point"], 0) << "the day's progress is not complete";
  p.event(100, 1003);
  p.event(100, 1003);
  data = p.call("getbonusdata.php");
  EXPECT_EQ(data["activeProgress"], 1.0);
  EXPECT_EQ(data["isPointClaimed"], false);
  Json claimed = p.call("claimpoint.php");
  EXPECT_EQ(claimed["isPointClaimed"], true) << "or the client asks again and again";
  EXPECT_EQ(claimed["point"], 1);
  EXPECT_EQ(p.call("claimpoint.php")["point"], 1);
  // Today's point earns from tomorrow on.
  EXPECT_EQ(p.call("getbonusdata.php")["requestClaimDailyBonusPrize"], false);
  Json piece = p.call("createbonuspiece.php", Fields{{"createPiece", true}});
  ASSERT_TRUE(piece.contains("type"));
  EXPECT_EQ(p.call("createbonuspiece.php", Fields{{"createPiece", true}})["result"], "error") << "one a day";
  EXPECT_EQ(p.call("createbonuspiece.php", Fields{{"createPiece", false}})["result"], "error") << "too few to compound";
  clock->advance(86400);
  // The point was claimed the day before, so only now is there a dividend to ask for. A repeated
  // claim answers with the same amount.
  p.login();
  EXPECT_EQ(p.call("getbonusdata.php")["requestClaimDailyBonusPrize"], true);
  EXPECT_EQ(p.call("claimdailybonusprize.php")["amount"], 10.0) << "the one point takes the day's whole gains";
  EXPECT_EQ(p.call("claimdailybonusprize.php")["amount"], 10.0);
  Json ranking = p.call("getrankinglist.php", Fields{{"rankingType", 1}, {"start", 0}, {"stop", 29}, {"reverse", true}});
  EXPECT_EQ(ranking["rankingList"].size(), 1u);
  EXPECT_EQ(ranking["myRanking"], 1);
}

// TEST_P cases run only for a suite that is instantiated, so a new fixture needs such a line too.
CASH_ON_BOTH_STORES(ActivityTest);
