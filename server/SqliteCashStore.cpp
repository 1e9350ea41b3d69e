#include "server/SqliteCashStore.h"

#include "server/SchemaMigrations.h"
#include "server/SqliteDatabase.h"
#include "server/SqlitePlayerTransaction.h"

namespace cash {

namespace {
constexpr const char* kPlayerColumns =
    "SELECT id, device_id, app_id, score, msg_id, init_score, redeem_count, tickets, level, union_id, open_id, "
    "nickname, head_img_url, created_at FROM players ";

PlayerRecord rowToPlayer(const SqliteStatement& q) {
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
  return p;
}
}  // namespace

SqliteCashStore::SqliteCashStore(const std::filesystem::path& file) : db_(std::make_unique<SqliteDatabase>(file)) {
  SchemaMigrations::apply(*db_);
  reader_ = std::make_unique<SqliteDatabase>(file);
}

SqliteCashStore::~SqliteCashStore() = default;

void SqliteCashStore::inTransaction(const std::function<void()>& work) {
  db_->exec("BEGIN IMMEDIATE");
  try {
    work();
    db_->exec("COMMIT");
  } catch (...) {
    db_->exec("ROLLBACK");
    throw;
  }
}

std::optional<PlayerRecord> SqliteCashStore::playerById(SqliteDatabase& db, std::int64_t id) {
  auto q = db.prepare(std::string(kPlayerColumns) + "WHERE id = ?");
  q.bind(1, id);
  return q.step() ? std::optional(rowToPlayer(q)) : std::nullopt;
}

std::optional<PlayerRecord> SqliteCashStore::playerByDevice(SqliteDatabase& db, std::string_view deviceId) {
  auto q = db.prepare(std::string(kPlayerColumns) + "WHERE device_id = ?");
  q.bind(1, deviceId);
  return q.step() ? std::optional(rowToPlayer(q)) : std::nullopt;
}

LoginResult SqliteCashStore::login(std::string_view deviceId, std::string_view appId, std::int64_t initScore,
                                   std::int64_t now) {
  std::lock_guard lock(mutex_);
  LoginResult out;
  inTransaction([&] {
    if (auto p = playerByDevice(*db_, deviceId)) {
      db_->prepare("UPDATE players SET last_login_at = ? WHERE id = ?").bind(1, now).bind(2, p->id).run();
      out.player = *p;
      return;
    }
    db_->prepare(
           "INSERT INTO players (device_id, app_id, init_score, created_at, last_login_at) VALUES (?, ?, ?, ?, ?)")
        .bind(1, deviceId)
        .bind(2, appId)
        .bind(3, initScore)
        .bind(4, now)
        .bind(5, now)
        .run();
    SqlitePlayerTransaction tx(*db_, *playerById(*db_, db_->lastInsertId()), now);
    if (initScore > 0) tx.changeScore(initScore, "init", "init");
    out.player = tx.player();
    out.firstLogin = true;
  });
  return out;
}

std::optional<PlayerRecord> SqliteCashStore::findPlayer(std::int64_t playerId) {
  std::lock_guard lock(readMutex_);
  return playerById(*reader_, playerId);
}

void SqliteCashStore::withPlayer(std::int64_t playerId, std::int64_t now,
                                 const std::function<void(PlayerTransaction&)>& work) {
  std::lock_guard lock(mutex_);
  inTransaction([&] {
    auto p = playerById(*db_, playerId);
    if (!p) throw StoreError("no player " + std::to_string(playerId));
    SqlitePlayerTransaction tx(*db_, std::move(*p), now);
    work(tx);
  });
}

std::vector<LedgerEntry> SqliteCashStore::ledger(std::int64_t playerId) {
  std::lock_guard lock(readMutex_);
  auto q = reader_->prepare(
      "SELECT delta, balance, reason, reference, msg_id, created_at FROM ledger WHERE player_id = ? ORDER BY id");
  q.bind(1, playerId);
  std::vector<LedgerEntry> out;
  while (q.step()) out.push_back({q.integer(0), q.integer(1), q.text(2), q.text(3), q.integer(4), q.integer(5)});
  return out;
}

}  // namespace cash
