// Every request of the tasks, withdrawals, invitations, dividends and activities sent to the real cash
// server, each reply checked in the holder it goes to. One player plays through each table in order, as the
// later requests need what the earlier ones did (a bound identity before a withdrawal, a ticket before a
// lottery number, a closed period before its settlement).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "server/AdminCommands.h"
#include "support/LogCapture.h"
#include "tests/game/cash/CashTestSupport.h"
#include "tests/server/CashPeer.h"

namespace cash_client_test {
namespace {

using game::RedPacketData;
using testing_support::LogCapture;

// One row of a play: the label names the request in failure messages, send issues it, and check
// reads the holders once the answers are in.
struct Step {
  const char* request;
  std::function<void(RedPacketData&)> send;
  std::function<void(RedPacketData&)> check;
};

// Runs the real server and one logged-in client. A test starts the server, calls StartUp, then
// hands Play its steps. Settings belong in SetUp, before the server starts, and the client pointer
// is null until StartUp has logged in.
class CashRequestsTest : public CashClientFixture {
 protected:
  void SetUp() override {
    CashClientFixture::SetUp();
    // At 10000 points a yuan this covers the one-yuan withdrawal, yet stays well below the 500000
    // points of the one that has to be refused.
    server.config["initScore"] = 300000;
    // A server day that does not end while the test runs (a quiz period ends on the hour).
    server.clock = std::make_shared<cash_test::ManualClock>();
    // Open all day, so the sections and slots do not hang on the hour either.
    server.config["scratch"]["sections"] = OrderedJson::array(
        {{{"scratchId", 1}, {"beginHour", 0}, {"intervalHour", 24}, {"cards", {{{"type", 1}, {"count", 500}}}}}});
    // The prize of 100 is what the sign step expects to be added to the score; the 500 cards above
    // are what the scratch step counts down to 499.
    server.config["sign"]["slots"] = OrderedJson::array(
        {{{"signId", 1}, {"beginHour", 0}, {"intervalHour", 24}, {"prize", 100}, {"repPrize", 50}}});
  }

  // Runs the steps in order on the same client, so each one starts from the state the earlier ones
  // left. A failed ASSERT inside a step's lambda leaves only that lambda, while one in this loop
  // ends the whole play.
  void Play(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      SCOPED_TRACE(s.request);
      s.send(*client);
      // A heartbeat's answer may ask for a commission claim, the notices or the tasks. The timed one comes a
      // game second after the login, in whichever step the server's speed puts it, so every step sends one.
      client->HeartBeat();
      // The checks read the holders directly, so the answers to the step's own requests, and to
      // those the heartbeat sets off, have to be in first.
      ASSERT_TRUE(Settle());
      s.check(*client);
      // Compared after every step, so a step in which the server pays the player by a side effect
      // must also bring the new score to the client.
      EXPECT_EQ(client->score, server.balance(client->playerId)) << "the score shown is the server's";
    }
  }
  // Reads the record straight from the server's store and returns a copy, so it shows the state at
  // the time of the call. The result is dereferenced unchecked, so the player must already have
  // logged in.
  cash::PlayerRecord Player() { return *server.server().services().store->findPlayer(client->playerId); }
  // Ends the running quiz or lottery period as the operator does.
  void Close(const std::string& activity) {
    std::ostringstream out;
    auto& s = server.server().services();
    // Runs the command on the running server's own store and clock, so the next request already
    // meets the closed period. The command's output is printed if it does not return 0.
    EXPECT_EQ(cash::AdminCommands(s.config, *s.store, s.clock->now(), out).run({"close", activity}), 0) << out.str();
  }
  // A second device on the same server, as another player's phone.
  cash_test::Peer Other(const std::string& device) {
    cash_test::Peer p(server.port(), device);
    p.login();
    return p;
  }

  // The client and the level packets' holder, as the cash layer makes them.
  void StartUp() {
    // Made before the login, so the holder exists by the time level prize replies arrive; the
    // steps reach it through LevelRedData::Instance.
    engine::GameObject::create("LevelRedData")->addComponent<game::LevelRedData>();
    client = LogIn(server.serverListUrl());
  }

  ServerUnderTest server;
  RedPacketData* client = nullptr;
  // Captures at Debug level, since many checks look for a log line where the reply leaves no other
  // trace in a holder.
  LogCapture log{engine::LogLevel::Debug};
};

// The order carries the test: the identity is bound before the withdrawal, and that withdrawal,
// still under review, is the reason the later bonus withdrawal is refused. The player is both a
// child, of the parent device, and a parent, of the child device.
TEST_F(CashRequestsTest, TasksWithdrawalsInvitationsAndDividends) {
  ASSERT_TRUE(server.start());
  StartUp();
  ASSERT_TRUE(client);
  // A second player whose invite code the client binds further down; it talks to the server
  // directly, without a client of its own.
  cash_test::Peer parent = Other("parent-device");
  const std::string parentCode = parent.call("getinvitedata.php")["inviteCode"];
  // Shared by reference between the steps. It first counts the runs of the authentication
  // callback, from 0 to 1, and from the withdrawal on it holds the score before a step.
  int before = 0;

  Play({
      {"updateevent", [](RedPacketData& c) { c.taskLisk.clear(); c.SendGetTaskListRequest(); },
       [](RedPacketData& c) { ASSERT_NE(c.GetTaskData(2001), nullptr); EXPECT_EQ(c.GetTaskData(1000)->status, 1); }},
      {"bindweixin", [](RedPacketData& c) { c.SendWechatBindRequest("union-t", "Tess", "", "open-t"); },
       [this](RedPacketData&) { EXPECT_EQ(Player().unionId, "union-t"); EXPECT_TRUE(log.Contains("wechat bind success")); }},
      {"queryauthentication",
       [&](RedPacketData& c) {
         // Cleared so that the true in the check can only come from this reply, not from what an
         // earlier answer left.
         c.isAuth = false;
         c.SendCheckRequest("union-t", [&] { ++before; });
       },
       [&](RedPacketData& c) { EXPECT_TRUE(c.isAuth); EXPECT_EQ(before, 1) << "the callback ran"; }},
      {"redeem (and its records)",
       [&](RedPacketData& c) {
         // The refused withdrawal after this one compares with the same value, so its own step
         // must not set it again: the score has to stay at this value minus 10000.
         before = c.score;
         game::WechatManager::SetUserInfo("union-t", "Tess", "", "open-t");
         c.SendPlayerExchangeRequest(10);  // one yuan, 10000 points
       },
       [&](RedPacketData& c) {
         EXPECT_EQ(c.score, before - 10000);
         EXPECT_EQ(c.playerExchangeTimes, 1);
         ASSERT_EQ(c.recordList.size(), 1u) << "a withdrawal asks for the records";
         EXPECT_FLOAT_EQ(c.recordList[0].amount, 1.0f);
         EXPECT_TRUE(log.Contains("cash message: "));
       }},
      {"redeem refused", [](RedPacketData& c) { c.SendPlayerExchangeRequest(3); },  // 500000 points: too few
       [&](RedPacketData& c) { EXPECT_EQ(c.playerExchangeTimes, 1); EXPECT_EQ(c.score, before - 10000); }},
      {"getredeemrecord", [](RedPacketData& c) { c.recordList.clear(); c.SendGetExchangeRecordListRequest(); },
       [](RedPacketData& c) { EXPECT_EQ(c.recordList.size(), 1u); }},
      {"getinvitedata", [](RedPacketData& c) { c.SendGetInviteRequest(); },
       [this](RedPacketData& c) {
         EXPECT_EQ(c.inviteCode, Player().inviteCode);
         // The same 1000 points that the next step, binding the parent's code, must add to the
         // score.
         EXPECT_EQ(game::ShareData::GetBingInvitePrize(), 1000);
       }},
      {"bindinvitecode", [&](RedPacketData& c) { before = c.score; c.SendBindInviteCodeRequest(parentCode); },
       [&](RedPacketData& c) { EXPECT_EQ(c.parentInviteCode, parentCode); EXPECT_EQ(c.score, before + 1000); }},
      {"getcommissionprizerecord",
       [this](RedPacketData& c) {
         // A friend who bound this player's code wins a level: a tenth of its prize is this player's.
         cash_test::Peer child = Other("child-device");
         // The binding has to come before the level event, because the share is owed to whoever is
         // the friend's parent when the prize is won.
         child.call("bindinvitecode.php", cash_test::Fields{{"inviteCode", c.inviteCode}});
         child.event(100, 2001);
         c.SendGetInvitePrizeRequest();
         // The payment happened on the server during the friend's requests, so the client's score
         // would be behind in Play's comparison without a further request.
         c.SendGetTaskListRequest();  // the invitation task paid this player meanwhile

       },
       [](RedPacketData&) { EXPECT_FALSE(game::ShareData::GetShareData().empty()); }},
      // The first heartbeat may have claimed it already (the server asks for the claim once a share is due).
      {"claimcommissionprize", [](RedPacketData& c) { c.SendClaimInvitePrizeRequest(); },
       [this](RedPacketData& c) {
         // Looks at the ledger and not at the score, because the claim may have been paid in an
         // earlier step. The share is 20, a tenth of the friend's 200, and exactly one entry
         // catches both a missing and a double payment.
         const auto ledger = server.server().services().store->ledger(c.playerId);
         EXPECT_EQ(std::count_if(ledger.begin(), ledger.end(),
                                 [](const cash::LedgerEntry& e) { return e.currency == "score" && e.reason == "commission" && e.delta == 20; }),
                   1)
             << "the friend's share is paid once";
       }},
      {"getnoticelist", [](RedPacketData& c) { c.noticeList.clear(); c.SendGetdAnnouncement(); },
       [](RedPacketData& c) {
         EXPECT_EQ(c.noticeList, std::vector<std::string>{"欢迎来到甜蜜消消乐！"});
         EXPECT_EQ(c.marqueeInterval, 180);
       }},
      {"rebornscore",
       [](RedPacketData& c) {
         // Emptied so that finding kinds 0 and 1 afterwards proves both were received again.
         game::LevelRedData::Instance->_LevelRedData.clear();
         c.SendRebornRequest();
       },
       [](RedPacketData&) {
         const auto& levels = game::LevelRedData::Instance->_LevelRedData;
         EXPECT_TRUE(levels.count(0) && levels.count(1)) << "both kinds of level prize asked for again";
       }},
      {"getbonusdata (and the point ranking)",
       [](RedPacketData& c) { game::ProfitDataMgr::Reset(); c.SendGetBonusRequest(); },
       [](RedPacketData&) {
         auto& profit = game::ProfitDataMgr::getInstance();
         EXPECT_FLOAT_EQ(profit.platformGains, 100.0f);
         EXPECT_GT(profit.activeProgress, 0.0f) << "the login task counts towards the day";
         EXPECT_EQ(profit.pieceList.size(), 5u);
         // Either holder will do: the ranking's answer may show in the list or in the player's own
         // place.
         EXPECT_TRUE(profit.rankListDic.count(1) || profit.myRankingDic.count(1)) << "the point ranking came";
       }},
      {"getrankinglist", [](RedPacketData& c) { c.SendGetRankingRequest(3, 0, 49, true); },
       [](RedPacketData&) { EXPECT_TRUE(game::ProfitDataMgr::getInstance().myRankingDic.count(3)); }},
      {"createbonuspiece (refused)", [](RedPacketData& c) { c.SendCompoundRequest(true, true); },
       [this](RedPacketData&) { EXPECT_TRUE(log.Contains("完成今日进度后可领取碎片")) << "its reason is shown"; }},
      {"claimdailybonusprize", [](RedPacketData& c) { game::ProfitDataMgr::Reset(); c.SendClaimBonusRequest(); },
       [](RedPacketData&) { EXPECT_FLOAT_EQ(game::ProfitDataMgr::getInstance().platformGains, 100.0f); }},
      {"redeembonus (refused)", [](RedPacketData& c) { c.SendRedeemBonusRequest(1); },
       [this](RedPacketData&) { EXPECT_TRUE(log.Contains("已有提现正在审核中")) << "one withdrawal waits already"; }},
      {"claimpoint",
       [](RedPacketData& c) {
         game::ProfitDataMgr::Reset();
         // Raised by hand because the request is sent directly here; the check then shows that the
         // answer lowers it.
         game::ProfitDataMgr::getInstance().pointClaimInFlight = true;
         EXPECT_TRUE(c.SendClainPointRequest());
       },
       [](RedPacketData&) {
         auto& profit = game::ProfitDataMgr::getInstance();
         EXPECT_FALSE(profit.pointClaimInFlight);
         // The gains were reset before the claim, so the 100 shows that the bonus data was fetched
         // again after it.
         EXPECT_FLOAT_EQ(profit.platformGains, 100.0f);
       }},
  });
}

// Plays the wheel, level packets, quiz, lottery, scratch cards and both sign-ins on one player.
// Within each activity the data request comes first, since the later steps read ids, counts and
// states from the holder it fills.
TEST_F(CashRequestsTest, Activities) {
  ASSERT_TRUE(server.start());
  StartUp();
  ASSERT_TRUE(client);
  int before = 0;

  Play({
      {"getwheeldata", [](RedPacketData& c) { c.SendGetWheelDataRequest(false); },
       [](RedPacketData&) {
         EXPECT_FALSE(game::WheelData::GetWheelData().empty());
         EXPECT_EQ(game::WheelData::GetMaxLotteryTime(), 12);
       }},
      {"rotatewheel",
       [&](RedPacketData& c) {
         before = c.score;
         // The code is made from the number of spins so far, so the count has to be the one the
         // wheel data just brought; the check then finds it at 1.
         c.SendWheelRequest(game::WheelData::SecCode(game::WheelData::_rotateCount));
       },
       [&](RedPacketData& c) {
         EXPECT_EQ(game::WheelData::GetWheelRotateCount(), 1);
         EXPECT_GT(c.score, before);
         EXPECT_TRUE(log.Contains("cash event 100/1001 answered")) << "a spin is a task event too";
       }},
      {"getlevelprizedata",
       [this](RedPacketData& c) {
         c.SendPlayerEvent(101, 1000, 0, 5);  // level 5 reached
         // The level event must be answered before the prizes are asked for, otherwise the reply
         // could still describe the player before level 5.
         ASSERT_TRUE(Settle());
         c.SendGetLevePrizeRequest(0);
       },
       [](RedPacketData&) {
         const auto* prize = game::LevelRedData::Instance->GetLevelRedModule(0, 1);
         ASSERT_NE(prize, nullptr);
         EXPECT_EQ(prize->status, 1) << "level 1's packet can be claimed";
         EXPECT_EQ(game::FunctionLimitData::GetMaxLevelUpRedTime(), 180);
       }},
      {"claimlevelprize",
       [&](RedPacketData& c) {
         before = c.score;
         // Takes the prize id from the holder the step before filled. The claim then adds 210
         // points and moves the packet's status from 1 to 2.
         c.SendClaimLevelPrizeRequest(game::LevelRedData::Instance->GetLevelRedModule(0, 1)->prizeId, 0);
       },
       [&](RedPacketData& c) {
         EXPECT_EQ(c.score, before + 210);
         EXPECT_EQ(game::LevelRedData::Instance->GetLevelRedModule(0, 1)->status, 2) << "claimed";
       }},
      {"getguessdata", [](RedPacketData& c) { c.SendGetQuizRequest(); },
       [](RedPacketData& c) {
         EXPECT_EQ(game::QuizData::_QuizModule.countLimit, 5);
         // No period has ended yet; the flag turns true in the settlement step, once the quiz has
         // been closed and its data asked for again.
         EXPECT_FALSE(c.requestSettlePreGuess);
       }},
      {"submitnumber", [&](RedPacketData& c) { before = c.score; c.SendSubmitNumberRequest(12); },
       [&](RedPacketData& c) {
         EXPECT_EQ(game::QuizData::_QuizModule.numberList, std::vector<int>{12});
         EXPECT_EQ(c.score, before - 100) << "a guess costs 100 points";
       }},
      {"getguesswinningrecord (own)",
       [](RedPacketData& c) {
         // Puts one blank record in the list, so that finding it empty afterwards proves the reply
         // replaced it.
         game::QuizData::_QuizMyHistoryModule.recordList.resize(1);
         c.SendGetQuizHistoryRequest(true);
       },
       [](RedPacketData&) { EXPECT_TRUE(game::QuizData::_QuizMyHistoryModule.recordList.empty()); }},
      {"settlepreguess",
       [this](RedPacketData& c) {
         // Closing happens on the server alone. The client learns of it from the next quiz data,
         // which sets requestSettlePreGuess, and only then is the settlement asked for.
         Close("quiz");
         c.SendGetQuizRequest();
         ASSERT_TRUE(Settle());
         ASSERT_TRUE(c.requestSettlePreGuess);
         c.SendSettlepreguessRequest();
         c.SendGetTaskListRequest();  // the draw paid the round's only guess
       },
       [](RedPacketData&) {
         EXPECT_EQ(game::QuizData::_QuizSettlepreModule.preNumberList, std::vector<int>{12});
         EXPECT_GT(game::QuizData::_QuizSettlepreModule.activityId, 0);
       }},
      {"getguesswinningrecord (all)", [](RedPacketData& c) { c.SendGetQuizHistoryRequest(false); },
       [](RedPacketData& c) {
         // The closed round held a single guess, this player's 12, so the list of all winners has
         // that one entry.
         const auto& winners = game::QuizData::_QuizHistoryModule.recordList;
         ASSERT_EQ(winners.size(), 1u);
         EXPECT_EQ(winners[0].playerId, c.playerId);
         EXPECT_EQ(winners[0].guessNumber, 12);
       }},
      {"getcatchdata", [](RedPacketData& c) { c.SendGetTreasureDataRequest(); },
       [](RedPacketData&) { EXPECT_EQ(game::RaidersData::GetRaidersData().countLimit, 50); }},
      {"exchangecatchnumber",
       [this](RedPacketData& c) {
         c.SendWatchVideoRequest("RandomRed", "Plurion");  // a watched video brings a ticket
         // The ticket has to be on the client before it can be exchanged. The step then spends it:
         // tickets go from 1 to 0 and one lottery number appears.
         ASSERT_TRUE(Settle());
         ASSERT_EQ(c._intPlayerTicket, 1);
         c.SendExchangerChatchNumRequest(1);
       },
       [](RedPacketData& c) {
         EXPECT_EQ(c._intPlayerTicket, 0);
         EXPECT_EQ(game::RaidersData::GetTotalCount(game::RaidersData::GetRaidersData().numberList), 1);
       }},
      {"settleprecatch",
       [this](RedPacketData& c) {
         // Unlike the quiz step, this one asks for the settlement straight after closing, with no
         // data request between. The drawn period must hold the one number exchanged above.
         Close("lottery");
         c.SendSetTlepreCatchRequest();
       },
       [](RedPacketData&) {
         const auto& drawn = game::RaidersData::GetSettlepreData();
         EXPECT_EQ(drawn.activityId, 1);
         EXPECT_EQ(game::RaidersData::GetTotalCount(drawn.preNumberList), 1) << "the player's one number";
       }},
      {"getprecatch", [](RedPacketData& c) { c.SendGetPreCatchRequest(true); },
       [](RedPacketData&) { EXPECT_EQ(game::RaidersData::GetMyHistoryData().size(), 1u); }},
      {"getcatchwinningrecord", [](RedPacketData& c) { c.SendGetCatchWinRecordRequest(false); },
       [](RedPacketData&) {
         ASSERT_EQ(game::RaidersData::GetAllPlayerHistoryData().size(), 1u) << "the one drawn period";
         EXPECT_EQ(game::RaidersData::GetAllPlayerHistoryData()[0].activityId, 1);
       }},
      {"getscratchdata", [](RedPacketData& c) { c.SendGetScratchDataRequest(); },
       [](RedPacketData&) {
         ASSERT_EQ(game::ScratchCardData::scratchSectionList.size(), 1u);
         // Holds at any hour, because SetUp gives the section a full 24 hours from hour 0.
         EXPECT_TRUE(game::ScratchCardData::scratchSectionList[0].IsOnDoing());
       }},
      {"scratchcard", [](RedPacketData& c) { c.SendScratchCardRequest(1, 1); },
       [](RedPacketData&) { EXPECT_EQ(game::ScratchCardData::scratchSectionList[0].cardCountList[0].leftCount, 499); }},
      {"claimscratchprize", [&](RedPacketData& c) { before = c.score; c.SendClaimScratchRewardRequest(1, false); },
       [&](RedPacketData& c) {
         // A card can win either points or money, so one of the two must have grown; the check
         // does not depend on which was drawn.
         EXPECT_TRUE(c.score > before || game::ScratchCardData::moneyAmount > 0) << "points or money won";
         EXPECT_TRUE(game::ProfitDataMgr::getInstance().myRankingDic.count(3)) << "today's ranking asked for";
       }},
      {"getredeemscratchrecord",
       [](RedPacketData& c) {
         // A blank record put in beforehand, so that an empty list shows the reply was taken over.
         game::ScratchCardData::SetRecordList({game::RecordItem{}});
         c.SendExchangeRecordScratchMoneyRequest();
       },
       [](RedPacketData&) { EXPECT_TRUE(game::ScratchCardData::GetRecordItems().empty()); }},
      {"redeemscratch (refused)",
       [&](RedPacketData& c) {
         // Sets a known amount, whatever the card above won, so that the check can tell that the
         // refusal left it alone.
         game::ScratchCardData::moneyAmount = 0.5f;
         c.SendExchangeScratchMoneyRequest(1);
       },
       [](RedPacketData&) { EXPECT_FLOAT_EQ(game::ScratchCardData::moneyAmount, 0.5f) << "a refusal changes nothing"; }},
      {"getsigndata", [](RedPacketData& c) { c.SendSignDataRequest(false); },
       [](RedPacketData&) {
         ASSERT_EQ(game::SignData::GetAllSignData().count(1), 1u);
         EXPECT_EQ(game::SignData::GetAllSignData().at(1).status, 1) << "open now";
       }},
      {"sign", [&](RedPacketData& c) { before = c.score; c.SendSignRequest(1, 0); },
       [&](RedPacketData& c) {
         // The slot's full prize of 100 and not its repPrize of 50, as the slot is open all day;
         // its status goes from 1 to 3.
         EXPECT_EQ(c.score, before + 100);
         EXPECT_EQ(game::SignData::GetAllSignData().at(1).status, 3) << "signed";
       }},
      {"getcashsigndata", [](RedPacketData& c) { c.SendCashSignDataRequest(); },
       [](RedPacketData& c) { EXPECT_FALSE(c.isTodaySigned); EXPECT_EQ(c.signList.count(60101), 1u); }},
      {"cashsign", [](RedPacketData& c) { c.SendCashSignRequest(60101); },
       [](RedPacketData& c) {
         EXPECT_TRUE(c.isTodaySigned);
         // Checked first because at() throws on a missing key, which would hide the real failure.
         ASSERT_EQ(c.signList.count(60101), 1u);
         EXPECT_EQ(c.signList.at(60101).finishSignCount, 1);
       }},
  });
}

}  // namespace
}  // namespace cash_client_test
