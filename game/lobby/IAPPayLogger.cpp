/*
 * Packs purchase details into a form and posts it to the payment log address, which is read from
 * the store settings on each send.
 */
#include "game/lobby/IAPPayLogger.h"

#include "game/lobby/StoreSettings.h"

namespace game {

engine::HttpForm IAPPayLogger::BuildForm(const std::string& orderId, const std::string& price,
                                         const std::string& deviceId, const std::string& receipt) {
  engine::HttpForm form;
  form.addField("device", "android");
  form.addField("device_id", deviceId);
  form.addField("price", price);
  form.addField("order_id", orderId);
  form.addField("receipt", receipt);
  return form;
}

void IAPPayLogger::SendIAPLog(const std::string& orderId, const std::string& price, const std::string& deviceId,
                              const std::string& receipt) {
  const std::string url = StoreSettings::Load().PaymentLogURL;
  auto* http = engine::HttpClient::currentOrNull();
  // An empty address or an absent client drops the report silently, before a form is built.
  if (url.empty() || !http) return;
  // The empty callback discards the response, so the caller does not learn whether the post
  // succeeded.
  http->post(url, BuildForm(orderId, price, deviceId, receipt), [](const engine::HttpResponse&) {});
}

}  // namespace game
