#pragma once
#include <map>
#include <memory>
#include <optional>

#include "server/PlayerTransaction.h"

namespace cash {

class SqlConnection;
class SqlQuery;

// A player's changes inside an open transaction of either database (the store begins and ends it).
class SqlPlayerTransaction : public PlayerTransaction {
 public:
  SqlPlayerTransaction(SqlConnection& db, PlayerRecord player, std::int64_t now)
      : db_(db), player_(std::move(player)), now_(now) {}

  // The player's row, locked for the transaction where the database needs it.
  static std::optional<PlayerRecord> load(SqlConnection& db, std::int64_t id, bool forChange = true);
  static std::optional<PlayerRecord> loadByDevice(SqlConnection& db, std::string_view deviceId);
  // Makes the device's player with a fresh invite code; its id.
  static std::int64_t create(SqlConnection& db, std::string_view deviceId, std::string_view appId,
                             std::int64_t initScore, std::int64_t now);
  // Gives an invite code to a player made before codes existed.
  static void ensureInviteCode(SqlConnection& db, PlayerRecord& player);

  const PlayerRecord& player() const override { return player_; }
  std::int64_t now() const override { return now_; }
  bool changeScore(std::int64_t delta, std::string_view reason, std::string_view reference) override;
  bool changeBalance(std::string_view currency, std::int64_t delta, std::string_view reason,
                     std::string_view reference) override;
  std::int64_t balance(std::string_view currency) override;
  std::vector<TaskProgress> taskProgress() override;
  void saveTaskProgress(const TaskProgress& progress) override;
  std::int64_t counter(std::string_view name, std::string_view period) override;
  void setCounter(std::string_view name, std::string_view period, std::int64_t value) override;
  void addToCounter(std::string_view name, std::string_view period, std::int64_t delta) override;
  void raiseLevel(int level) override;
  void setIdentity(std::string_view unionId, std::string_view openId, std::string_view nickname,
                   std::string_view headImgUrl) override;
  void setParent(std::int64_t parentId) override;
  void addRedeemCount(std::int64_t delta) override;
  PlayerTransaction& other(std::int64_t playerId) override;
  SqlConnection& sql() override { return db_; }

 private:
  bool booked(std::string_view reference);
  void writeCounter(std::string_view name, std::string_view period, std::int64_t value, bool add);
  void appendLedger(std::string_view currency, std::int64_t delta, std::int64_t balance, std::string_view reason,
                    std::string_view reference);

  SqlConnection& db_;
  PlayerRecord player_;
  std::int64_t now_;
  std::map<std::int64_t, std::unique_ptr<SqlPlayerTransaction>> others_;
  // The task rows as this transaction left them, read once (an event reads them before and after counting).
  std::optional<std::vector<TaskProgress>> tasks_;
};

}  // namespace cash
