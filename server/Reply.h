#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "server/PlayerTransaction.h"

namespace cash {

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
};

}  // namespace cash
