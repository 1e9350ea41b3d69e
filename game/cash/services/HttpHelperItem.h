/*
 * Holds the state of a single HTTP exchange, which HttpHelper reuses through its pool.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "game/cash/services/HttpHelper.h"

namespace game {

// One pooled request: busy from Request until its callback has run.
class HttpHelperItem : public engine::Component {
 public:
  const char* typeName() const override { return "HttpHelperItem"; }

  HttpHelper::Callback callback;
  std::string responseType;
  std::string url;
  // Empty for a GET; a form, even one without fields, makes the request a POST.
  std::optional<engine::HttpForm> formData;
  // Starts false, so the pool does not offer an item that has yet to finish a first request.
  bool isDone = false;

  void Request(const std::string& requestUrl, std::optional<engine::HttpForm> form, HttpHelper::Callback cb,
               const std::string& type);

 protected:
  void onDestroy() override;
  bool receivesFrameCalls() const override { return false; }

 private:
  // Kept outside the item because the client's completion callback can outlive it.
  struct Transfer {
    bool finished = false;
    engine::HttpResponse response;
  };
  engine::Routine StartRequest();
  void Deliver(const engine::HttpResponse& response);

  std::shared_ptr<Transfer> transfer_;
  // The client's id of the request under way; 0 means there is nothing to cancel.
  int requestId_ = 0;
};

}  // namespace game
