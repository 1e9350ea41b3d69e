#include "server/ServerConfig.h"

#include "server/ConfigReader.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

namespace cash {

namespace {

using Json = nlohmann::json;
using namespace config;

void readListen(ServerConfig& c, const Json& doc) {
  const Json& listen = object(doc, "listen", "");
  c.listenAddress = text(listen, "address", "listen", c.listenAddress);
  c.port = small(listen, "port", "listen", c.port, 0, 65535);
}

void readApps(ServerConfig& c, const Json& doc) {
  const Json& apps = list(doc, "apps", "", true);
  if (apps.empty()) fail("apps", "must list at least one app");
  for (size_t i = 0; i < apps.size(); ++i) {
    std::string w = item("", "apps", i);
    if (!apps[i].is_object()) fail(w, "must be an object");
    AppConfig a;
    a.appId = text(apps[i], "appId", w, "", true);
    a.latestVersion = text(apps[i], "latestVersion", w);
    a.downloadUrl = text(apps[i], "downloadUrl", w);
    a.updateContent = text(apps[i], "updateContent", w);
    a.cashOpen = flag(apps[i], "cashOpen", w, true);
    if (c.app(a.appId)) fail(w, "repeats appId " + a.appId);
    c.apps.push_back(a);
  }
}

TaskDefinition readTask(const Json& t, const std::string& w, const std::set<int>& earlier) {
  if (!t.is_object()) fail(w, "must be an object");
  TaskDefinition d;
  d.taskId = small(t, "taskId", w, 0, 1, std::numeric_limits<int>::max(), true);
  d.preTaskId = small(t, "preTaskId", w, 0, 0, std::numeric_limits<int>::max());
  d.prize = whole(t, "prize", w, 0, 0, 100000000, true);
  d.taskCount = small(t, "taskCount", w, 1, 1, 1000000000);
  d.des = text(t, "des", w);
  d.dailyReset = flag(t, "dailyReset", w, true);
  // prize x rate becomes a whole number of points; a huge rate would not fit one.
  d.maxAmountRate = number(t, "maxAmountRate", w, 1.0, 0.0, 100.0);
  const Json& target = object(t, "target", w);
  const std::string tw = w + ".target";
  d.target.targetType = small(target, "targetType", tw, 100, 100, 100);
  d.target.targetId = small(target, "targetId", tw, 0, 1, std::numeric_limits<int>::max(), true);
  d.target.targetExtra = small(target, "targetExtra", tw, 0, 0, std::numeric_limits<int>::max());
  d.target.targetCount = small(target, "targetCount", tw, 1, 1, 1000000000);
  if (earlier.count(d.taskId)) fail(w, "repeats taskId " + std::to_string(d.taskId));
  // Only earlier tasks may unlock later ones, so the chain can never loop.
  if (d.preTaskId != 0 && !earlier.count(d.preTaskId)) fail(w, "preTaskId must name an earlier task");
  return d;
}

void readTasks(ServerConfig& c, const Json& doc) {
  const Json& tasks = list(doc, "tasks", "");
  std::set<int> ids;
  for (size_t i = 0; i < tasks.size(); ++i) {
    c.tasks.push_back(readTask(tasks[i], item("", "tasks", i), ids));
    ids.insert(c.tasks.back().taskId);
  }
}

void readRedeemItems(ServerConfig& c, const Json& doc) {
  const Json& items = list(doc, "redeemItems", "");
  std::set<int> types;
  for (size_t i = 0; i < items.size(); ++i) {
    std::string w = item("", "redeemItems", i);
    if (!items[i].is_object()) fail(w, "must be an object");
    RedeemItem r;
    r.type = small(items[i], "type", w, 0, 1, 1000, true);
    r.amount = number(items[i], "amount", w, 0, 0);
    r.score = whole(items[i], "score", w, 0, 0, 1000000000000);
    r.count = small(items[i], "count", w, 0, 0, 1000000);
    r.adcount = small(items[i], "adcount", w, 0, 0, 1000000);
    // The client keys its items by type and stops at a repeated one.
    if (!types.insert(r.type).second) fail(w, "repeats type " + std::to_string(r.type));
    c.redeemItems.push_back(r);
  }
}

void readNotices(ServerConfig& c, const Json& doc) {
  const Json& n = object(doc, "notices", "");
  c.marqueeSpeed = number(n, "marqueeSpeed", "notices", c.marqueeSpeed, 0);
  c.marqueeInterval = small(n, "marqueeInterval", "notices", c.marqueeInterval, 1, 86400);
  const Json& items = list(n, "list", "notices");
  for (size_t i = 0; i < items.size(); ++i) {
    std::string w = item("notices", "list", i);
    if (!items[i].is_object()) fail(w, "must be an object");
    c.notices.push_back({text(items[i], "title", w), text(items[i], "content", w, "", true)});
  }
}

void requireKind(const Json& obj, const char* key, bool (Json::*is)() const noexcept, const char* kind) {
  const Json* v = member(obj, key);
  if (!v) fail(at("limitedConditions", key), "is missing");
  if (!((*v).*is)()) fail(at("limitedConditions", key), std::string("must be ") + kind);
}

void readLimitedConditions(ServerConfig& c, const Json& doc) {
  const Json* lc = member(doc, "limitedConditions");
  if (!lc) fail("limitedConditions", "is missing");
  if (!lc->is_object()) fail("limitedConditions", "must be an object");
  // The client reads these without a check, so a reply without them would stop its handler.
  requireKind(*lc, "watchBan", &Json::is_boolean, "true or false");
  requireKind(*lc, "watchCountLimit", &Json::is_number_integer, "a whole number");
  requireKind(*lc, "watchIntervalLimit", &Json::is_number_integer, "a whole number");
  requireKind(*lc, "adpWatchCountLimit", &Json::is_array, "a list");
  requireKind(*lc, "adpList", &Json::is_array, "a list");
  requireKind(*lc, "adpList2", &Json::is_array, "a list");
  requireKind(*lc, "adpList3", &Json::is_array, "a list");
  requireKind(*lc, "advTriggerRate", &Json::is_number, "a number");
  // The server counts the day's videos against it, so it must be a sensible int.
  whole(*lc, "watchCountLimit", "limitedConditions", 0, 0, 1000000, true);
  c.limitedConditions = nlohmann::ordered_json::parse(lc->dump());
}

void readLimits(ServerConfig& c, const Json& doc) {
  const Json& l = object(doc, "limits", "");
  c.limits.maxBodyBytes = static_cast<size_t>(whole(l, "maxBodyBytes", "limits", 16384, 256, 16 << 20));
  c.limits.sessionTtlSeconds = small(l, "sessionTtlSeconds", "limits", 3600, 720, 30 * 86400);
  c.limits.moveEventsPerMinute = small(l, "moveEventsPerMinute", "limits", 60, 1, 1000000);
  c.limits.moveEventBurst = small(l, "moveEventBurst", "limits", 20, 1, 1000000);
  c.limits.threads = small(l, "threads", "limits", 64, 1, 1024);
  c.limits.ioThreads = small(l, "ioThreads", "limits", 2, 1, 64);
  c.limits.maxConnections = small(l, "maxConnections", "limits", 10000, 1, 1000000);
  c.limits.idleTimeoutSeconds = small(l, "idleTimeoutSeconds", "limits", 60, 1, 3600);
  c.limits.headerTimeoutSeconds = small(l, "headerTimeoutSeconds", "limits", 10, 1, 600);
  c.limits.bodyTimeoutSeconds = small(l, "bodyTimeoutSeconds", "limits", 10, 1, 600);
  c.limits.maxLevel = small(l, "maxLevel", "limits", 100000, 1, 100000000);
}

}  // namespace

bool ServerConfig::isRequestPassword(std::string_view p) {
  auto sep = p.find('_');
  if (p.size() != 15 || sep == 0 || sep == std::string_view::npos || sep == p.size() - 1) return false;
  for (size_t i = 0; i < p.size(); ++i) {
    if (i != sep && !(p[i] >= 'a' && p[i] <= 'z')) return false;
  }
  return true;
}

ServerConfig ServerConfig::parse(const Json& doc, const std::filesystem::path& baseDir) {
  if (!doc.is_object()) throw ConfigError("config: the file must hold one JSON object");
  ServerConfig c;
  readListen(c, doc);
  const std::string database = text(doc, "database", "", "", true);
  if (database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0) {
    c.databaseUrl = database;
  } else {
    std::filesystem::path db = database;
    c.database = db.is_absolute() ? db : baseDir / db;
  }
  c.password = text(doc, "password", "", "", true);
  if (!isRequestPassword(c.password)) {
    throw ConfigError("config: password must be 15 characters: two lower-case words joined by \"_\"");
  }
  c.urlPrefix = text(doc, "urlPrefix", "", "", true);
  // The older request templates append the name straight to the prefix.
  if (c.urlPrefix.empty() || c.urlPrefix.back() != '/') fail("urlPrefix", "must end in \"/\"");
  c.utcOffsetMinutes = small(doc, "utcOffsetMinutes", "", c.utcOffsetMinutes, -14 * 60, 14 * 60);
  readApps(c, doc);
  const Json& m = object(doc, "maintenance", "");
  c.maintenance = flag(m, "enabled", "maintenance", false);
  c.whiteList = texts(m, "whiteList", "maintenance");
  c.bannedDevices = texts(doc, "bannedDevices", "");
  c.banMessage = text(doc, "banMessage", "", "This device may not use the cash service.");
  c.initScore = whole(doc, "initScore", "", 0, 0, 100000000);
  c.wxshareUrl = text(doc, "wxshareUrl", "");
  readRedeemItems(c, doc);
  readTasks(c, doc);
  readNotices(c, doc);
  readLimitedConditions(c, doc);
  c.videoLimitTip = text(doc, "videoLimitTip", "", "No more rewarded videos today.");
  readLimits(c, doc);
  c.activities = ActivityConfig::parse(doc);
  return c;
}

ServerConfig ServerConfig::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ConfigError("config: cannot read " + file.string());
  std::stringstream ss;
  ss << in.rdbuf();
  Json doc = Json::parse(ss.str(), nullptr, false);
  if (doc.is_discarded()) throw ConfigError("config: " + file.string() + " is not valid JSON");
  return parse(doc, std::filesystem::absolute(file).parent_path());
}

const AppConfig* ServerConfig::app(std::string_view appId) const {
  for (const auto& a : apps) {
    if (a.appId == appId) return &a;
  }
  return nullptr;
}

bool ServerConfig::isWhite(std::string_view deviceId) const {
  return std::find(whiteList.begin(), whiteList.end(), deviceId) != whiteList.end();
}

bool ServerConfig::isBanned(std::string_view deviceId) const {
  return std::find(bannedDevices.begin(), bannedDevices.end(), deviceId) != bannedDevices.end();
}

int ServerConfig::watchCountLimit() const { return limitedConditions.value("watchCountLimit", 0); }

}  // namespace cash
