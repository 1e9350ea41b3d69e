#pragma once
#include <optional>
#include <string>

namespace game {

// The rules for the addresses the cash client talks to: a server on this machine may be spoken to in
// plain HTTP; any other host only over HTTPS (the HTTP client checks its certificate).
class CashAddress {
 public:
  struct Parts {
    std::string scheme;  // lower case
    std::string host;    // lower case, without the brackets of an IPv6 address
    std::string rest;    // ":port/path?query" as written
  };

  static std::optional<Parts> Split(const std::string& url);
  // The address to use: a loopback one as it is, any other one over https (http is raised to it); none for
  // an address that is not http or https or has no host.
  static std::optional<std::string> Secure(const std::string& url);
  // Lower-case host of an address, "" when it has none.
  static std::string Host(const std::string& url);
  static bool IsLoopback(const std::string& host);
};

}  // namespace game
