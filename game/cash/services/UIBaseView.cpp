/*
 * Connects a screen to the view controller, using the id stored on opening to find its registry
 * entry on closing.
 */
#include "game/cash/services/UIBaseView.h"

#include "game/cash/services/ViewContoller.h"
#include "game/foundation/LocalizeUtil.h"

namespace game {

void UIBaseView::InitView(ENUM_VIEWS id, const Parameters&) { InitView(id); }

void UIBaseView::InitView(ENUM_VIEWS id) {
  eNUM_ = id;
  if (auto* vc = ViewContoller::instance()) vc->OpenView(gameObject());
}

void UIBaseView::CloseView() {
  // Unregistering passes `this`, so a newer view registered under the same id keeps its entry.
  ViewContoller::RemoveDic(eNUM_, this);
  if (auto* vc = ViewContoller::instance()) vc->CloseView(gameObject());
}

void UIBaseView::InitTitle(ENUM_VIEWS id) {
  eNUM_ = id;
  if (labTitle) labTitle->setText(LocalizeUtil::GetDescByID(static_cast<int>(id)));
  if (auto* vc = ViewContoller::instance()) vc->OpenView(gameObject());
}

}  // namespace game
