#include "game/cash/services/UIBaseView.h"

#include "game/foundation/LocalizeUtil.h"

namespace game {

void UIBaseView::InitTitle(ENUM_VIEWS id) {
  eNUM_ = id;
  if (labTitle) labTitle->setText(LocalizeUtil::GetDescByID(static_cast<int>(id)));
}

}  // namespace game
