/*
 * Runs one request as a coroutine: Request stores the parameters and marks the item busy,
 * StartRequest sends and waits, and Deliver hands over the reply. The item becomes free only after
 * the callback has returned.
 */
#include "game/cash/services/HttpHelperItem.h"

namespace game {

void HttpHelperItem::Request(const std::string& requestUrl, std::optional<engine::HttpForm> form,
                             HttpHelper::Callback cb, const std::string& type) {
  url = requestUrl;
  formData = std::move(form);
  callback = std::move(cb);
  responseType = type;
  isDone = false;
  startRoutine(StartRequest());
}

engine::Routine HttpHelperItem::StartRequest() {
  auto transfer = std::make_shared<Transfer>();
  transfer_ = transfer;
  // The lambda shares ownership of the transfer, so a reply that arrives after the item is
  // destroyed still writes to live memory. The response is stored before the flag that ends the
  // wait.
  auto done = [transfer](const engine::HttpResponse& r) {
    transfer->response = r;
    transfer->finished = true;
  };
  auto& http = engine::HttpClient::current();
  requestId_ = formData ? http.post(url, *formData, done, HttpHelper::timeoutSeconds)
                        : http.get(url, done, HttpHelper::timeoutSeconds);
  co_await engine::until([transfer] { return transfer->finished; });
  // Cleared once the reply is in, so that onDestroy has nothing left to cancel.
  requestId_ = 0;
  Deliver(transfer->response);
  // Only now may the next request take this item: a request sent from inside the callback takes another.
  transfer_.reset();
  formData.reset();
  isDone = true;
}

void HttpHelperItem::Deliver(const engine::HttpResponse& response) {
  // Moved to a local so that the pooled item does not keep the callback's captures alive after the
  // call.
  HttpHelper::Callback cb = std::move(callback);
  callback = nullptr;
  if (!cb) return;
  if (!response.ok) {
    cb(HttpHelper::kError);
  } else if (responseType == ResponseTypeInfo::BYTE || responseType == ResponseTypeInfo::TEXT) {
    cb(response.body);
  }
}

void HttpHelperItem::onDestroy() {
  if (requestId_ != 0)
    if (auto* http = engine::HttpClient::currentOrNull()) http->cancel(requestId_);
}

}  // namespace game
