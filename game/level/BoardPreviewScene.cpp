#include "game/level/BoardPreviewScene.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/store/AtomicFile.h"
#include "game/board/AnimationAssistant.h"
#include "game/board/AnimationController.h"
#include "game/board/BoardComponents.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/board/ContentAssistant.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/PacketGameLevelData.h"
#include "game/gamedata/PacketGameMapData.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/level/GameMain.h"

namespace game {

namespace {

bool LoadFolder(const std::filesystem::path& dir, std::string& error) {
  auto levels = engine::AtomicFile::read(dir / "LevelData.json");
  auto boards = levels ? engine::AtomicFile::read(dir / "MapData.json") : std::nullopt;
  if (!levels || !boards) {
    error = dir.string() + " has no LevelData.json and MapData.json";
    return false;
  }
  std::vector<PacketGameLevelData> headers;
  std::vector<PacketGameMapData> records;
  // The table readers do not know which file they read.
  if (!PacketGameLevelData::ParseTable(*levels, headers, error)) {
    error = (dir / "LevelData.json").string() + ": " + error;
    return false;
  }
  if (!PacketGameMapData::ParseTable(*boards, records, error)) {
    error = (dir / "MapData.json").string() + ": " + error;
    return false;
  }
  MapData::ReceiveServerGameData(headers);
  MapData::ReceiveServerMapData(records);
  return true;
}

bool LoadLevelFile(const std::filesystem::path& file, std::string& error) {
  auto text = engine::AtomicFile::read(file);
  if (!text) {
    error = "cannot read " + file.string();
    return false;
  }
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("game") || !doc.contains("map")) {
    error = file.string() + " is not a level file ({\"game\": ..., \"map\": [...]})";
    return false;
  }
  std::vector<PacketGameLevelData> headers;
  std::vector<PacketGameMapData> records;
  auto each = [](const nlohmann::json& v, auto fn) {
    if (v.is_object())
      fn(v);
    else if (v.is_array())
      for (const auto& r : v)
        if (r.is_object()) fn(r);
  };
  each(doc["game"], [&](const nlohmann::json& r) { headers.push_back(PacketGameLevelData::FromJson(r)); });
  each(doc["map"], [&](const nlohmann::json& r) { records.push_back(PacketGameMapData::FromJson(r)); });
  if (headers.empty() || records.empty()) {
    error = file.string() + " holds no level header or no board";
    return false;
  }
  if (!MapData::CheckBoardNumbers(headers, records, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  MapData::ReceiveServerGameData(headers);
  MapData::ReceiveServerMapData(records);
  return true;
}

void MakeCamera(engine::GameObject* root) {
  engine::GameObject* go = engine::GameObject::create("BoardCamera", root);
  go->tag = "MainCamera";
  go->transform().setPosition({0, 0, -10});
  auto* cam = go->addComponent<engine::Camera>();
  // The board and its frame (about 640 units) fit across a portrait screen with a margin.
  cam->setOrthographicSize(600);
  cam->setBackgroundColor(engine::Color::rgba8(0x3a, 0x1f, 0x4d));
  engine::GameObject* bg = engine::GameObject::create("Background", go);
  bg->transform().setLocalPosition({0, 0, 20});
  bg->transform().setLocalScale({90, 5, 1});
  auto* sr = bg->addComponent<engine::SpriteRenderer>();
  sr->setSprite("bg_game");
  sr->setSortingOrder(-1000);
}

// Builds the board on the scene's first frame, once every object of the scene has woken.
class StartBoardOnFirstFrame : public engine::Component {
 protected:
  void start() override {
    BoardManager* board = BoardManager::main.get();
    if (!board || !MapData::main) return;
    board->StartBoard();
    // The level's start flow would paint the first jelly after its goal message.
    if (MapData::main->target == GoalTarget::Jelly) board->GenerateJellyFirst();
  }
};

}  // namespace

bool BoardPreviewScene::LoadLevels(const std::string& levelFile, std::string& error) {
  if (levelFile.empty()) {
    ServerDataTable* tables = ServerDataTable::Instance();
    if (!tables->LoadGameLevelDataFromLocalFile() || !tables->LoadGameMapDataFromLocalFile()) {
      error = "the shipped level tables (table/LevelData, table/MapData) are not there; give --level-file FILE";
      return false;
    }
    return true;
  }
  const std::filesystem::path path(levelFile);
  std::error_code ec;
  return std::filesystem::is_directory(path, ec) ? LoadFolder(path, error) : LoadLevelFile(path, error);
}

engine::GameObject* BoardPreviewScene::Build(std::shared_ptr<MapData> level, std::string* error) {
  if (!level || level->listBoardData.empty()) {
    if (error) *error = "the level has no board";
    return nullptr;
  }
  registerBoardComponents();
  MapData::main = std::move(level);
  engine::GameObject* root = engine::GameObject::create(kSceneName);
  BoardPools::EnsurePools(root);
  MakeCamera(root);
  engine::GameObject::create("AnimationController", root)->addComponent<AnimationController>();
  engine::GameObject::create("AnimationAssistant", root)->addComponent<AnimationAssistant>();
  if (engine::GameObject* content = engine::Templates::instantiate("Board/ContentAssistant"))
    content->transform().setParent(&root->transform(), false);
  engine::GameObject::create("GameMain", root)->addComponent<GameMain>();
  engine::GameObject* board = engine::GameObject::create("BoardManager", root);
  board->addComponent<BoardManager>();
  board->addComponent<StartBoardOnFirstFrame>();
  return root;
}

void BoardPreviewScene::Register(engine::SceneManager& scenes, int level) {
  scenes.registerScene(kSceneName, [level](engine::Scene&) {
    if (!MapData::dicServerGameData.count(level)) {
      engine::Log::error("board preview: there is no level " + std::to_string(level));
      return;
    }
    std::string error;
    if (!Build(std::make_shared<MapData>(level), &error)) engine::Log::error("board preview: " + error);
  });
}

}  // namespace game
