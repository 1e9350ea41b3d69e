#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace cash {

// Money amounts are in 1/10000 yuan, like points.
struct WithdrawalOption {
  int type = 0;
  std::int64_t amount = 0;
};

struct WithdrawalConfig {
  int dailyCountPerPlayer = 1;            // requests a player may make in a server day
  std::int64_t dailyAmountTotal = 0;      // all players together per day; 0 = no cap
  std::vector<WithdrawalOption> bonus;    // dividend withdrawal types 1..4
  std::vector<WithdrawalOption> scratch;  // scratch money withdrawal types 1..3
};

struct InviteConfig {
  std::int64_t bindPrize = 0;  // points to a player who binds an invite code
  double sonShare = 0;         // of a child's task prizes, to its parent
  double grandsonShare = 0;    // of a grandchild's task prizes, to its grandparent
  int inviteCode = 1006;       // the task code a bind counts for the parent
  std::string shareLink;       // handed out as wxshareLink; "" uses the login's share address
};

struct BonusConfig {
  int finishesPerPoint = 10;           // task finishes in a day that complete the day's progress
  std::int64_t dailyPlatformGains = 0;  // shared out among all points, per day
  int piecesPerCompound = 6;           // of each of the five kinds
};

struct WheelPrize {
  int prizeId = 0;
  std::string descr;
  std::int64_t prize = 0;
  std::int64_t weight = 1;
};

struct WheelConfig {
  bool enabled = true;
  int dailyLimit = 10;
  int seccodeKey = 0;  // shared with the client: seccode = (rotateCount * 7919 + key) mod 10000
  std::vector<WheelPrize> prizes;
};

struct LevelPrize {
  int prizeId = 0;
  int type = 0;  // 0 the level-up packet, 1 the map's packets
  int level = 0;
  std::int64_t prize = 0;
};

struct LevelPrizeConfig {
  int minAppearInterval = 60;
  int maxAppearInterval = 180;
  std::vector<LevelPrize> prizes;
};

struct QuizConfig {
  bool enabled = true;
  int periodSeconds = 3600;
  int countLimit = 5;  // guesses per player and period
  std::int64_t cost = 100;
  std::int64_t basePrize = 0;
  double stakeShare = 0.5;  // of the points spent on guesses, added to the prize
  int bars = 10;            // of the guess distribution, over the numbers 0..9999
};

struct LotteryConfig {
  bool enabled = true;
  int numbers = 1000;   // numbers of a period; it is drawn once all are taken
  int countLimit = 50;  // numbers one player may hold in a period
  std::int64_t prize = 0;
  int ticketsPerVideo = 1;
  int drawDelaySeconds = 60;  // the draw time is picked at random up to this long after the period filled
};

struct ScratchPrize {
  int cate = 0;  // 0 points, 3 scratch money
  std::int64_t count = 0;
  std::int64_t weight = 1;
};

struct ScratchKind {
  int type = 1;
  int count = 0;  // cards of this kind per section and day
};

struct ScratchSection {
  int scratchId = 0;
  int beginHour = 0;
  int intervalHour = 1;
  std::vector<ScratchKind> cards;
};

struct ScratchConfig {
  bool enabled = true;
  int dailyLimit = 10;  // cards per player and day
  int doublePerDay = 3;  // doubled claims (after an advertisement the server cannot see) per player and day
  std::vector<ScratchSection> sections;
  std::vector<std::vector<ScratchPrize>> prizes;  // per card type 1..3
};

struct SignSlot {
  int signId = 0;
  int beginHour = 0;
  int intervalHour = 1;
  std::int64_t prize = 0;
  std::int64_t repPrize = 0;
};

struct SignConfig {
  int reSignPerDay = 1;  // re-signs after an advertisement the server cannot see
  std::vector<SignSlot> slots;
  int cashSignId = 60101;
  int cashSignCount = 7;
};

// The activities' settings, each section optional with the defaults below.
struct ActivityConfig {
  WithdrawalConfig withdrawals;
  InviteConfig invite;
  BonusConfig bonus;
  WheelConfig wheel;
  LevelPrizeConfig levelPrizes;
  QuizConfig quiz;
  LotteryConfig lottery;
  ScratchConfig scratch;
  SignConfig sign;

  static ActivityConfig parse(const nlohmann::json& doc);
  // What a first run writes.
  static nlohmann::ordered_json defaults();
};

}  // namespace cash
