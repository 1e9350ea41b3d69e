#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

// How a request's address is built from the cash server's URL prefix.
enum class TemplateForm {
  Direct,  // "{0}name.php": the older requests
  Slash,   // "{0}/name.php": the newer requests
  Fixed,   // the server-list address, a setting of its own
};

struct Endpoint {
  std::string_view name;  // the last path segment, e.g. "login.php"
  TemplateForm form;
  bool carriesSid;  // the common fields "appId", "deviceId", "sid" lead the request
};

// Every request of the cash protocol, shared by the client (addresses) and the server (routing).
class Endpoints {
 public:
  static constexpr std::string_view kServerListPath = "/usercenter/getserverlist.php";

  static const std::vector<Endpoint>& all();
  static std::optional<Endpoint> find(std::string_view name);
  // The request's address: prefix formatted into its template (a Fixed endpoint's prefix is its whole address).
  static std::string url(std::string_view prefix, const Endpoint& endpoint);
  // The name a path routes to: the last segment, with runs of "/" collapsed (old and new templates share one prefix).
  static std::string routeName(std::string_view path);
};

}  // namespace protocol
