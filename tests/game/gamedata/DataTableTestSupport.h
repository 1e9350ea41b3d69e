/*
 * Runs tests on an engine whose only asset root is a temporary folder that the test fills itself.
 * A test writes table texts or other files first and then makes the tables load them, since a
 * loader sees just what is on disk at that moment. Static fields outlive the engine, so they are
 * put back to fixed values before it starts and again after it stops.
 */
#pragma once
// A headless engine over a private asset root for the data-table, request and bundle tests, with the
// process-wide state of those classes reset around each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Device.h"
#include "game/bridges/FacebookManager.h"
#include "game/foundation/GlobalSetting.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/MapDataHooks.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/gamedata/WebCommandBase.h"
#include "game/lobby/PlayerDataManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace data_test {

// An output stream does not create folders, so the parents are made first; an existing file is
// replaced whole.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DataTableFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    ResetStatics();
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ResetStatics();
  }
  std::vector<std::filesystem::path> assetRoots() const override { return {assets.path()}; }

  // A table text of the private asset root: table/<name>.json.
  void PutTable(const std::string& name, const std::string& text) const {
    WriteFile(assets.path() / "table" / (name + ".json"), text);
  }
  void PutAsset(const std::string& relative, const std::string& text) const {
    WriteFile(assets.path() / relative, text);
  }

  game::ServerDataTable& Tables() { return *game::ServerDataTable::Instance(); }

  // A static field that a test changes needs a line here, or its value reaches the next test. The
  // level limit goes back to 40 and the hook to null until a table object registers it again.
  static void ResetStatics() {
    game::ServerDataTable::MAX_LEVEL = 40;
    game::PlayerDataManager::deviceID.clear();
    game::FacebookManager::fbAccessToken.clear();
    game::GlobalSetting::storeMarket = game::StoreMarket::GooglePlay;
    game::GlobalSetting::ConfigData = game::ConfigJson{};
    game::MapData::dicServerGameData.clear();
    game::MapData::dicArrayServerMapData.clear();
    game::MapData::main.reset();
    game::MapData::MaxEpisode = 1;
    game::MapDataHooks::loadLevelHeaders = nullptr;
    engine::Device::clearLanguageOverride();
  }

  testing_support::TempDir assets;
};

}  // namespace data_test
