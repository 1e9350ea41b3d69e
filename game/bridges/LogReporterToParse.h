#pragma once
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "game/bridges/LogJson.h"

namespace game {

// Sends each exception the game logs to the crash-report service, one JSON record identifying the
// application, the device and, when known, the player. The service's address, application id and
// key come from the deployment settings; without all three (the default) it stays off. Keys travel
// only over verified TLS (or to this machine). The same exception is sent once a minute at most, and
// no more than five reports a minute, so an exception in a frame loop does not post every frame.
class LogReporterToParse : public engine::Component {
 public:
  static constexpr const char* kPath = "/1/classes/CrashReport";
  static constexpr double kWindowSeconds = 60;
  static constexpr int kReportsPerWindow = 5;
  const char* typeName() const override { return "LogReporterToParse"; }

  static inline engine::Ref<LogReporterToParse> s_instance;
  // The reporter; made on an object named "LogReport" when there is none.
  static LogReporterToParse* instance();

  // Set before the reporter is made (the deployment settings).
  static inline std::string host, parseAppID, parseAPIKey;

  std::vector<std::string> headers;
  LogJson logJson;
  std::string postURL;

  void SetUserInfo(const std::string& userId, const std::string& userName);
  void SetUserInfo_Guest(const std::string& guestId);
  void CaptureLog(const std::string& message, const std::string& stackTrace, engine::LogLevel type);
  bool active() const { return hook_ != 0; }
  int reportsSent() const { return sent_; }
  void CreateObject() {}
  void SomethingReallyBadHappened() {}

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  bool Throttled(const std::string& text, double now);
  void SendDebugToServer(const std::string& body);

  int hook_ = 0;
  int sent_ = 0;
  std::mutex queueMutex_;
  std::vector<std::string> queue_;
  std::deque<std::pair<double, std::string>> recent_;
};

}  // namespace game
