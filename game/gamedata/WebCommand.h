/*
 * Couples a request record with a typed callback for its reply. The static Make functions build a
 * command, choose its body format and address, and let Finish add the number and key. Pack then
 * turns the record into the request string, and Complete hands the reply held in res to the
 * callback. The address and key are copied when the command is built, so later changes in
 * NetworkManager do not reach it.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/gamedata/IPacketBaseError.h"
#include "game/gamedata/NetworkManager.h"
#include "game/gamedata/ResPacketBase.h"
#include "game/gamedata/WebCommandBase.h"

namespace game {

// A game-server command whose reply is a T.
template <class T>
class WebCommand : public WebCommandBase {
 public:
  using NetReqCompleteHandler = std::function<void(const T*)>;

  NetReqCompleteHandler OnComplete;
  std::shared_ptr<ReqPacketBase> req;
  // Held as the base type; Complete casts it to T. The command shares ownership, so a callback
  // that needs the reply for longer must copy it.
  std::shared_ptr<ResPacketBase> res;
  std::string SubUrl;

  // The callback is dropped once this object is gone.
  void BindCallbackTarget(engine::Object* target) {
    callbackTarget_ = target;
    // Remembers that a target was given. Without this flag, a target that is gone would look the
    // same as one that was never bound, and a command without a target must still call back.
    callbackBound_ = target != nullptr;
  }

  void Pack() override {
    reqBase = req;
    if (!req) return;
    try {
      RequestString = req->ToJson().dump();
    } catch (const nlohmann::json::exception&) {
      // A text that is not UTF-8 cannot be packed; the command stays unpacked.
    }
  }

  // Without a reply the callback still runs and receives null. It also gets null when the reply is
  // not a T, so callbacks have to check the pointer.
  void Complete() override {
    if (!OnComplete || (callbackBound_ && !callbackTarget_)) return;
    if (res) {
      const auto* checked = dynamic_cast<const IPacketBaseError*>(res.get());
      // An error reply is not passed on, unless crypt_fail is above 0: then the callback runs
      // despite the error.
      if (checked && checked->IsError() && res->crypt_fail <= 0) return;
    }
    OnComplete(dynamic_cast<const T*>(res.get()));
  }

  // Form body to the game server (or the editor's server when testEditor is set).
  static std::shared_ptr<WebCommand> MakeForm(const std::string& subUrl, std::shared_ptr<ReqPacketBase> record,
                                              NetReqCompleteHandler callback, bool testEditor = false,
                                              bool retry = false, bool ignoreOrder = false) {
    NetworkManager* network = NetworkManager::Instance();
    auto command = Make(subUrl, std::move(record), std::move(callback), retry);
    command->IgnoreNetworkOrder = ignoreOrder;
    // The request's own zip field decides whether the reply is treated as compressed; the
    // SetResponse methods of the base class pass this flag to UnPack. The other two Make functions
    // leave it false.
    command->IsRetComressed = command->req && command->req->zip == 1;
    command->Finish((testEditor ? network->MapToolURL : network->URL) + subUrl);
    return command;
  }

  // Form body to the editor's server, marked as a mobile request.
  static std::shared_ptr<WebCommand> MakeFormForMapTool(const std::string& subUrl,
                                                        std::shared_ptr<ReqPacketBase> record,
                                                        NetReqCompleteHandler callback, bool retry = false) {
    auto command = Make(subUrl, std::move(record), std::move(callback), retry);
    // The query is appended after subUrl, so subUrl must not bring a "?" of its own.
    command->Finish(NetworkManager::Instance()->MapToolURL + subUrl + "?is_mobile=m");
    return command;
  }

  // Raw JSON body to the game server.
  static std::shared_ptr<WebCommand> MakeCommand(const std::string& subUrl, std::shared_ptr<ReqPacketBase> record,
                                                 NetReqCompleteHandler callback, bool retry = false) {
    auto command = Make(subUrl, std::move(record), std::move(callback), retry);
    command->requestBodyJson = true;
    command->Finish(NetworkManager::Instance()->URL + subUrl);
    return command;
  }

 private:
  // Sets up the parts shared by the public Make functions. The result has no address, number or
  // key until Finish runs.
  static std::shared_ptr<WebCommand> Make(const std::string& subUrl, std::shared_ptr<ReqPacketBase> record,
                                          NetReqCompleteHandler callback, bool retry) {
    auto command = std::make_shared<WebCommand>();
    command->SubUrl = subUrl;
    command->req = std::move(record);
    command->OnComplete = std::move(callback);
    command->IsRetry = retry;
    command->requestBodyJson = false;
    return command;
  }

  void Finish(const std::string& url) {
    URL = url;
    TimeOut = DefaultTimeout;
    // The number is drawn when the command is built, not when it is sent, so numbers follow the
    // order of creation.
    MakeKey();
    AES128Key = NetworkManager::Instance()->GetPacketKey();
  }

  engine::Ref<engine::Object> callbackTarget_;
  bool callbackBound_ = false;
};

}  // namespace game
