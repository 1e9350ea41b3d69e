/*
 * Declares the SQLite form of a player's transaction, which borrows a connection and answers
 * player() from its own copy.
 */
#pragma once
#include "server/PlayerTransaction.h"

namespace cash {

class SqliteDatabase;

// A player's changes inside an open SQLite transaction (the store begins and ends it).
class SqlitePlayerTransaction : public PlayerTransaction {
 public:
  SqlitePlayerTransaction(SqliteDatabase& db, PlayerRecord player, std::int64_t now)
      : db_(db), player_(std::move(player)), now_(now) {}

  const PlayerRecord& player() const override { return player_; }
  bool changeScore(std::int64_t delta, std::string_view reason, std::string_view reference) override;
  std::vector<TaskProgress> taskProgress() override;
  void saveTaskProgress(const TaskProgress& progress) override;
  std::int64_t counter(std::string_view name, std::string_view period) override;
  void setCounter(std::string_view name, std::string_view period, std::int64_t value) override;
  void raiseLevel(int level) override;

 private:
  // Borrowed, so the connection must outlive this object.
  SqliteDatabase& db_;
  // Starts as the row the caller loaded and follows each change made here.
  PlayerRecord player_;
  // Written as created_at on the ledger rows.
  std::int64_t now_;
};

}  // namespace cash
