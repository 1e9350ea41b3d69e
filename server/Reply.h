#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "server/PlayerTransaction.h"
#include "server/ServerConfig.h"

namespace cash {

// Thrown inside a change to refuse the request: the change is rolled back and the client gets the reason.
class RequestRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The reply objects every handler builds on.
class Reply {
 public:
  using Json = nlohmann::ordered_json;

  static Json success();
  // {"result":"error"} alone: the client neither logs in again nor shows anything.
  static Json error();
  // An error the client ignores, with a reason for people reading the traffic.
  static Json invalid(std::string_view reason);
  // An error the client acts on (maintenance, message, log in again).
  static Json status(int status, std::string_view message);
  // "score", "msgId" and "changeScoreList" (the points this request added, in order).
  static void addScore(Json& reply, const PlayerRecord& player, const std::vector<std::int64_t>& changes);
  // The withdrawal items the client lists ("redpacketList").
  static Json redeemItems(const std::vector<RedeemItem>& items);
  // A whole number of 1/10000 yuan as the decimal yuan the client shows.
  static double yuan(std::int64_t units) { return static_cast<double>(units) / 10000.0; }
};

}  // namespace cash
