#pragma once

namespace protocol {

// The "status" values of an error reply that the client acts on.
struct ReplyStatus {
  static constexpr int kMaintenance = -6;  // maintenance for the rest of the run
  static constexpr int kShowMessage = -5;  // show "retMsg"; on login: banned for the run
  static constexpr int kLogInAgain = -4;   // the session id is unknown or expired
};

}  // namespace protocol
