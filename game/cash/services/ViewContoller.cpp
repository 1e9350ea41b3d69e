/*
 * Makes a view from the template of its id and tracks it in two places: `views`, the stack by
 * object, and `dicViews`, the registry by id. CreateView hides the current top and calls the new
 * view's InitView, whose base version pushes the object through OpenView. Closing runs the other
 * way, from UIBaseView::CloseView through RemoveDic and CloseView, and ShowTop brings back the
 * view beneath. Separately, Initialize starts the routine that waits for the login and then
 * requests the cash data on a repeating timer.
 */
#include "game/cash/services/ViewContoller.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "game/cash/services/CommutilMethod.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/UIBaseView.h"

namespace game {

namespace {
// Template paths of one view; CreateView uses `name` whenever `overseas` is empty.
struct ViewTemplate {
  const char* name;
  const char* overseas;
};

const std::map<ENUM_VIEWS, ViewTemplate>& templates() {
  using V = ENUM_VIEWS;
  // Built on the first call and shared by later ones. An id left out of it makes CreateView log a
  // warning and return null.
  static const std::map<ENUM_VIEWS, ViewTemplate> table = {
      {V::MAIN_SHOP_CITY, {"Prefabs/UIShopMainView", "Prefabs/OverSeasUIShopMainView"}},
      {V::ENTER_CODE, {"Prefabs/UIInviteCodeView", ""}},
      {V::WITH_DRAWAL, {"Prefabs/UICashWithdrawal_wx", "Prefabs/OverSeasCashView"}},
      {V::WITH_DRAWAL_RECORD, {"Prefabs/UIWithdrawalrRecord", ""}},
      {V::TASK_VIEW, {"Prefabs/UITaskView", ""}},
      {V::COMMISSIONVIEW_RECORD, {"Prefabs/UICommissionView", ""}},
      {V::APPRENTICE, {"Prefabs/UIApprenticeView", ""}},
      {V::RedRuleView, {"Prefabs/UIRedRule", ""}},
      {V::MessageTip, {"Prefabs/UIMessageTip", ""}},
      {V::Exchange, {"Prefabs/UIRedExchange", ""}},
      {V::RedGuide, {"Prefabs/UIRedGuide", ""}},
      {V::WheelLuckyView, {"Prefabs/WheelLuckyView", ""}},
      {V::WheelRuleTipManager, {"Prefabs/WheelRuleTipManager", ""}},
      {V::LevelRedpack, {"Prefabs/UILevelUpRedView", "Prefabs/OverSeasUILevelUpRedView"}},
      {V::OpenRedpack, {"Prefabs/UILoginReward", "Prefabs/OverSeasUILoginReward"}},
      {V::SimpleWindowOkOrNo, {"Prefabs/SimpleInfoCheckWindow", ""}},
      {V::OneYuanRedpack, {"Prefabs/OneYuanRedpack", ""}},
      {V::GainRedpack, {"Prefabs/GainRedpackView", ""}},
      {V::Share, {"Prefabs/ShareView", ""}},
      {V::GainScore, {"Prefabs/GainScore", ""}},
      {V::UpdateVersion, {"Prefabs/UpdateVersion", ""}},
      {V::RedpacketReborn, {"Prefabs/UIReborn", ""}},
      {V::DaySignedView, {"Prefabs/UIDaySignView", ""}},
      {V::DaySignedRewardView, {"Prefabs/DaySignRewardGetShowView", ""}},
      {V::ProfitMain, {"Prefabs/ProfitMain", ""}},
      {V::ProfitCompound, {"Prefabs/ProfitCompound", ""}},
      {V::ProfitEarnings, {"Prefabs/ProfitEarnings", ""}},
      {V::ProfitDetails, {"Prefabs/ProfitDetails", ""}},
      {V::ProfitShare, {"Prefabs/ProfitShare", ""}},
      {V::ProfitRank, {"Prefabs/ProfitRank", ""}},
      {V::ProfitGain, {"Prefabs/ProfitGain", ""}},
      {V::ProfitWithdraw, {"Prefabs/ProfitWithdraw", ""}},
      {V::ScratchCardView, {"Prefabs/ScratchCardView", ""}},
      {V::ScratchCardMain, {"Prefabs/ScratchCardMain", ""}},
      {V::ScratchCardRule, {"Prefabs/ScratchCardRule", ""}},
      {V::VideoDoubleRewardView, {"Prefabs/VideoDoubleRewardView", ""}},
      {V::ScratchCardWithdrawalView, {"Prefabs/ScratchCardWithdrawalView", ""}},
      {V::ScratchCardRankView, {"Prefabs/ScratchCardRankView", ""}},
      {V::ScratchWidthdrwalRule, {"Prefabs/ScratchWidthdrwalRule", ""}},
      {V::PointThreeYuanRedpack, {"Prefabs/PointThreeYuanRedpack", ""}},
      {V::RainRedpackRewardView, {"Prefabs/RainRedpackRewardView", ""}},
      {V::CoinRewardView, {"Prefabs/CoinRewardView", ""}},
      {V::UIWithdrawCondition, {"Prefabs/UIWithdrawCondition", ""}},
      {V::ExchangeAmazon, {"Prefabs/CashOutView", ""}},
      {V::ScratchCardRankView2, {"Prefabs/ScratchCardRankView2", ""}},
      {V::Surprise, {"Prefabs/UISurpriseReward", ""}},
      {V::OverSeasLvRewardResultView, {"Prefabs/OverSeasLvRewardResultView", ""}},
  };
  return table;
}

std::string idText(ENUM_VIEWS id) { return std::to_string(static_cast<int>(id)); }
}  // namespace

std::string ViewContoller::TemplateOf(ENUM_VIEWS id) {
  auto it = templates().find(id);
  return it == templates().end() ? "" : it->second.name;
}

std::string ViewContoller::OverseasTemplateOf(ENUM_VIEWS id) {
  auto it = templates().find(id);
  return it == templates().end() ? "" : it->second.overseas;
}

UIBaseView* ViewContoller::CreateView(ENUM_VIEWS id, const Parameters* parameters) {
  // The overseas template is taken only when the edition is not the Chinese one and the id has
  // such a template; otherwise the main one serves both.
  const std::string name = RedPacketData::IsChineseRedPacket() || OverseasTemplateOf(id).empty()
                               ? TemplateOf(id)
                               : OverseasTemplateOf(id);
  if (name.empty()) {
    engine::Log::warning("cash view " + idText(id) + " has no template");
    return nullptr;
  }
  // Checked before anything changes: a view that cannot be made leaves the shown one in place.
  if (!engine::Templates::exists(name)) {
    // The template name is part of the log key, so repeated requests for the same view do not fill
    // the log.
    engine::Log::once("cash view " + name, engine::LogLevel::Warning,
                      "cash view " + idText(id) + " (" + name + ") is not built yet");
    return nullptr;
  }
  engine::RectTransform* container = id == ENUM_VIEWS::WheelLuckyView ? bottomContainer : centerContainer;
  // The old top is hidden but stays on the stack, so ShowTop can bring it back when the new view
  // closes or fails below.
  if (!views.empty())
    if (auto* top = views.back().get()) top->setActive(false);
  engine::GameObject* copy = engine::Templates::instantiate(name, container ? container->gameObject() : gameObject());
  UIBaseView* view = copy ? copy->getComponent<UIBaseView>() : nullptr;
  if (!view) {
    engine::Log::warning("cash view " + name + " could not be made");
    // A copy without a UIBaseView cannot be initialised or registered, so it is removed at once
    // and the previously shown view returns.
    if (copy) engine::destroyImmediate(copy);
    ShowTop();
    return nullptr;
  }
  if (parameters)
    view->InitView(id, *parameters);
  else
    view->InitView(id);
  // A second view of the same id takes over the entry here. The older one stays on the stack but
  // can no longer be reached by id.
  dicViews[id] = view;
  return view;
}

void ViewContoller::CreateView(ENUM_VIEWS id, float delay, Parameters parameters) {
  // The parameters are moved into the routine, which keeps them alive until the delay has passed;
  // the caller's own may be gone by then.
  startRoutine(DelayCreateView(id, delay, std::move(parameters)));
}

engine::Routine ViewContoller::DelayCreateView(ENUM_VIEWS id, float delay, Parameters parameters) {
  co_await engine::seconds(delay);
  CreateView(id, &parameters);
}

void ViewContoller::Initialize() {
  // A second first-login step would make a second hub and a second refresh timer.
  if (initialized_) return;
  initialized_ = true;
  dicViews.clear();
  startRoutine(RedpackDataRequest());
  startRoutine(DelayAdjust());
}

engine::Routine ViewContoller::RedpackDataRequest() {
  // Also waits for the session: requests without one are refused, so a refresh before the login would be
  // lost until the next one 300 s later.
  co_await engine::until([] {
    auto* client = RedPacketData::Instance.get();
    return CommutilMethod::GetRedPacketEntry() && client && client->isLogin;
  });
  const char* hub = "Prefabs/ScoreCenterManager";
  if (engine::Templates::exists(hub))
    engine::Templates::instantiate(hub, bottomContainer ? bottomContainer->gameObject() : gameObject());
  else
    engine::Log::once(hub, engine::LogLevel::Info, "the activity hub is not built yet");
  InitInvokeHttp();
  // The exchange records are requested once here, as they are not among the requests that
  // InvokeHttp repeats.
  if (auto* client = RedPacketData::Instance.get()) client->SendGetExchangeRecordListRequest();
}

engine::Routine ViewContoller::DelayAdjust() {
  co_await engine::seconds(0.01);
  // The height stays 0 until this runs, so code that reads it earlier gets 0.
  if (auto* rect = getComponent<engine::RectTransform>()) canvasOrigialHeight = rect->rect().height;
}

void ViewContoller::InitInvokeHttp() {
  // The first delay is zero, so the first round of requests does not wait out the 300 s interval.
  invokeRepeating([this] { InvokeHttp(); }, 0.0f, kRefreshSeconds);
}

void ViewContoller::InvokeHttp() {
  engine::Log::debug("请求红包各个模块数据");
  auto* c = RedPacketData::Instance.get();
  // Without a client this round is skipped; the timer keeps running and the next round tries
  // again.
  if (!c) return;
  c->SendGetLimitedCondRequest();
  c->SendGetTaskListRequest();
  c->SendGetLevePrizeRequest(0);
  c->SendGetLevePrizeRequest(1);
  // The requests above go out in both editions, the ones in this block in the Chinese edition
  // only.
  if (RedPacketData::IsChineseRedPacket()) {
    c->SendGetInviteRequest();
    c->SendGetBonusRequest();
    c->SendGetScratchDataRequest();
    c->SendExchangeRecordScratchMoneyRequest();
    c->SendCashSignDataRequest();
    c->SendGetInvitePrizeRequest();
    c->SendGetVideoBuffRequest(false);
  }
}

void ViewContoller::OpenView(engine::GameObject* view) {
  // Opening is idempotent: a view that calls both InitView and InitTitle reaches this twice but
  // must hold one place on the stack, or closing order would go wrong.
  for (auto& v : views)
    if (v.get() == view) return;
  views.emplace_back(view);
}

void ViewContoller::CloseView(engine::GameObject* view) {
  if (views.empty()) return;
  // The entry goes before ShowTop runs, otherwise the view being closed could be activated again
  // as the top. Entries whose object is already gone are dropped in the same pass.
  std::erase_if(views, [view](const engine::Ref<engine::GameObject>& v) { return !v || v.get() == view; });
  if (view) engine::destroy(view);
  ShowTop();
}

void ViewContoller::ShowTop() {
  // Views destroyed without CloseView leave empty references; dropping them first makes back() a
  // live object.
  std::erase_if(views, [](const engine::Ref<engine::GameObject>& v) { return !v; });
  if (!views.empty()) views.back()->setActive(true);
}

void ViewContoller::ShowLoading() {
  if (!loadingObject) return;
  loadingObject->setActive(true);
  // Each call gets its own number. If the indicator is shown at 0 s and again at 6 s, the timer
  // due at 10 s holds 1 while the counter is 2 and does nothing; the second timer hides it at 16
  // s.
  const int generation = ++loadingGeneration_;
  invoke(
      [this, generation] {
        if (generation == loadingGeneration_) StopLoading();
      },
      kLoadingSeconds);
}

void ViewContoller::StopLoading() {
  // The pending timer is not cancelled. If nothing was shown since, it merely hides an already
  // hidden object.
  if (loadingObject) loadingObject->setActive(false);
}

void ViewContoller::ShowShare() {
  auto* client = RedPacketData::Instance.get();
  if (!client || !RedPacketData::IsChineseRedPacket()) return;
  auto* task = client->GetTaskData(50002);
  // The share view opens only while task 50002 is known and not completed; without its data
  // nothing opens.
  if (task && task->status != static_cast<int>(RedPacketData::TaskStatus::COMPLETED)) CreateView(ENUM_VIEWS::Share);
}

UIBaseView* ViewContoller::Registered(ENUM_VIEWS id) const {
  auto it = dicViews.find(id);
  // Null covers both an id never registered and an entry whose view has been destroyed.
  return it == dicViews.end() ? nullptr : it->second.get();
}

engine::RectTransform* ViewContoller::GetContainer() {
  auto* vc = instance();
  return vc ? vc->centerContainer : nullptr;
}

void ViewContoller::RefreshView(ENUM_VIEWS id) {
  if (auto* vc = instance())
    if (auto* view = vc->Registered(id)) view->RefreshView();
}

bool ViewContoller::IsContainView(ENUM_VIEWS id) {
  auto* vc = instance();
  return vc && vc->Registered(id) != nullptr;
}

void ViewContoller::RemoveDic(ENUM_VIEWS id, const UIBaseView* view) {
  auto* vc = instance();
  if (!vc) return;
  auto it = vc->dicViews.find(id);
  if (it == vc->dicViews.end()) return;
  // An entry whose view is already gone is erased whichever view asks. A live one is kept when
  // another view asks, so closing an old view does not unregister its successor.
  if (view && it->second.get() && it->second.get() != view) return;
  vc->dicViews.erase(it);
}

void ViewContoller::CloseView(ENUM_VIEWS id) {
  if (auto* vc = instance())
    if (auto* view = vc->Registered(id)) view->CloseView();
}

void ViewContoller::ShowMessageUI(const std::string& title, const std::string& content, int font, const std::string& tip,
                                  std::function<void()> callback) {
  auto* vc = instance();
  // Values are stored as std::string, the font size too, and the callback as
  // std::function<void()>. The reading side must any_cast to exactly these types; the callback key
  // is absent when none was given.
  Parameters p{{"title", title}, {"content", content}, {"font", std::to_string(font)}, {"tip", tip}};
  if (callback) p["callback"] = std::move(callback);
  // Until the cash screens bring the message view, its text goes to the log.
  if (!vc || !vc->CreateView(ENUM_VIEWS::MessageTip, &p))
    engine::Log::info("cash message: " + title + ": " + content + (tip.empty() ? "" : " " + tip));
}

void ViewContoller::UpdateMessageTime(int) {
  // The message view takes its count-down once the cash screens have it.
}

bool ViewContoller::IsNullView() {
  auto* vc = instance();
  if (!vc) return true;
  // A missing container counts as empty, as does a missing controller above. The test looks at the
  // containers' children, not at the stack.
  auto empty = [](engine::RectTransform* c) { return !c || c->gameObject()->childCount() == 0; };
  return empty(vc->centerContainer) && empty(vc->bottomContainer);
}

void ViewContoller::onDestroy() {
  // Clears the shared reference only if it points here, so destroying another controller leaves
  // the current one in use.
  if (_instance == this) _instance.reset();
}


}  // namespace game
