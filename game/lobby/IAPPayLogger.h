#pragma once
#include <string>

#include "engine/net/HttpClient.h"

namespace game {

// Reports a store purchase to the payment log. Nothing calls it in this edition (there is no store);
// without a payment-log address in the store settings nothing is sent.
class IAPPayLogger {
 public:
  static engine::HttpForm BuildForm(const std::string& orderId, const std::string& price, const std::string& deviceId,
                                    const std::string& receipt);
  static void SendIAPLog(const std::string& orderId, const std::string& price, const std::string& deviceId,
                         const std::string& receipt);
};

}  // namespace game
