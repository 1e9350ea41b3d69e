/*
 * Turns exception lines from the engine log into JSON reports and posts them to the configured
 * service. awake() fills the fixed fields and subscribes to the log only when the settings are
 * complete and the address is acceptable. From then on CaptureLog throttles and queues reports
 * under a mutex, and update() empties the queue once per frame and does the posting.
 */
#include "game/bridges/LogReporterToParse.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "game/foundation/GlobalSetting.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

namespace {

// Each prefix includes the colon or slash after the host, so a longer host name that merely begins
// with "localhost" does not match.
bool localAddress(const std::string& url) {
  for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
    if (url.rfind(local, 0) == 0) return true;
  return false;
}

std::string hostName() {
  // Zero-filled and passed one byte short, so the name stays terminated even when it is cut off.
  char name[256] = {};
  return gethostname(name, sizeof name - 1) == 0 ? name : "desktop";
}

std::string osDescription() {
  utsname u{};
  if (uname(&u) != 0) return "unknown";
  return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

}  // namespace

LogReporterToParse* LogReporterToParse::instance() {
  if (auto* r = s_instance.get()) return r;
  return engine::GameObject::create("LogReport")->addComponent<LogReporterToParse>();
}

void LogReporterToParse::awake() {
  s_instance = this;
  engine::World::current().dontDestroyOnLoad(gameObject());
  headers = {"X-Parse-Application-Id: " + parseAppID, "X-Parse-REST-API-Key: " + parseAPIKey};
  postURL = host.empty() ? "" : host + kPath;
  logJson.AppName = "Sweet Match";
  logJson.DeviceUniqueKey = PlayerDataManager::GetDeviceID();
  logJson.AppVersion = GlobalSetting::ConfigData.AppVersion;
  logJson.Device = engine::Device::model() + ":" + hostName();
  logJson.OS = osDescription();
  // The report fields are already filled here; leaving early only skips the subscription, so hook_
  // stays 0 and active() is false.
  if (host.empty() || parseAppID.empty() || parseAPIKey.empty()) {
    engine::Log::debug("crash reports are off: the deployment names no crash-report service");
    return;
  }
  if (postURL.rfind("https://", 0) != 0 && !localAddress(postURL)) {
    engine::Log::error("crash reports are off: the crash-report service must be an https address");
    return;
  }
  // The lambda holds a raw this, which is why onDestroy must unsubscribe before the component goes
  // away.
  hook_ = engine::Log::subscribe([this](engine::LogLevel level, const std::string& line) {
    CaptureLog(line, "", level);
  });
}

void LogReporterToParse::onDestroy() {
  if (hook_) engine::Log::unsubscribe(hook_);
  hook_ = 0;
}

void LogReporterToParse::SetUserInfo(const std::string& userId, const std::string& userName) {
  logJson.UID = userId;
  logJson.UserName = userName;
}

void LogReporterToParse::SetUserInfo_Guest(const std::string& guestId) { logJson.CCID = guestId; }

// Call with queueMutex_ held, since recent_ has no lock of its own. Entries are in time order, so
// expired ones are all at the front. With different reports at 0, 10, 20, 30 and 40 s, a sixth at
// 50 s is refused, while at 60 s the first entry expires and a new one passes. Refused reports are
// not recorded, so repeats do not prolong the wait.
bool LogReporterToParse::Throttled(const std::string& text, double now) {
  while (!recent_.empty() && now - recent_.front().first >= kWindowSeconds) recent_.pop_front();
  if (static_cast<int>(recent_.size()) >= kReportsPerWindow) return true;
  for (const auto& [at, seen] : recent_)
    if (seen == text) return true;
  recent_.emplace_back(now, text);
  return false;
}

void LogReporterToParse::CaptureLog(const std::string& message, const std::string& stackTrace, engine::LogLevel type) {
  if (type != engine::LogLevel::Exception) return;
  // Guards the shared ExceptionLog field and recent_ as well as queue_.
  std::lock_guard lock(queueMutex_);
  logJson.ExceptionLog = "Exception " + message + "\n" + stackTrace;
  if (Throttled(logJson.ExceptionLog, engine::Time::realtimeSinceStartup())) return;
  // Built now, so each report carries its own exception.
  queue_.push_back(logJson.ToJson());
}

void LogReporterToParse::update() {
  std::vector<std::string> due;
  {
    std::lock_guard lock(queueMutex_);
    // Swapping keeps the lock short and lets the posts run without it; an exception logged while
    // posting can then enter CaptureLog on this thread without locking the mutex twice.
    due.swap(queue_);
  }
  for (const auto& body : due) SendDebugToServer(body);
}

void LogReporterToParse::SendDebugToServer(const std::string& body) {
  // The reply and any failure are not read: a report is sent once.
  engine::HttpClient::current().postRaw(postURL, body, "application/json", [](const engine::HttpResponse&) {}, 30,
                                        headers);
  // Counts posts handed to the client, not reports the service accepted.
  ++sent_;
}

}  // namespace game
