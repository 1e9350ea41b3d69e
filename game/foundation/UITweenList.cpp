/*
 * Prepares and restarts the two tween lists. On awake each is sorted, and its tweens are switched
 * off at their starting point; Play rewinds and enables them.
 */
#include "game/foundation/UITweenList.h"

#include <algorithm>

namespace game {

void UITweenList::awake() {
  OnSortStartDelay(m_listTweenClose);
  OnSortStartDelay(m_listTweenOpen);
  ResetTweenerList(m_listTweenClose);
  ResetTweenerList(m_listTweenOpen);
}

void UITweenList::OnSortStartDelay(std::vector<UITweener*>& list) {
  // Longest delay first; empty entries count as 0, and equal delays keep their order.
  std::stable_sort(list.begin(), list.end(), [](UITweener* a, UITweener* b) {
    float da = a ? a->delay : 0, db = b ? b->delay : 0;
    return da > db;
  });
}

void UITweenList::ResetTweenerList(const std::vector<UITweener*>& list) {
  for (UITweener* t : list) {
    if (!t) continue;
    t->setEnabled(false);
    t->ResetToBeginning();
  }
}

void UITweenList::Play(const std::vector<UITweener*>& list) {
  for (UITweener* t : list) {
    if (!t) continue;
    t->ResetToBeginning();
    t->setEnabled(true);
  }
}

}  // namespace game
