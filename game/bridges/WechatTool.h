#pragma once
#include <string>

#include "game/bridges/WechatShareMessage.h"

namespace game {

// A per-platform chat-app tool; nothing in the game makes one.
class WechatTool {
 public:
  virtual ~WechatTool() = default;
  virtual void RegisterApp(const std::string& /*appId*/) {}
  virtual void RequestLogin(const std::string& /*state*/) {}
  virtual void RequestShare(const WechatShareMessage& /*message*/) {}
  virtual void CheckWechatInstalled() {}
};

class WechatToolIOS : public WechatTool {};

}  // namespace game
