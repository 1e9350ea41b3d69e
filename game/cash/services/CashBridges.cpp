/*
 * Keeps one process-wide chat-app identity in memory and passes analytics events on to
 * AppsflyerMgr. The setters fill the identity, the getters hand out references into it, and
 * WechatIsEffect decides from it whether WechatCheckBind runs its callback.
 */
#include "game/cash/services/CashBridges.h"

#include "game/bridges/AppsflyerMgr.h"

namespace game {

// Until the chat-app bridge lands, its kit counts as installed and initialised with the identity the cash
// server hands out.
namespace {
struct Identity {
  std::string unionId, name, headImgUrl, openId, shareUrl;
};
// The record is built on first use and lives until the program ends. The getters refer straight
// into it, so a caller that needs a text to outlast the next setter or Reset must copy it.
Identity& identity() {
  static Identity id;
  return id;
}
}  // namespace

bool CashBridges::WechatInitialised() { return true; }
bool CashBridges::WechatInstalled() { return true; }

void CashBridges::SetWechatUser(const std::string& unionId, const std::string& name, const std::string& headImgUrl,
                                const std::string& openId) {
  // The whole record is replaced, so the share address is carried over by hand; without that, each
  // new user would wipe it.
  identity() = {unionId, name, headImgUrl, openId, identity().shareUrl};
}

void CashBridges::SetWechatShareUrl(const std::string& url) { identity().shareUrl = url; }
const std::string& CashBridges::WechatUnionId() { return identity().unionId; }
const std::string& CashBridges::WechatOpenId() { return identity().openId; }
const std::string& CashBridges::WechatUserName() { return identity().name; }
const std::string& CashBridges::WechatHeadImgUrl() { return identity().headImgUrl; }

// The share address does not count towards a complete identity.
bool CashBridges::WechatIsEffect() {
  const auto& id = identity();
  return !id.unionId.empty() && !id.name.empty() && !id.headImgUrl.empty() && !id.openId.empty();
}

// The callback runs before this returns or not at all: with an incomplete identity it is dropped,
// not kept for later.
void CashBridges::WechatCheckBind(std::function<void()> callback) {
  if (WechatIsEffect() && callback) callback();
}

void CashBridges::TrackEvent(const std::string& name, const std::string& value) {
  AppsflyerMgr::TrackEvent(name, value);
}

void CashBridges::Reset() { identity() = {}; }

}  // namespace game
