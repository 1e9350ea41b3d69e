#pragma once

namespace game {

// Whether the first-login red packet is pending, and whether the first login data has arrived this run.
class LocalSaveMgr {
 public:
  static constexpr const char* IS_FIRST_LOGIN = "IS_FIRST_LOGIN";
  static inline bool isDataBack = false;

  static void UpdateFirstLogin(bool isFirstLogin);
  static bool IsFirstLogin();
  static void FinishFirstLogin();
};

}  // namespace game
