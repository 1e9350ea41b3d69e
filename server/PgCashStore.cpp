/*
 * Runs each store operation as one transaction on a connection leased from the pool. Everything
 * goes through transaction(), which commits when the callback returns and rolls back when it
 * throws; withPlayer adds loading the player and wrapping it for the callback. Callers therefore
 * undo their changes by throwing.
 */
#include "server/PgCashStore.h"

#include "server/PgConnection.h"
#include "server/SchemaMigrations.h"
#include "server/SqlPlayerTransaction.h"

namespace cash {

// The pool's factory reads url_ through this, so url_ has to be declared before pool_. The
// migrations run here, before the store can take its first request.
PgCashStore::PgCashStore(std::string url)
    : url_(std::move(url)),
      pool_([this] { return std::make_unique<PgConnection>(url_); },
            // A connection left inside a transaction (a failed rollback) is dropped rather than reused.
            [](PgConnection& c) { return !c.inTransaction(); }) {
  auto c = pool_.lease();
  SchemaMigrations::apply(*c);
}

PgCashStore::~PgCashStore() = default;

void PgCashStore::transaction(const std::function<void(SqlConnection&)>& work) {
  auto c = pool_.lease();
  (*c).exec("BEGIN");
  try {
    work(*c);
    (*c).exec("COMMIT");
  } catch (...) {
    // An error from the rollback is swallowed so that the caller gets the exception that caused
    // it.
    try {
      (*c).exec("ROLLBACK");
    } catch (...) {
    }
    throw;
  }
}

LoginResult PgCashStore::login(std::string_view deviceId, std::string_view appId, std::int64_t initScore,
                               std::int64_t now) {
  LoginResult out;
  // Two servers may see a new device at once: the second insert finds the row and the login is tried again.
  for (int attempt = 0;; ++attempt) {
    try {
      transaction([&](SqlConnection& db) {
        if (auto p = SqlPlayerTransaction::loadByDevice(db, deviceId)) {
          db.prepare("UPDATE players SET last_login_at = ? WHERE id = ?").bind(1, now).bind(2, p->id).run();
          // Done at each login of a known device, so players without an invite code get one then.
          SqlPlayerTransaction::ensureInviteCode(db, *p);
          out.player = *p;
          out.firstLogin = false;
          return;
        }
        const std::int64_t id = SqlPlayerTransaction::create(db, deviceId, appId, initScore, now);
        SqlPlayerTransaction tx(db, *SqlPlayerTransaction::load(db, id), now);
        // Booked as a score change rather than written into the row, so the starting score has its
        // ledger entry. The record is copied afterwards and includes it.
        if (initScore > 0) tx.changeScore(initScore, "init", "init");
        out.player = tx.player();
        out.firstLogin = true;
      });
      return out;
    } catch (const StoreError&) {
      // Attempts 0 and 1 are repeated after a StoreError; the third failure goes to the caller.
      if (attempt >= 2) throw;
    }
  }
}

std::optional<PlayerRecord> PgCashStore::findPlayer(std::int64_t playerId) {
  std::optional<PlayerRecord> out;
  read([&](SqlConnection& db) {
    out = SqlPlayerTransaction::load(db, playerId, false);
  });
  return out;
}

void PgCashStore::withPlayer(std::int64_t playerId, std::int64_t now,
                             const std::function<void(PlayerTransaction&)>& work) {
  transaction([&](SqlConnection& db) {
    auto p = SqlPlayerTransaction::load(db, playerId);
    // Unlike findPlayer, which answers with no value, an unknown id is an error here and the
    // callback never runs.
    if (!p) throw StoreError("no player " + std::to_string(playerId));
    SqlPlayerTransaction tx(db, std::move(*p), now);
    work(tx);
  });
}

void PgCashStore::withDatabase(std::int64_t, const std::function<void(SqlConnection&)>& work) { transaction(work); }

void PgCashStore::read(const std::function<void(SqlConnection&)>& work) { transaction(work); }

std::vector<LedgerEntry> PgCashStore::ledger(std::int64_t playerId) {
  std::vector<LedgerEntry> out;
  read([&](SqlConnection& db) { out = ledgerOf(db, playerId); });
  return out;
}

}  // namespace cash
