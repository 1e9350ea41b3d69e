#pragma once
// A headless engine for the lobby's tests, with the process-wide state they touch put back before
// and after each test: the coin-label hold, the effects switch, the analytics scratch record, the
// level limit and the cached ids (and the pinned clock, which a restart inside a test keeps).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "game/bridges/AppEventManager.h"
#include "game/bridges/AppEventTempBox.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UIManager.h"
#include "support/EngineFixture.h"

namespace lobby_test {

inline void resetLobbyStatics() {
  game::UIManager::holdOnUpdateCoin = false;
  game::SoundSFX::IsEffectOff = false;
  game::AppEventManager::m_TempBox = game::AppEventTempBox();
  game::ServerDataTable::MAX_LEVEL = 40;
  game::PlayerDataManager::deviceID.clear();
  game::PlayerDataManager::firstGameLaunchTick = 0;
}

// Runs the body with the local time zone set to tz (a TZ text such as "Asia/Shanghai"), then puts
// the zone back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  void set(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

class LobbyFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    resetLobbyStatics();
    game::DateTime::SetClockForTests(std::nullopt);
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    resetLobbyStatics();
    game::DateTime::SetClockForTests(std::nullopt);
  }

  // The progress store placed in a scene, as the first scene places it, and its start run.
  game::PlayerDataManager* startPlayer() {
    auto* player = engine::GameObject::create("PlayerDataManager")->addComponent<game::PlayerDataManager>();
    frames(1);
    return player;
  }
  // Stops the engine (its stores are flushed as on a normal quit) and starts a fresh one on the same data.
  game::PlayerDataManager* restartPlayer() {
    engine->flushStores();
    resetLobbyStatics();
    start();
    return startPlayer();
  }
  engine::EncryptedStore& secure() { return engine->securePrefs(); }
  engine::PreferenceStore& plain() { return engine->prefs(); }
};

}  // namespace lobby_test
