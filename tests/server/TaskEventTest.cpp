/*
 * Sends task events through a Peer to a running server and checks what each reply, the later task
 * list and the stored rows say about score, msgId and finish counts. The fixture's constructor
 * fills config with a small task table; a test may change config further, but has to do so before
 * startServer(). State builds up within a test, so events have to arrive in the order written. Day
 * changes and rate refills come from advancing the shared clock, after which the tests about a new
 * day log in again.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "server/TaskEventLog.h"
#include "tests/server/CashPeer.h"

using namespace cash_test;

namespace {
// The target goes in as a single object here, while the replies carry it as a list, hence the
// target[0] in the tests. targetCount events make one finish, and count finishes are paid a day:
// task 2002 takes 5 events for each of its 2 finishes.
nlohmann::ordered_json task(int id, int pre, int prize, int count, int targetId, int targetCount) {
  return {{"taskId", id},
          {"preTaskId", pre},
          {"prize", prize},
          {"taskCount", count},
          {"des", "t" + std::to_string(id)},
          {"target", {{"targetType", 100}, {"targetId", targetId}, {"targetCount", targetCount}}}};
}
}  // namespace

class TaskEventTest : public BothStores {
 protected:
  TaskEventTest() {
    config["initScore"] = 0;
    config["tasks"] = nlohmann::ordered_json::array({
        task(1000, 0, 500, 1, 1000, 1),
        task(1003, 0, 100, 3, 1003, 1),
        task(1004, 1003, 70, 2, 1003, 1),  // the next tier, locked until 1003 is done
        task(2002, 0, 40, 2, 2002, 5),
        task(52003, 0, 300, 2, 2005, 1),
    });
    // High enough to keep the move rate out of the other tests; those about the rate lower it.
    config["limits"]["moveEventBurst"] = 1000;
  }
};

TEST_P(TaskEventTest, EventsRaiseTasksAndScoreWithARisingMsgId) {
  startServer();
  Peer p = peer("device-a");
  const auto playerId = p.login()["playerId"].get<std::int64_t>();

  struct Step {
    int targetId;
    int score, msgId;
    std::vector<int> changes;
  };
  // One 1003 event feeds one tier at a time: 500 + 3 * 100 = 800, then 2 * 70 gives 940. Here
  // msgId moves only with a payment, so an event that pays nothing repeats the last one.
  const Step steps[] = {
      {1000, 500, 1, {500}},  // login task
      {1000, 500, 1, {}},     // done for today
      {1003, 600, 2, {100}}, {1003, 700, 3, {100}}, {1003, 800, 4, {100}},
      {1003, 870, 5, {70}},                                              // tier two opens once tier one is done
      {1003, 940, 6, {70}},  {1003, 940, 6, {}},    {2000, 940, 6, {}},  // an event no task counts
  };
  for (const auto& s : steps) {
    Json r = p.event(100, s.targetId);
    ASSERT_EQ(r["result"], "success");
    EXPECT_EQ(r["score"], s.score) << s.targetId;
    EXPECT_EQ(r["msgId"], s.msgId) << s.targetId;
    EXPECT_EQ(r["changeScoreList"], Json(s.changes)) << s.targetId;
  }
  Json last = p.call("updateevent.php");
  EXPECT_EQ(last["score"], 940);
  EXPECT_EQ(taskOf(last, 1003)["status"], 1);
  EXPECT_EQ(taskOf(last, 1003)["taskFinishCount"], 3);
  EXPECT_EQ(taskOf(last, 1004)["status"], 1);

  // Five moves make one finish of the move task; the list shows the steps between.
  for (int i = 0; i < 4; ++i) p.event(100, 2002);
  // Four of the five needed moves are in, so one is left; the fifth pays 40 and brings the score
  // from 940 to 980.
  Json target = taskOf(p.call("updateevent.php"), 2002)["target"][0];
  EXPECT_EQ(target["targetFinishCount"], 4);
  EXPECT_EQ(target["leftFinishCount"], 1);
  EXPECT_EQ(p.event(100, 2002)["changeScoreList"], Json({40}));

  // Every change is one ledger row, and the rows add up to the balance.
  auto rows = store().ledger(playerId);
  std::int64_t sum = 0;
  std::int64_t msgId = 0;
  for (const auto& row : rows) {
    sum += row.delta;
    // Rows have to come oldest first, with msgIds 1, 2, 3 and so on without a gap.
    EXPECT_EQ(row.msgId, ++msgId);
    EXPECT_EQ(row.balance, sum);
  }
  EXPECT_EQ(sum, 980);
}

TEST_P(TaskEventTest, DailyTasksStartAgainTheNextDay) {
  startServer();
  Peer p = peer("device-a");
  p.login();
  EXPECT_EQ(p.event(100, 1000)["changeScoreList"], Json({500}));
  EXPECT_EQ(p.event(100, 1000)["changeScoreList"], Json::array());
  clock->advance(14 * 3600);  // 10:00 -> 00:00 the next server day
  p.login();
  EXPECT_EQ(p.event(100, 1000)["changeScoreList"], Json({500}));
  EXPECT_EQ(taskOf(p.call("updateevent.php"), 1003)["taskFinishCount"], 0);
}

TEST_P(TaskEventTest, ClientChosenAmountsAreClampedToThePrizeAndTheDailyCount) {
  startServer();
  Peer p = peer("device-a");
  p.login();
  struct Case {
    std::int64_t asked;
    std::vector<int> paid;
  };
  // The cases share one day and build on each other: the first two use up both finishes of task
  // 52003, so the third pays nothing although 120 is below the prize.
  const Case cases[] = {
      {999999, {300}},  // capped at the prize of task 52003
      {-50, {}},        // counts a finish but pays nothing
      {120, {}},        // the day's two finishes are used up
  };
  for (const auto& c : cases) EXPECT_EQ(p.event(100, 2005, c.asked)["changeScoreList"], Json(c.paid)) << c.asked;
  EXPECT_EQ(p.call("updateevent.php")["score"], 300);
  clock->advance(86400);
  p.login();
  EXPECT_EQ(p.event(100, 2005, 225)["changeScoreList"], Json({225}));
}

TEST_P(TaskEventTest, MovesBeyondTheRateAreAnsweredButNotCounted) {
  config["limits"]["moveEventBurst"] = 3;
  config["limits"]["moveEventsPerMinute"] = 60;
  startServer();
  Peer p = peer("device-a");
  p.login();
  // Six moves at one clock time: the burst lets 3 count, yet the other 3 get the same success
  // reply.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.event(100, 2002)["result"], "success");
  EXPECT_EQ(taskOf(p.call("updateevent.php"), 2002)["target"][0]["targetFinishCount"], 3);
  clock->advance(2);  // one move a second refills two
  for (int i = 0; i < 3; ++i) p.event(100, 2002);
  // 3 earlier moves plus 2 of these 3 make the 5 for one finish, and the finish sets the target's
  // count back to 0.
  EXPECT_EQ(taskOf(p.call("updateevent.php"), 2002)["target"][0]["targetFinishCount"], 0);
  EXPECT_EQ(taskOf(p.call("updateevent.php"), 2002)["taskFinishCount"], 1);
}

TEST_P(TaskEventTest, VideoEventsBeyondTheDaysVideoLimitAreAnsweredButNotCounted) {
  // Below the 3 finishes task 1003 allows, so it is the video limit that stops the third event.
  config["limitedConditions"]["watchCountLimit"] = 2;
  startServer();
  Peer p = peer("device-a");
  p.login();
  const std::vector<int> paid[] = {{100}, {100}, {}, {}};
  for (const auto& expected : paid) {
    Json r = p.event(100, 1003);
    EXPECT_EQ(r["result"], "success");
    EXPECT_EQ(r["changeScoreList"], Json(expected));
  }
  EXPECT_EQ(taskOf(p.call("updateevent.php"), 1003)["taskFinishCount"], 2);
  clock->advance(14 * 3600);  // the next server day
  p.login();
  EXPECT_EQ(p.event(100, 1003)["changeScoreList"], Json({100}));
}

TEST_P(TaskEventTest, ConcurrentEventsOfOnePlayerAreAllCounted) {
  config["tasks"] = nlohmann::ordered_json::array({task(1003, 0, 7, 1000, 1003, 1)});
  config["limitedConditions"]["watchCountLimit"] = 1000;
  startServer();
  Peer p = peer("device-a");
  p.login();
  const int threads = 8;
  const int each = 10;
  std::vector<std::thread> pool;
  // One list per thread, made before the threads start, lets each write without a lock.
  std::vector<std::vector<std::int64_t>> seen(threads);
  for (int t = 0; t < threads; ++t) {
    // t is copied because the loop goes on changing it; the rest may be taken by reference, as the
    // threads are joined before it goes out of scope.
    pool.emplace_back([&, t] {
      for (int i = 0; i < each; ++i)
        seen[static_cast<size_t>(t)].push_back(p.event(100, 1003)["msgId"].get<std::int64_t>());
    });
  }
  for (auto& th : pool) th.join();
  std::set<std::int64_t> ids;
  for (const auto& s : seen) ids.insert(s.begin(), s.end());
  EXPECT_EQ(ids.size(), static_cast<size_t>(threads * each));  // each reply saw its own change
  Json r = p.call("updateevent.php");
  // 80 payments of 7 make 560.
  EXPECT_EQ(r["score"], 7 * threads * each);
  EXPECT_EQ(r["msgId"], threads * each);
  EXPECT_EQ(taskOf(r, 1003)["taskFinishCount"], threads * each);
}

TEST_P(TaskEventTest, CodesTheClientNeverSendsAreRefusedAndChangeNothing) {
  // With a task waiting for 1006, an accepted event would show up as a finish below.
  config["tasks"].push_back(task(50010, 0, 10000, 3, 1006, 1));  // raised by invited friends
  startServer();
  Peer p = peer("device-a");
  p.login();
  const Fields cases[] = {
      {{"targetType", 100}, {"targetId", 1006}, {"targetExtra", 0}, {"finishCount", 1}},
      {{"targetType", 102}, {"targetId", 1000}, {"targetExtra", 0}, {"finishCount", 1}},
      {{"targetType", 100}, {"targetId", 1003}, {"targetExtra", 0}},  // finishCount missing
      {{"targetType", "x"}, {"targetId", 1003}, {"targetExtra", 0}, {"finishCount", 1}},
  };
  for (const auto& f : cases) {
    Json r = p.call("event.php", f);
    EXPECT_EQ(r["result"], "error") << f.dump();
    EXPECT_FALSE(r.contains("status")) << f.dump();
  }
  // Numbers may come as texts.
  EXPECT_EQ(p.call("event.php", Fields{{"targetType", "100"},
                                       {"targetId", "1003"},
                                       {"targetExtra", "0"},
                                       {"finishCount", "1"}})["changeScoreList"],
            Json({100}));
  // Only the event sent as texts has paid, so the four refused ones left no trace in the score.
  Json r = p.call("updateevent.php");
  EXPECT_EQ(r["score"], 100);
  EXPECT_EQ(taskOf(r, 50010)["taskFinishCount"], 0);
}

TEST_P(TaskEventTest, LevelEventsKeepTheHighestLevelAndPayNothing) {
  startServer();
  Peer p = peer("device-a");
  Json login = p.login();
  // The level travels as the fourth argument, the finishCount of the request.
  for (int level : {5, 3, 9}) {
    Json r = p.event(101, 1000, 0, level);
    EXPECT_EQ(r["result"], "success");
    EXPECT_EQ(r["changeScoreList"], Json::array());
  }
  EXPECT_EQ(store().findPlayer(login["playerId"].get<std::int64_t>())->level, 9);
}

// GoogleTest expands parameterised tests when it initialises, so the TEST_P below this line runs
// on both stores too.
CASH_ON_BOTH_STORES(TaskEventTest);

TEST_P(TaskEventTest, EveryReportedEventIsRecordedOnceWhetherItCountedOrNot) {
  // Limits this low let eight events cover both the counted and the uncounted case of moves and
  // videos.
  config["limits"]["moveEventBurst"] = 2;
  config["limits"]["moveEventsPerMinute"] = 60;
  config["limitedConditions"]["watchCountLimit"] = 1;
  startServer();
  Peer p = peer("device-a");
  const auto playerId = p.login()["playerId"].get<std::int64_t>();
  struct Sent {
    int type, code;
    std::int64_t extra, count;
    bool counted;
  };
  const Sent sent[] = {
      {100, 1000, 0, 1, true},  {100, 2002, 0, 1, true},  {100, 2002, 0, 1, true},
      {100, 2002, 0, 1, false},  // faster than moves are played
      {100, 1003, 0, 1, true},  {100, 1003, 0, 1, false},  // over the day's videos
      {101, 1000, 0, 7, true},   // the level reached
      {100, 2005, 42, 1, true},
  };
  std::vector<std::int64_t> msgIds;
  for (const auto& s : sent) {
    Json r = p.call("event.php", Fields{{"targetType", s.type}, {"targetId", s.code}, {"targetExtra", s.extra},
                                        {"finishCount", s.count}});
    ASSERT_EQ(r["result"], "success");
    // An event that is not counted still gets a msgId in its reply, and its row has to hold that
    // same number.
    msgIds.push_back(r["msgId"].get<std::int64_t>());
  }
  // Neither the task list nor a refused event is an event of the player's.
  p.call("updateevent.php");
  p.call("event.php", Fields{{"targetType", 100}, {"targetId", 1006}, {"targetExtra", 0}, {"finishCount", 1}});

  std::vector<cash::TaskEventRecord> rows;
  store().read([&](cash::SqlConnection& db) { rows = cash::TaskEventLog::recent(db, playerId, 100); });
  // The loop indexes sent by row number, so a different size has to end the test here.
  ASSERT_EQ(rows.size(), std::size(sent));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].targetType, sent[i].type) << i;
    EXPECT_EQ(rows[i].targetId, sent[i].code) << i;
    EXPECT_EQ(rows[i].targetExtra, sent[i].extra) << i;
    EXPECT_EQ(rows[i].finishCount, sent[i].count) << i;
    EXPECT_EQ(rows[i].counted, sent[i].counted) << i;
    EXPECT_EQ(rows[i].msgId, msgIds[i]) << "the msgId the reply carried, " << i;
  }
}
