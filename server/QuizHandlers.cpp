/*
 * Answers the number quiz's four requests: the running period's state, a new guess, the lists of
 * past results, and the result of a drawn period the player guessed in. guessData, submit and
 * settle go through QuizBook::current inside a withPlayer change, so whichever comes first after a
 * period's end draws it, and that draw can pay a player other than the one asking. periodFields
 * builds the state that guessData and submit both return. settle records what the player has been
 * shown in the quizSettled counter, while winningRecord only reads.
 */
#include "server/QuizHandlers.h"

#include <algorithm>

#include "protocol/ValueReader.h"
#include "server/GlobalCounters.h"
#include "server/Reply.h"

namespace cash {

namespace {
// Oldest guess first, with the number deciding between guesses of the same second. submit uses the
// same list for the count limit and for the duplicate test.
std::vector<std::int64_t> numbersOf(SqlConnection& db, std::int64_t periodId, std::int64_t playerId) {
  auto q = db.prepare("SELECT number FROM guesses WHERE period_id = ? AND player_id = ? ORDER BY created_at, number");
  q.bind(1, periodId).bind(2, playerId);
  std::vector<std::int64_t> out;
  while (q.step()) out.push_back(q.integer(0));
  return out;
}

std::pair<std::string, std::string> nameOf(SqlConnection& db, std::int64_t playerId) {
  auto q = db.prepare("SELECT nickname, head_img_url FROM players WHERE id = ?");
  q.bind(1, playerId);
  // An unknown id gives two empty strings, so callers can fill nickname and headImgUrl without a
  // test of their own.
  return q.step() ? std::pair(q.text(0), q.text(1)) : std::pair(std::string(), std::string());
}
}  // namespace

// book_ keeps references to the quiz config and the calendar inside services, so services must
// outlive this object.
QuizHandlers::QuizHandlers(CashServices& services)
    : s_(services), book_(services.config.activities.quiz, services.calendar) {}

void QuizHandlers::addTo(CashRouter& router) {
  router.add("getguessdata.php", [this](const CashRequest& r) { return guessData(r); });
  router.add("submitnumber.php", [this](const CashRequest& r) { return submit(r); });
  router.add("getguesswinningrecord.php", [this](const CashRequest& r) { return winningRecord(r); });
  router.add("settlepreguess.php", [this](const CashRequest& r) { return settle(r); });
}

std::int64_t QuizHandlers::unsettled(PlayerTransaction& tx) {
  return ActivityPeriods::unsettled(tx, QuizBook::kActivity, "guesses", "quizSettled");
}

QuizHandlers::Json QuizHandlers::periodFields(PlayerTransaction& tx, const Period& p) const {
  const auto& c = s_.config.activities.quiz;
  auto& db = tx.sql();
  Json f;
  f["requestSettlePreGuess"] = unsettled(tx) > 0;
  f["activityId"] = p.id;
  f["beginTime"] = s_.calendar.dateTime(p.beginAt);
  f["endTime"] = s_.calendar.dateTime(p.endAt);
  f["activityStatus"] = c.enabled ? 1 : 0;
  f["prize"] = book_.prizeOf(db, p);
  f["countLimit"] = c.countLimit;
  f["allPlayersGuessCount"] = book_.guesses(db, p.id);
  // Guesses over all periods, kept as a running total by submit, unlike the count above it, which
  // covers this period alone.
  f["cumulAllPlayersRotateCount"] = GlobalCounters::value(db, "guesses", "all");
  std::vector<std::int64_t> bars(static_cast<size_t>(c.bars), 0);
  // Each number falls into one of c.bars equal ranges of 0 to 9999. With 10 bars, 999 gives 999 *
  // 10 / 10000 = 0 and 9999 gives 9. Multiplying before the integer division matters, and the
  // index stays inside bars only because submit refuses numbers above kMaxNumber.
  auto q = db.prepare("SELECT number, COUNT(*) FROM guesses WHERE period_id = ? GROUP BY number");
  q.bind(1, p.id);
  while (q.step()) bars[static_cast<size_t>(q.integer(0) * c.bars / (kMaxNumber + 1))] += q.integer(1);
  f["numberDistriCountList"] = bars;
  f["numberList"] = numbersOf(db, p.id, tx.player().id);
  return f;
}

QuizHandlers::Json QuizHandlers::guessData(const CashRequest& r) {
  Json fields;
  // A write: the first request after a period's end draws it.
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    // The callback hands the draw a transaction for the winner, so the prize is part of the same
    // change as this player's request.
    const Period p = book_.current(tx.sql(), r.now, [&](std::int64_t id) -> PlayerTransaction& { return tx.other(id); });
    fields = periodFields(tx, p);
  });
  Json reply = Reply::success();
  for (auto& [k, v] : fields.items()) reply[k] = v;
  return reply;
}

QuizHandlers::Json QuizHandlers::submit(const CashRequest& r) {
  const auto& c = s_.config.activities.quiz;
  auto number = protocol::ValueReader::readInt(r.fields, "number");
  if (!number || *number < 0 || *number > kMaxNumber) return Reply::invalid("number must be 0 to 9999");
  if (!c.enabled) return Reply::invalid("the quiz is closed");
  // A refusal is noted and not thrown: a throw would roll back the whole change, including a draw
  // that current() has just made.
  std::string refusal;
  Json fields;
  PlayerRecord player;
  std::vector<std::int64_t> changes;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    auto& db = tx.sql();
    const Period p = book_.current(db, r.now, [&](std::int64_t id) -> PlayerTransaction& { return tx.other(id); });
    // Read inside the change, after current() has settled which period is running, so the limit
    // and the duplicate test apply to the period the guess will be stored in.
    const auto mine = numbersOf(db, p.id, tx.player().id);
    if (static_cast<int>(mine.size()) >= c.countLimit) {
      refusal = "no guesses left in this period";
    } else if (std::find(mine.begin(), mine.end(), *number) != mine.end()) {
      refusal = "this number is already yours";
    } else {
      // Guess 42 in period 7 becomes "guess:7:42". A player can hold a number once per period, so
      // the reference differs for each of its guesses.
      const std::string reference = "guess:" + std::to_string(p.id) + ":" + std::to_string(*number);
      if (c.cost > 0 && tx.changeScore(-c.cost, "guess", reference)) changes.push_back(-c.cost);
      db.prepare("INSERT INTO guesses (period_id, player_id, number, created_at) VALUES (?, ?, ?, ?)")
          .bind(1, p.id)
          .bind(2, tx.player().id)
          .bind(3, *number)
          .bind(4, r.now)
          .run();
      // Raised in the same change as the insert, so the total and the rows move together.
      GlobalCounters::add(db, "guesses", "all", 1);
    }
    // Built after the insert, so the counts, bars and number list already include the new guess.
    fields = periodFields(tx, p);
    player = tx.player();
  });
  if (!refusal.empty()) return Reply::invalid(refusal);
  Json reply = Reply::success();
  Reply::addScore(reply, player, changes);
  for (auto& [k, v] : fields.items()) reply[k] = v;
  return reply;
}

QuizHandlers::Json QuizHandlers::winningRecord(const CashRequest& r) {
  const bool self = protocol::ValueReader::readBool(r.fields, "isSelf").value_or(false);
  Json reply = Reply::success();
  Json list = Json::array();
  s_.store->read([&](SqlConnection& db) {
    if (self) {
      // A guess shows the prize only if both player and number match the draw; the winner's other
      // guesses in that period show 0. The activity is part of the join because period ids are
      // unique only within one activity.
      auto q = db.prepare(
          "SELECT g.period_id, g.number, CASE WHEN p.winner_id = g.player_id AND p.number = g.number THEN p.prize "
          "ELSE 0 END FROM guesses g JOIN periods p ON p.activity = 'quiz' AND p.id = g.period_id "
          "WHERE g.player_id = ? AND p.drawn = 1 ORDER BY g.period_id DESC, g.number LIMIT 50");
      q.bind(1, r.session->playerId);
      std::int64_t total = 0, count = 0;
      while (q.step()) {
        list.push_back({{"activityId", q.integer(0)}, {"guessNumber", q.integer(1)}, {"prize", q.integer(2)}});
        total += q.integer(2);
        // A losing guess is listed but not counted: rows with prizes 0, 500 and 0 give a
        // totalRecordCount of 1.
        count += q.integer(2) > 0 ? 1 : 0;
      }
      reply["totalPrize"] = total;
      reply["totalRecordCount"] = count;
    } else {
      std::int64_t total = 0, count = 0;
      for (const auto& p : ActivityPeriods::drawn(db, QuizBook::kActivity, 30)) {
        // A period drawn without a winner has winner_id 0 and is left out of the list and of both
        // totals.
        if (p.winnerId == 0) continue;
        auto [nickname, head] = nameOf(db, p.winnerId);
        list.push_back({{"activityId", p.id},
                        {"guessNumber", p.number},
                        {"prize", p.prize},
                        {"playerId", p.winnerId},
                        {"nickname", nickname},
                        {"headImgUrl", head}});
        total += p.prize;
        ++count;
      }
      reply["totalPrize"] = total;
      reply["totalRecordCount"] = count;
    }
  });
  reply["recordList"] = list;
  return reply;
}

// Shows a drawn period's result to one who took part; the prize itself was paid at the draw, so a
// repeated settlement pays nothing.
QuizHandlers::Json QuizHandlers::settle(const CashRequest& r) {
  Json reply = Reply::success();
  bool found = false;
  s_.store->withPlayer(r.session->playerId, r.now, [&](PlayerTransaction& tx) {
    auto& db = tx.sql();
    // Called for its effect alone: a period that has just ended must be drawn before unsettled()
    // can find it.
    book_.current(db, r.now, [&](std::int64_t id) -> PlayerTransaction& { return tx.other(id); });
    const std::int64_t id = unsettled(tx);
    auto p = id > 0 ? ActivityPeriods::find(db, QuizBook::kActivity, id) : std::nullopt;
    // Leaves found false, and the half-built success reply is then dropped for an error.
    if (!p) return;
    found = true;
    // Remembers this period as shown; unsettled() is given the same counter name, so the two must
    // stay equal.
    tx.setCounter("quizSettled", "all", p->id);
    auto [nickname, head] = nameOf(db, p->winnerId);
    reply["activityId"] = p->id;
    reply["beginTime"] = s_.calendar.dateTime(p->beginAt);
    reply["endTime"] = s_.calendar.dateTime(p->endAt);
    reply["guessNumber"] = p->number;
    reply["prize"] = p->prize;
    reply["playerId"] = p->winnerId;
    reply["guessCount"] = p->winnerCount;
    reply["nickname"] = nickname;
    reply["headImgUrl"] = head;
    reply["preNumberList"] = numbersOf(db, p->id, tx.player().id);
  });
  if (!found) return Reply::invalid("no period to settle");
  return reply;
}

}  // namespace cash
