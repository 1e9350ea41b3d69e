/*
 * Listens for the attribution kit's named messages: most are just logged, one opens a link, and
 * the conversion report is acted upon. That report is parsed into organic or not, and the status
 * in the preference store tells whether it is the first. Only a first report sends an event and
 * asks for the server list; later ones just renew the stored status.
 */
#include "game/bridges/AppsFlyerTrackerCallbacks.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/bridges/AppsflyerMgr.h"
#include "game/bridges/conversionDataClass.h"
#include "game/cash/services/RedPacketData.h"

namespace game {

void AppsFlyerTrackerCallbacks::awake() {
  onMessage("didReceiveConversionData", [this](const std::string& text) { didReceiveConversionData(text); });
  // These messages share one handler body, so each closure keeps its own copy of the name for the
  // log.
  for (const char* logged : {"didReceiveConversionDataWithError", "didFinishValidateReceipt",
                             "didFinishValidateReceiptWithError", "onAppOpenAttribution",
                             "onAppOpenAttributionFailure", "onInAppBillingSuccess", "onInAppBillingFailure",
                             "onInviteLinkGenerated"})
    onMessage(logged, [name = std::string(logged)](const std::string& text) {
      engine::Log::debug("attribution " + name + ": " + text);
    });
  onMessage("onOpenStoreLinkGenerated", [](const std::string& link) {
    engine::Log::debug("attribution onOpenStoreLinkGenerated: " + link);
    // Only a web page is opened, and never through a shell.
    engine::Application::openURL(link);
  });
}

void AppsFlyerTrackerCallbacks::start() { engine::Log::debug("AppsFlyerTrackerCallbacks started"); }

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& conversionData) {
  engine::Log::debug("attribution conversion data: " + conversionData);
  // An empty report leaves the status unwritten, so the next one with text can still count as the
  // first.
  if (conversionData.empty()) return;
  const bool nonOrganic = conversionDataClass::FromJson(conversionData).IsNonOrganic();
  auto& prefs = engine::PreferenceStore::current();
  // A status never stored reads as "None". It has to be checked before the write below, which ends
  // that state.
  if (prefs.getString(AppsflyerMgr::KEY_AF_STATUS, "None") == "None") {
    auto* cash = RedPacketData::Instance.get();
    if (nonOrganic) {
      if (cash) cash->SendGetServerListRequest(false);
      AppsflyerMgr::TrackEvent("organic_no", "1");
    } else {
      AppsflyerMgr::TrackEvent("organic_yes", "1");
      if (cash) cash->SendGetServerListRequest(true);
    }
  }
  prefs.setString(AppsflyerMgr::KEY_AF_STATUS, nonOrganic ? "Non-organic" : "Organic");
}

}  // namespace game
