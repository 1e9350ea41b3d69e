/*
 * Checks that the server's replies carry the fields the client depends on, each with the right
 * JSON type. The tests start a server, send requests through a Peer and hand the replies to
 * expectFields, which walks a compact list of names and kinds and lets hasKind judge each value.
 * Table rows run from top to bottom on one session, so a row may rely on what an earlier one did,
 * as the redeem record relies on the redemption. Activities that need elapsed time get it from the
 * test clock, which is moved by hand.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "server/WheelHandlers.h"
#include "tests/server/CashPeer.h"

using namespace cash_test;

namespace {

// "name:kind" where kind is i (whole number), n (number), b (JSON boolean), s (text), l (list).
bool hasKind(const Json& v, char kind) {
  // A whole number such as 5 passes both 'i' and 'n', while 5.0 is held as floating point and
  // passes 'n' alone. An unknown letter yields false, so a mistyped kind fails the test instead of
  // slipping through.
  switch (kind) {
    case 'i':
      return v.is_number_integer();
    case 'n':
      return v.is_number();
    case 'b':
      return v.is_boolean();
    case 's':
      return v.is_string();
    case 'l':
      return v.is_array();
    default:
      return false;
  }
}

// Splits the spec at white space and checks one item at a time; fields the spec does not name are
// ignored. The ASSERT leaves only this helper, not the calling test, so callers that go on to
// index into a reply need a check of their own.
void expectFields(const Json& obj, const std::string& spec, const std::string& where) {
  std::istringstream in(spec);
  std::string item;
  while (in >> item) {
    // The last two characters are the colon and the kind letter: "isBan:b" has seven, so the key
    // is the first five, "isBan", and the kind is 'b'.
    const std::string key = item.substr(0, item.size() - 2);
    const char kind = item.back();
    // Presence has to be settled first, because operator[] on a const Json must not be given a key
    // that is missing.
    ASSERT_TRUE(obj.contains(key)) << where << " lacks " << key << " in " << obj.dump();
    EXPECT_TRUE(hasKind(obj[key], kind)) << where << "." << key << " is " << obj[key].dump();
  }
}

}  // namespace

// Adds nothing to the fixture but a suite name of its own, which the last line of the file needs
// to run the tests on both stores.
class ReplyCatalogueTest : public BothStores {};

// Every field the client reads without a presence check, for every request this server answers.
TEST_P(ReplyCatalogueTest, RepliesCarryEveryFieldTheClientReadsUnchecked) {
  startServer();
  Peer p = peer("device-a");
  // One request: its name, the fields sent with it, and the reply fields to look for in the
  // notation of expectFields.
  struct Case {
    std::string name;
    Fields own;
    std::string fields;
  };
  const Fields session{{"appId", kAppId}, {"version", "1.0.0"}};
  // The two task targets of type 100 and the one of type 101 go through the same request and must
  // give the same reply shape, whatever they pay.
  const Case cases[] = {
      {"queryredeemban.php", session, "isBan:b"},
      {"queryversionupdate.php", session, "isUpdate:b downloadUrl:s content:s"},
      {"heartbeat.php", {}, "requestClaimCommissionPrize:b requestGetNoticeList:b requestUpdateEvent:b"},
      {"event.php",
       {{"targetType", 100}, {"targetId", 1000}, {"targetExtra", 0}, {"finishCount", 1}},
       "score:i msgId:i changeScoreList:l"},
      {"event.php",
       {{"targetType", 100}, {"targetId", 2002}, {"targetExtra", 0}, {"finishCount", 1}},
       "score:i msgId:i changeScoreList:l"},
      {"event.php",
       {{"targetType", 101}, {"targetId", 1000}, {"targetExtra", 0}, {"finishCount", 3}},
       "score:i msgId:i changeScoreList:l"},
      {"updateevent.php", {}, "score:i msgId:i changeScoreList:l taskList:l"},
      {"getnoticelist.php", {}, "noticeList:l msgId:i marqueeSpeed:n marqueeInterval:i"},
      {"getlimitedcond.php",
       {},
       "watchBan:b watchCountLimit:i watchIntervalLimit:i adpWatchCountLimit:l adpList:l adpList2:l adpList3:l "
       "advTriggerRate:n"},
      {"watchvideo.php", {{"videoSrc", "4XRandomRed"}, {"isClick", false}, {"adpId", "Plurion"}}, "action:i"},
      {"getvideobuffdata.php", {}, "buffStatus:i"},
  };

  // The server list is asked for before the login, so its reply must be complete without a
  // session.
  Json list = p.serverList();
  expectFields(list, "result:s serverList:l isWhite:b", "getserverlist");
  // The reply is not const, so indexing an empty list yields a null entry, which expectFields then
  // reports as lacking its fields.
  expectFields(list["serverList"][0], "status:i urlPrefix:s", "serverList[0]");

  // The login has to come before the table below, whose requests run on the session it opens.
  Json login = p.login();
  expectFields(
      login,
      "result:s serverTime:s sid:s playerId:i score:i msgId:i redeemCount:i initScore:i firstLogin:b unionId:s "
      "nickname:s headImgUrl:s wxshareUrl:s promptUpdate:b",
      "login");
  // Without this check a missing list would go unnoticed: operator[] would add a null, and a loop
  // over null runs zero times.
  ASSERT_TRUE(login.contains("redpacketList"));
  std::set<int> types;
  for (const auto& item : login["redpacketList"]) {
    expectFields(item, "type:i amount:n score:i count:i adcount:i", "redpacketList");
    // insert reports false in its second member when the value is already in the set, so two items
    // of type 1 fail at the second one.
    EXPECT_TRUE(types.insert(item["type"].get<int>()).second) << "a repeated type stops the client";
  }

  for (const auto& c : cases) {
    Json r = p.call(c.name, c.own);
    // The default "" turns a reply without a result into an ordinary mismatch that prints the
    // reply. ASSERT ends the test here, since later rows may build on this one.
    ASSERT_EQ(r.value("result", ""), "success") << c.name << ": " << r.dump();
    expectFields(r, c.fields, c.name);
  }

  // The catalogue the client looks tasks up in, each entry whole.
  Json tasks = p.call("updateevent.php")["taskList"];
  // Collects the ids while the entries are checked, so that the presence check after the loop does
  // not depend on their order.
  std::set<int> ids;
  for (const auto& t : tasks) {
    expectFields(t, "taskId:i preTaskId:i prize:i taskCount:i taskFinishCount:i status:i des:s target:l", "task");
    // The entry is const, so taking element 0 of an empty list would be undefined behaviour.
    ASSERT_FALSE(t["target"].empty());
    expectFields(t["target"][0],
                 "targetType:i targetId:i targetExtra:i targetCount:i targetFinishCount:i leftFinishCount:i", "target");
    ids.insert(t["taskId"].get<int>());
  }
  // These ids must be present; the catalogue may hold others besides them.
  for (int id : {1000, 1003, 50002, 50010, 52003, 52004, 52005, 52007, 52008, 52009}) {
    EXPECT_TRUE(ids.count(id)) << "task " << id << " missing";
  }
  const Json notices = p.call("getnoticelist.php");
  for (const auto& n : notices["noticeList"]) expectFields(n, "content:s", "notice");
}

// With a limit of 2, the first two reports answer action 0 and the third answers 3 together with
// the configured tip. The next day the count starts afresh and the answer is 0 again.
TEST_P(ReplyCatalogueTest, TheVideoReportTipsOnceTheDayIsUsedUp) {
  // Settings are changed before startServer so that the server comes up with them.
  config["limitedConditions"]["watchCountLimit"] = 2;
  config["videoLimitTip"] = "come back tomorrow";
  startServer();
  Peer p = peer("device-a");
  p.login();
  // isClick is given as a string here and as a bool in the tables, so the two forms are both
  // exercised.
  const Fields watch{{"videoSrc", "RainReward"}, {"isClick", "true"}, {"adpId", "Topon"}};
  EXPECT_EQ(p.call("watchvideo.php", watch)["action"], 0);
  EXPECT_EQ(p.call("watchvideo.php", watch)["action"], 0);
  Json over = p.call("watchvideo.php", watch);
  EXPECT_EQ(over["action"], 3);
  EXPECT_EQ(over["tip"], "come back tomorrow");
  // 86400 seconds are one full day. That is far longer than a silent session lasts, hence the
  // second login before the next report.
  clock->advance(86400);
  p.login();
  EXPECT_EQ(p.call("watchvideo.php", watch)["action"], 0);
}

// The same for the money and activity requests, each on its main path.
TEST_P(ReplyCatalogueTest, ActivityRepliesCarryEveryFieldTheClientReadsUnchecked) {
  // The high opening score gives the rows that spend it, such as the redemption and the quiz
  // guess, something to draw on.
  config["initScore"] = 300000;
  config["limitedConditions"]["watchCountLimit"] = 100;
  startServer();
  Peer p = peer("device-a");
  p.login();
  // The wheel row needs a seccode. It is computed with the server's own function from the
  // configured key, so the test keeps no copy of the formula.
  const int key = config["wheel"]["seccodeKey"].get<int>();
  struct Case {
    std::string name;
    Fields own;
    std::string fields;
  };
  // Several requests answer with the same block of fields, so each block is written once and
  // joined to what a single request adds. The joint needs a space: without it "pieceList:l" and
  // "requestClaimDailyBonusPrize:b" would be read as one item with a key no reply has.
  const std::string dividend =
      "isPointClaimed:b activeProgress:n point:i amount:n totalPoint:i todayProduceCount:i preProduceCount:i "
      "gainsPerPoint:n platformGains:n totalPlatformGains:n pieceList:l";
  const std::string quiz =
      "requestSettlePreGuess:b activityId:i beginTime:s endTime:s activityStatus:i prize:i countLimit:i "
      "allPlayersGuessCount:i cumulAllPlayersRotateCount:i numberDistriCountList:l numberList:l";
  const std::string lottery =
      "activityId:i firstCatchTime:s activityStatus:i catchNumberLimit:i prize:i countLimit:i allPlayersCatchCount:i "
      "displayActivityId:s numberList:l requestSettlePreCatch:b";
  const std::string scratch = "scratchCount:i dailyScratchCount:i scratchList:l";
  // Order matters here. bindweixin comes first because the redemption and the authentication query
  // repeat its unionId, and the video report comes before exchangecatchnumber, which needs
  // tickets.
  const Case cases[] = {
      {"bindweixin.php", {{"unionId", "u1"}, {"nickname", "n"}, {"headImgUrl", "h"}, {"openId", "o"}}, "result:s"},
      {"redeem.php", {{"type", 1}, {"unionId", "u1"}, {"openId", "o"}, {"way", 1}},
       "retCode:i score:i msgId:i redeemCount:i redpacketList:l"},
      {"getredeemrecord.php", {}, "recordList:l"},
      {"queryauthentication.php", {{"appId", kAppId}, {"unionId", "u1"}}, "isAuth:b"},
      {"getinvitedata.php", {}, "inviteCode:s parentInviteCode:s wxshareLink:s bindInvitePrize:i"},
      {"getcommissionprizerecord.php", {}, "recordList:l"},
      {"claimcommissionprize.php", {}, "gotTipList:l"},
      {"rebornscore.php", {}, "result:s"},
      {"getbonusdata.php", {}, dividend + " requestClaimDailyBonusPrize:b"},
      {"claimpoint.php", {}, dividend},
      {"claimdailybonusprize.php", {}, dividend},
      {"getrankinglist.php", {{"rankingType", 100}, {"start", 0}, {"stop", 29}, {"reverse", true}},
       "myRanking:i myScore:i rankingList:l"},
      {"getwheeldata.php", {},
       "rotateCount:i dailyRotateCount:i allPlayersRotateCount:i wheelEnabled:b prizeList:l dailyRotateCountLimit:i"},
      {"rotatewheel.php", {{"seccode", cash::WheelHandlers::seccode(0, key)}},
       "rotateCount:i dailyRotateCount:i allPlayersRotateCount:i score:i msgId:i changeScoreList:l prizeId:i"},
      {"getlevelprizedata.php", {{"type", 0}}, "prizeList:l minAppearInterval:i maxAppearInterval:i"},
      {"getguessdata.php", {}, quiz},
      {"submitnumber.php", {{"number", 4321}}, "score:i msgId:i changeScoreList:l " + quiz},
      {"getguesswinningrecord.php", {{"isSelf", false}}, "totalPrize:i totalRecordCount:i recordList:l"},
      {"getguesswinningrecord.php", {{"isSelf", true}}, "recordList:l"},
      {"watchvideo.php", {{"videoSrc", "x"}, {"isClick", false}, {"adpId", "Topon"}}, "action:i ticket:i"},
      {"getcatchdata.php", {}, lottery},
      {"exchangecatchnumber.php", {{"count", 1}}, "ticket:i " + lottery},
      {"getcatchwinningrecord.php", {{"isSelf", false}}, "recordList:l"},
      {"getscratchdata.php", {}, "scratchEnabled:b amount:n " + scratch},
      {"getredeemscratchrecord.php", {}, "recordList:l"},
      {"getsigndata.php", {}, "signList:l"},
      {"getcashsigndata.php", {}, "isTodaySigned:b signList:l"},
      {"cashsign.php", {{"signId", 60101}}, "isTodaySigned:b signList:l"},
  };
  for (const auto& c : cases) {
    Json r = p.call(c.name, c.own);
    ASSERT_EQ(r.value("result", ""), "success") << c.name << ": " << r.dump();
    expectFields(r, c.fields, c.name);
  }
  // The table checked that the lists are there; from here on the rows inside them are checked.
  const Json lists = p.call("getsigndata.php");
  for (const auto& s : lists["signList"]) expectFields(s, "signId:i beginHour:i intervalHour:i prize:i repPrize:i status:i", "sign");
  const Json scratchData = p.call("getscratchdata.php");
  for (const auto& s : scratchData["scratchList"]) {
    expectFields(s, "scratchId:i beginHour:i intervalHour:i status:i cardCountList:l", "section");
    // Each section holds a list of its own, so the cards are checked one level further down.
    for (const auto& k : s["cardCountList"]) expectFields(k, "type:i count:i leftCount:i", "card");
  }
  const Json ranking = p.call("getrankinglist.php", Fields{{"rankingType", 100}, {"start", 0}, {"stop", 9}, {"reverse", true}});
  // The row is read from a const reply, so the list must be known to have an element first. The
  // logged-in player is there to be ranked.
  ASSERT_FALSE(ranking["rankingList"].empty());
  expectFields(ranking["rankingList"][0], "ranking:i playerId:i score:i nickname:s headImgUrl:s", "ranking row");
  // The table asked for type 0; this asks for type 1, so both are requested once.
  const Json levels = p.call("getlevelprizedata.php", Fields{{"type", 1}});
  for (const auto& l : levels["prizeList"]) expectFields(l, "prizeId:i level:i prize:i status:i type:i", "level prize");
  const Json records = p.call("getredeemrecord.php");
  // The record comes from the redeem row of the table; without that row the list would be empty
  // and the test would stop here.
  ASSERT_FALSE(records["recordList"].empty());
  expectFields(records["recordList"][0], "payTime:s amount:n resultCode:i", "record");
}

// Replies that need a drawn period, a bound parent or a card first: settlements, record rows, claims.
TEST_P(ReplyCatalogueTest, SettlementsRecordsAndClaimsCarryEveryFieldTheClientReadsUnchecked) {
  // The periods, prices and prizes are fixed here so that one hour on the clock and a handful of
  // requests bring about a win in each activity.
  config["initScore"] = 300000;
  config["limitedConditions"]["watchCountLimit"] = 100;
  config["quiz"] = {{"periodSeconds", 3600}, {"countLimit", 2}, {"cost", 100}, {"basePrize", 5000}};
  // One video gives ten tickets and there are ten numbers, so a single report is enough for one
  // player to take the whole period.
  config["lottery"] = {{"numbers", 10}, {"countLimit", 10}, {"prize", 700}, {"ticketsPerVideo", 10}, {"drawDelaySeconds", 5}};
  // Card type 1 is the one the test opens and has one possible prize, 300. The extra braces
  // matter: a list of pairs that start with a string becomes an object, and one more level makes
  // it a list holding that object. Json::array() spells the empty lists, which bare braces would
  // not give.
  config["scratch"] = {{"sections", {{{"scratchId", 1}, {"beginHour", 9}, {"intervalHour", 3}, {"cards", {{{"type", 1}, {"count", 5}}}}}}},
                       {"prizes", {{"1", {{{"cate", 0}, {"count", 300}}}}, {"2", Json::array()}, {"3", Json::array()}}}};
  startServer();
  // Two players are needed because a commission comes from somebody else's activity: q accepts p's
  // invitation and then plays.
  Peer p = peer("device-a"), q = peer("device-b");
  p.login();
  q.login();

  // An invitation and the commission it earns.
  Json bound = q.call("bindinvitecode.php", Fields{{"inviteCode", p.call("getinvitedata.php")["inviteCode"]}});
  ASSERT_EQ(bound["result"], "success") << bound.dump();
  expectFields(bound, "parentInviteCode:s", "bindinvitecode");
  // The event has to follow the binding, so that q already has a parent when it is reported; p
  // then claims, and the record must show a row.
  q.event(100, 1003);
  p.call("claimcommissionprize.php");
  Json commissions = p.call("getcommissionprizerecord.php");
  ASSERT_FALSE(commissions["recordList"].empty()) << commissions.dump();
  expectFields(commissions["recordList"][0], "addDate:s type:i sumPrize:i", "commission record");

  // A scratch card, opened and claimed.
  Json card = p.call("scratchcard.php", Fields{{"type", 1}, {"scratchId", 1}});
  ASSERT_EQ(card["result"], "success") << card.dump();
  expectFields(card, "scratchCount:i dailyScratchCount:i scratchList:l", "scratchcard");
  // The claim names the same scratchId as the card opened just before, so the opening has to come
  // first.
  Json prize = p.call("claimscratchprize.php", Fields{{"isDouble", false}, {"scratchId", 1}});
  ASSERT_TRUE(prize.contains("score")) << prize.dump();
  expectFields(prize, "msgId:i changeScoreList:l amount:n changeAmountList:l", "claimscratchprize");

  // A quiz guess and a full lottery period, both drawn once their time is over.
  ASSERT_EQ(p.call("submitnumber.php", Fields{{"number", 4123}})["result"], "success");
  // This report earns the ten tickets that the exchange on the next line spends.
  p.call("watchvideo.php", Fields{{"videoSrc", "x"}, {"isClick", false}, {"adpId", "Topon"}});
  ASSERT_EQ(p.call("exchangecatchnumber.php", Fields{{"count", 10}})["result"], "success");
  // 3600 seconds is exactly the quiz period and well past the lottery's draw delay of 5. The
  // player then logs in again so that the following calls run on a fresh session.
  clock->advance(3600);
  p.login();
  // These two replies are not looked at; the requests reach both activities after the hour is over
  // and before either settlement is asked for.
  p.call("getguessdata.php");
  p.call("getcatchdata.php");

  Json guess = p.call("settlepreguess.php");
  ASSERT_EQ(guess["result"], "success") << guess.dump();
  expectFields(guess,
               "activityId:i beginTime:s endTime:s guessNumber:i prize:i playerId:i guessCount:i nickname:s "
               "headImgUrl:s preNumberList:l",
               "settlepreguess");
  // p is the only one who guessed, so the rows must be there both in the general list and in p's
  // own.
  Json guessRows = p.call("getguesswinningrecord.php", Fields{{"isSelf", false}})["recordList"];
  ASSERT_FALSE(guessRows.empty());
  expectFields(guessRows[0], "activityId:i guessNumber:i prize:i playerId:i nickname:s headImgUrl:s", "guess record");
  Json ownGuesses = p.call("getguesswinningrecord.php", Fields{{"isSelf", true}})["recordList"];
  ASSERT_FALSE(ownGuesses.empty());
  // Rows of one's own list are shorter: they need not repeat who the player is.
  expectFields(ownGuesses[0], "activityId:i guessNumber:i prize:i", "own guess record");

  // The settlement, the previous draw and the record rows share these fields, and the first two
  // add lists to them.
  const std::string drawn =
      "activityId:i displayActivityId:s beginTime:s endTime:s firstCatchTime:s catchNumber:i prize:i playerId:i "
      "catchCount:i nickname:s headImgUrl:s";
  // p holds all ten numbers, so whichever one is drawn, the win is p's and the outcome does not
  // hang on chance.
  Json catchResult = p.call("settleprecatch.php");
  ASSERT_EQ(catchResult["result"], "success") << catchResult.dump();
  expectFields(catchResult, drawn + " preNumberList:l", "settleprecatch");
  expectFields(p.call("getprecatch.php", Fields{{"isSelf", true}}), drawn + " recordList:l preNumberList:l", "getprecatch");
  Json catchRows = p.call("getcatchwinningrecord.php", Fields{{"isSelf", false}})["recordList"];
  ASSERT_FALSE(catchRows.empty());
  expectFields(catchRows[0], drawn, "lottery record");
}

// A TEST_P body runs only once its suite is instantiated, so this line is what makes the tests
// above run.
CASH_ON_BOTH_STORES(ReplyCatalogueTest);
