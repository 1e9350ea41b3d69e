#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

// Desktop stand-in of the install-attribution kit. Once started with a developer key and the name of
// its receiver object, it answers once, "attribution/delay" seconds later, with the conversion data
// (message didReceiveConversionData, a JSON text whose "af_status" is "attribution/status"), or
// with didReceiveConversionDataWithError when "attribution/report" is "error", or not at all when
// it is "none"; "attribution/conversionData", when set, is sent as the data text instead. Every
// event the game sends is recorded, so tests can read what would have left the device.
class AttributionKit {
 public:
  struct Event {
    std::string name;
    std::map<std::string, std::string> values;
  };

  void setAppId(std::string appId) { appId_ = std::move(appId); }
  void start(const std::string& devKey, const std::string& receiver);
  void sendEvent(const std::string& name, const std::map<std::string, std::string>& values);

  bool started() const { return started_; }
  const std::string& appId() const { return appId_; }
  const std::string& receiver() const { return receiver_; }
  const std::vector<Event>& events() const { return events_; }
  // The names of the recorded events, in order.
  std::vector<std::string> eventNames() const;
  void clearEvents() { events_.clear(); }

 private:
  std::string appId_, receiver_;
  bool started_ = false;
  std::vector<Event> events_;
};

}  // namespace engine
