#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "server/CashRequest.h"
#include "server/CashServices.h"

namespace cash {

// Turns one posted request into one reply: routes on the last path segment, opens the envelope, and for
// requests that carry a sid checks the sid, the device and maintenance before the handler runs.
// Anything that cannot be read gets {"result":"error"} and changes nothing.
class CashRouter {
 public:
  using Handler = std::function<nlohmann::ordered_json(const CashRequest&)>;

  explicit CashRouter(CashServices& services) : services_(services) {}
  void add(std::string_view name, Handler handler);
  nlohmann::ordered_json handle(std::string_view path, const std::optional<std::string>& data);

 private:
  std::optional<nlohmann::ordered_json> gate(CashRequest& request);

  CashServices& services_;
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace cash
