#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/ActivityConfig.h"

namespace cash {

class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct AppConfig {
  std::string appId;
  std::string latestVersion;  // a client below it is offered the update
  std::string downloadUrl;
  std::string updateContent;
  bool cashOpen = true;  // false answers the ban query with isBan true
};

struct TaskTarget {
  int targetType = 100;
  int targetId = 0;
  int targetExtra = 0;
  int targetCount = 1;  // events per finish
};

struct TaskDefinition {
  int taskId = 0;
  int preTaskId = 0;       // locked until that task is completed; 0 = none
  std::int64_t prize = 0;  // points per finish
  int taskCount = 1;       // finishes per period
  std::string des;
  TaskTarget target;
  bool dailyReset = true;
  double maxAmountRate = 1.0;  // a client-chosen amount is capped at prize x this
};

struct RedeemItem {
  int type = 0;
  double amount = 0;  // yuan
  std::int64_t score = 0;
  int count = 0;
  int adcount = 0;
};

struct Notice {
  std::string title;
  std::string content;
};

struct Limits {
  std::size_t maxBodyBytes = 16384;
  int sessionTtlSeconds = 3600;
  int moveEventsPerMinute = 60;
  int moveEventBurst = 20;
  int threads = 64;  // requests answered at once (idle connections hold none)
  int ioThreads = 2;
  int maxConnections = 10000;
  int idleTimeoutSeconds = 60;
  int headerTimeoutSeconds = 10;
  int bodyTimeoutSeconds = 10;
  int maxLevel = 100000;
};

// Everything the cash server is told, read from one JSON file.
struct ServerConfig {
  std::string listenAddress = "127.0.0.1";
  int port = 8750;
  std::filesystem::path database;  // relative paths are taken from the config file's folder
  std::string databaseUrl;         // a postgresql:// address instead of the SQLite file
  std::string password;            // the request password shared with the game
  std::string urlPrefix;           // handed out by the server list; ends in "/"
  int utcOffsetMinutes = 480;      // the server's day and clock
  std::vector<AppConfig> apps;
  bool maintenance = false;
  std::vector<std::string> whiteList;
  std::vector<std::string> bannedDevices;
  std::string banMessage;
  std::int64_t initScore = 0;
  std::string wxshareUrl;
  std::vector<RedeemItem> redeemItems;
  std::vector<TaskDefinition> tasks;
  double marqueeSpeed = 1.0;
  int marqueeInterval = 180;
  std::vector<Notice> notices;
  nlohmann::ordered_json limitedConditions;  // the limited-conditions reply body, as configured
  std::string videoLimitTip;
  Limits limits;
  ActivityConfig activities;

  static ServerConfig load(const std::filesystem::path& file);
  static ServerConfig parse(const nlohmann::json& doc, const std::filesystem::path& baseDir);
  static bool isRequestPassword(std::string_view password);

  const AppConfig* app(std::string_view appId) const;
  bool isWhite(std::string_view deviceId) const;
  bool isBanned(std::string_view deviceId) const;
  // Counted this way by the limited conditions; the watched-video report compares against it.
  int watchCountLimit() const;
};

}  // namespace cash
