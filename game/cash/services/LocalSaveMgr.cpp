/*
 * Keeps the first-login state in one preference, where 1 means pending and 2 finished, and treats
 * the player as new until login data arrives.
 */
#include "game/cash/services/LocalSaveMgr.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace game {

namespace {
engine::PreferenceStore* prefs() { return engine::PreferenceStore::currentOrNull(); }
}

void LocalSaveMgr::UpdateFirstLogin(bool isFirstLogin) {
  engine::Log::debug(std::string("UpdateFirstLogin:") + (isFirstLogin ? "True" : "False"));
  isDataBack = true;
  auto* p = prefs();
  if (!p) return;
  // A later login reporting false leaves a stored 1 alone, so a pending first login survives a
  // restart until FinishFirstLogin is called.
  if (isFirstLogin)
    p->setInt(IS_FIRST_LOGIN, 1);
  else if (p->getInt(IS_FIRST_LOGIN, 0) != 1)
    FinishFirstLogin();
}

bool LocalSaveMgr::IsFirstLogin() { return !isDataBack || (prefs() && prefs()->getInt(IS_FIRST_LOGIN, 0) == 1); }

void LocalSaveMgr::FinishFirstLogin() {
  if (auto* p = prefs()) p->setInt(IS_FIRST_LOGIN, 2);
}

}  // namespace game
