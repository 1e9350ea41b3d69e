/*
 * Answers the game's start call with one made-up attribution result, posted to the receiver by
 * name after a delay, and keeps a list of the events the game sends. The settings choose between
 * data, an error and silence.
 */
#include "engine/kits/AttributionKit.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/KitTimers.h"
#include "engine/kits/Kits.h"
#include "engine/kits/MessageBus.h"

namespace engine {

namespace {
std::string conversionData(const KitSettings& s) {
  // A text set here is passed on unchanged, without being parsed; a value that is not a string is
  // ignored and the data is built below.
  if (const auto* raw = s.find("attribution/conversionData"); raw && raw->is_string()) return raw->get<std::string>();
  const std::string status = s.getString("attribution/status", "Organic");
  // Only this exact spelling fills in the campaign, click and source fields. Another status still
  // goes out as "af_status", but with the organic values around it.
  const bool paid = status == "Non-organic";
  nlohmann::json j = {{"install_time", "2024-01-01 00:00:00.000"},
                      {"cost_cents_USD", "0"},
                      {"af_sub1", nullptr},
                      {"is_first_launch", "true"},
                      {"campaign", paid ? "stand-in campaign" : ""},
                      {"orig_cost", "0.0"},
                      {"af_status", status},
                      {"iscache", "false"},
                      {"click_time", paid ? "2024-01-01 00:00:00.000" : ""},
                      {"af_click_lookback", paid ? "7d" : ""},
                      {"media_source", paid ? "stand-in network" : "organic"}};
  return j.dump();
}
}  // namespace

void AttributionKit::start(const std::string& devKey, const std::string& receiver) {
  // A second start changes nothing: the first receiver stays and no second answer is scheduled.
  if (started_) return;
  started_ = true;
  receiver_ = receiver;
  if (devKey.empty()) Log::debug("stand-in attribution kit started without a developer key");
  auto& s = KitSettings::current();
  const std::string report = s.getString("attribution/report", "data");
  if (report == "none") return;
  // Whether to send data or an error is fixed at start, while the data itself is built when the
  // timer fires, so a status changed during the delay still counts.
  Kits::current().timers().after(s.getNumber("attribution/delay", 1.0), [this, report] {
    auto* bus = MessageBus::currentOrNull();
    if (!bus) return;
    if (report == "error")
      bus->post(receiver_, "didReceiveConversionDataWithError", "stand-in attribution error");
    else
      bus->post(receiver_, "didReceiveConversionData", conversionData(KitSettings::current()));
  });
}

void AttributionKit::sendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  // Recorded whether or not the kit has been started.
  events_.push_back({name, values});
  Log::debug("attribution event " + name);
}

std::vector<std::string> AttributionKit::eventNames() const {
  std::vector<std::string> names;
  for (const auto& e : events_) names.push_back(e.name);
  return names;
}

}  // namespace engine
