/*
 * Carries out one player's reads and writes as SQL on a connection whose transaction the caller
 * has already opened. player_ is a working copy of the row: methods that change a player column
 * update the database first and then the copy, so later steps in the transaction build on the new
 * values. Score and balance changes also go to the ledger, whose reference makes a repeated change
 * a no-op. Task rows are cached after the first read, while counters and balances are queried
 * afresh. Errors leave as exceptions, and undoing the work is up to whoever owns the transaction.
 */
#include "server/SqlPlayerTransaction.h"

#include <algorithm>

#include "server/CashStore.h"
#include "server/SecureRandom.h"
#include "server/SqlConnection.h"

namespace cash {

namespace {

// The column order is a contract with rowToPlayer(), which reads by position; the ticket subquery
// is column 7. COALESCE turns a missing ticket balance or parent into 0 and a missing invite code
// into "", which ensureInviteCode() tests for. The trailing space lets callers append their WHERE.
constexpr const char* kPlayerColumns =
    "SELECT id, device_id, app_id, score, msg_id, init_score, redeem_count, "
    "COALESCE((SELECT amount FROM balances WHERE player_id = players.id AND currency = 'ticket'), 0), "
    "level, union_id, open_id, "
    "nickname, head_img_url, created_at, COALESCE(invite_code, ''), COALESCE(parent_id, 0) FROM players ";

PlayerRecord rowToPlayer(const SqlQuery& q) {
  PlayerRecord p;
  p.id = q.integer(0);
  p.deviceId = q.text(1);
  p.appId = q.text(2);
  p.score = q.integer(3);
  p.msgId = q.integer(4);
  p.initScore = q.integer(5);
  p.redeemCount = q.integer(6);
  p.tickets = q.integer(7);
  p.level = static_cast<int>(q.integer(8));
  p.unionId = q.text(9);
  p.openId = q.text(10);
  p.nickname = q.text(11);
  p.headImgUrl = q.text(12);
  p.createdAt = q.integer(13);
  p.inviteCode = q.text(14);
  p.parentId = q.integer(15);
  return p;
}

// Eight characters without the look-alikes (0/O, 1/I/L): about 40 bits, easy to type from a screen.
std::string newInviteCode(SqlConnection& db) {
  constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
  for (;;) {
    std::string code = SecureRandom::text(kAlphabet, 8);
    // Tries again until no player has the code. The 31-character alphabet gives 31^8, about 850
    // billion codes, so a second round is rare.
    if (!db.prepare("SELECT 1 FROM players WHERE invite_code = ?").bind(1, code).step()) return code;
  }
}

}  // namespace

std::optional<PlayerRecord> SqlPlayerTransaction::load(SqlConnection& db, std::int64_t id, bool forChange) {
  // Callers that only read pass forChange = false and take no row lock. The lock suffix must come
  // last in the statement.
  auto q = db.prepare(std::string(kPlayerColumns) + "WHERE id = ?" + (forChange ? db.lockRows() : ""));
  q.bind(1, id);
  return q.step() ? std::optional(rowToPlayer(q)) : std::nullopt;
}

std::optional<PlayerRecord> SqlPlayerTransaction::loadByDevice(SqlConnection& db, std::string_view deviceId) {
  auto q = db.prepare(std::string(kPlayerColumns) + "WHERE device_id = ?" + db.lockRows());
  q.bind(1, deviceId);
  return q.step() ? std::optional(rowToPlayer(q)) : std::nullopt;
}

// Score is not set here: init_score merely records the amount, and the login code credits it
// through changeScore() so that it gets a ledger row. RETURNING makes the INSERT yield a row, from
// which scalar() takes the new id.
std::int64_t SqlPlayerTransaction::create(SqlConnection& db, std::string_view deviceId, std::string_view appId,
                                          std::int64_t initScore, std::int64_t now) {
  return db
      .prepare(
          "INSERT INTO players (device_id, app_id, init_score, created_at, last_login_at, invite_code) "
          "VALUES (?, ?, ?, ?, ?, ?) RETURNING id")
      .bind(1, deviceId)
      .bind(2, appId)
      .bind(3, initScore)
      .bind(4, now)
      .bind(5, now)
      .bind(6, newInviteCode(db))
      .scalar();
}

void SqlPlayerTransaction::ensureInviteCode(SqlConnection& db, PlayerRecord& player) {
  if (!player.inviteCode.empty()) return;
  player.inviteCode = newInviteCode(db);
  db.prepare("UPDATE players SET invite_code = ? WHERE id = ?").bind(1, player.inviteCode).bind(2, player.id).run();
}

// The currency is not part of the lookup: a reference used for a score change also blocks a
// balance change of the same player with that reference. Callers need a distinct reference for
// each booking they want to count.
bool SqlPlayerTransaction::booked(std::string_view reference) {
  return db_.prepare("SELECT 1 FROM ledger WHERE player_id = ? AND reference = ?")
      .bind(1, player_.id)
      .bind(2, reference)
      .step();
}

void SqlPlayerTransaction::appendLedger(std::string_view currency, std::int64_t delta, std::int64_t balance,
                                        std::string_view reason, std::string_view reference) {
  db_.prepare(
         "INSERT INTO ledger (player_id, currency, delta, balance, reason, reference, msg_id, created_at) "
         "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
      .bind(1, player_.id)
      .bind(2, currency)
      .bind(3, delta)
      .bind(4, balance)
      .bind(5, reason)
      .bind(6, reference)
      .bind(7, player_.msgId)
      .bind(8, now_)
      .run();
}

// Returns false for a reference already booked, and this is asked before the funds check, so
// repeating a spend that emptied the score answers false instead of throwing. A delta that brings
// the score to exactly 0 is allowed. From score 100 and msgId 4, a delta of -30 stores 70 and 5,
// and the ledger row holds -30, 70 and 5.
bool SqlPlayerTransaction::changeScore(std::int64_t delta, std::string_view reason, std::string_view reference) {
  if (booked(reference)) return false;
  if (player_.score + delta < 0) throw InsufficientScore();
  const std::int64_t score = player_.score + delta;
  const std::int64_t msgId = player_.msgId + 1;
  db_.prepare("UPDATE players SET score = ?, msg_id = ? WHERE id = ?")
      .bind(1, score)
      .bind(2, msgId)
      .bind(3, player_.id)
      .run();
  // The copy must be updated before appendLedger(), which takes msg_id from player_.
  player_.score = score;
  player_.msgId = msgId;
  appendLedger("score", delta, score, reason, reference);
  return true;
}

// A currency the player never held has no row and reads as 0, scalar()'s fallback.
std::int64_t SqlPlayerTransaction::balance(std::string_view currency) {
  return db_.prepare("SELECT amount FROM balances WHERE player_id = ? AND currency = ?")
      .bind(1, player_.id)
      .bind(2, currency)
      .scalar();
}

bool SqlPlayerTransaction::changeBalance(std::string_view currency, std::int64_t delta, std::string_view reason,
                                         std::string_view reference) {
  if (booked(reference)) return false;
  // Unlike a score change, this leaves msgId alone; the ledger row carries the player's current
  // one. The new total is worked out here and stored whole, so the upsert replaces the amount and
  // does not add to it: 5 held and delta -2 writes 3.
  const std::int64_t after = balance(currency) + delta;
  if (after < 0) throw InsufficientScore();
  db_.prepare(
         "INSERT INTO balances (player_id, currency, amount) VALUES (?, ?, ?) "
         "ON CONFLICT (player_id, currency) DO UPDATE SET amount = excluded.amount")
      .bind(1, player_.id)
      .bind(2, currency)
      .bind(3, after)
      .run();
  appendLedger(currency, delta, after, reason, reference);
  return true;
}

std::vector<TaskProgress> SqlPlayerTransaction::taskProgress() {
  if (tasks_) return *tasks_;
  auto q =
      db_.prepare("SELECT task_id, period, finish_count, target_finish_count FROM task_progress WHERE player_id = ?");
  q.bind(1, player_.id);
  // Set even if no rows follow, so an empty result is remembered too and not queried again.
  tasks_.emplace();
  while (q.step()) {
    tasks_->push_back(
        {static_cast<int>(q.integer(0)), q.text(1), static_cast<int>(q.integer(2)), static_cast<int>(q.integer(3))});
  }
  return *tasks_;
}

// The conflict key is player and task without the period, so a task has one row and saving a new
// period overwrites the old one's counts.
void SqlPlayerTransaction::saveTaskProgress(const TaskProgress& p) {
  db_.prepare(
         "INSERT INTO task_progress (player_id, task_id, period, finish_count, target_finish_count) "
         "VALUES (?, ?, ?, ?, ?) ON CONFLICT (player_id, task_id) DO UPDATE SET "
         "period = excluded.period, finish_count = excluded.finish_count, "
         "target_finish_count = excluded.target_finish_count")
      .bind(1, player_.id)
      .bind(2, p.taskId)
      .bind(3, p.period)
      .bind(4, p.finishCount)
      .bind(5, p.targetFinishCount)
      .run();
  // With nothing cached yet, the next taskProgress() reads the saved row from the database.
  // Otherwise the cache has to follow the write, or later reads in this transaction would return
  // the old counts.
  if (!tasks_) return;
  auto row = std::find_if(tasks_->begin(), tasks_->end(), [&](const TaskProgress& t) { return t.taskId == p.taskId; });
  if (row != tasks_->end()) {
    *row = p;
  } else {
    tasks_->push_back(p);
  }
}

std::int64_t SqlPlayerTransaction::counter(std::string_view name, std::string_view period) {
  return db_.prepare("SELECT value FROM counters WHERE player_id = ? AND name = ? AND period = ?")
      .bind(1, player_.id)
      .bind(2, name)
      .bind(3, period)
      .scalar();
}

// Both forms insert value as it is when the counter has no row. On an existing row the add form
// lets the database do the sum: 5 stored and 3 given becomes 8 with add and 3 without.
void SqlPlayerTransaction::writeCounter(std::string_view name, std::string_view period, std::int64_t value,
                                        bool add) {
  db_.prepare(add ? "INSERT INTO counters (player_id, name, period, value) VALUES (?, ?, ?, ?) "
                    "ON CONFLICT (player_id, name, period) DO UPDATE SET value = counters.value + excluded.value"
                  : "INSERT INTO counters (player_id, name, period, value) VALUES (?, ?, ?, ?) "
                    "ON CONFLICT (player_id, name, period) DO UPDATE SET value = excluded.value")
      .bind(1, player_.id)
      .bind(2, name)
      .bind(3, period)
      .bind(4, value)
      .run();
}

void SqlPlayerTransaction::setCounter(std::string_view name, std::string_view period, std::int64_t value) {
  writeCounter(name, period, value, false);
}

void SqlPlayerTransaction::addToCounter(std::string_view name, std::string_view period, std::int64_t delta) {
  writeCounter(name, period, delta, true);
}

void SqlPlayerTransaction::raiseLevel(int level) {
  // Levels only go up; an equal or lower one is ignored without an error.
  if (level <= player_.level) return;
  db_.prepare("UPDATE players SET level = ? WHERE id = ?").bind(1, level).bind(2, player_.id).run();
  player_.level = level;
}

void SqlPlayerTransaction::setIdentity(std::string_view unionId, std::string_view openId, std::string_view nickname,
                                       std::string_view headImgUrl) {
  db_.prepare("UPDATE players SET union_id = ?, open_id = ?, nickname = ?, head_img_url = ? WHERE id = ?")
      .bind(1, unionId)
      .bind(2, openId)
      .bind(3, nickname)
      .bind(4, headImgUrl)
      .bind(5, player_.id)
      .run();
  player_.unionId = unionId;
  player_.openId = openId;
  player_.nickname = nickname;
  player_.headImgUrl = headImgUrl;
}

void SqlPlayerTransaction::setParent(std::int64_t parentId) {
  db_.prepare("UPDATE players SET parent_id = ? WHERE id = ?").bind(1, parentId).bind(2, player_.id).run();
  player_.parentId = parentId;
}

void SqlPlayerTransaction::addRedeemCount(std::int64_t delta) {
  db_.prepare("UPDATE players SET redeem_count = redeem_count + ? WHERE id = ?")
      .bind(1, delta)
      .bind(2, player_.id)
      .run();
  player_.redeemCount += delta;
}

PlayerTransaction& SqlPlayerTransaction::other(std::int64_t playerId) {
  // A player's own id must come back to this object. A second copy of the same row would hold its
  // own score and msgId, and its writes would overwrite the ones made here.
  if (playerId == player_.id) return *this;
  // Repeated calls for one id get the same transaction, with its changes so far. The reference
  // stays valid while this object lives, since the map owns it through a pointer. If the load
  // throws, the slot stays null and the next call tries again.
  auto& slot = others_[playerId];
  if (!slot) {
    auto p = load(db_, playerId);
    if (!p) throw StoreError("no player " + std::to_string(playerId));
    slot = std::make_unique<SqlPlayerTransaction>(db_, std::move(*p), now_);
  }
  return *slot;
}

}  // namespace cash
