#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/cash/services/BuffTimeItem.h"

namespace game {

// The named count-downs of the cash layer. They run down once per second while the game runs, are written
// to "buffTimeSave.dat" when the game loses focus, and lose the time the game was away when it comes back.
class BuffTimeMgr {
 public:
  using BuffTimeEnum = game::BuffTimeEnum;
  using ItemMap = std::map<BuffTimeEnum, std::shared_ptr<BuffTimeItem>>;
  static constexpr const char* kFileName = "buffTimeSave.dat";
  static constexpr int kMaxAwaySeconds = 86400;

  ItemMap itemList;
  ItemMap techItemList;
  std::string timeSaveKey = "LAST_LOGIN_TIME";

  static inline std::filesystem::path savePath;

  static BuffTimeMgr& GetInstance();
  static BuffTimeMgr& LoadMgr();
  // Forgets the loaded manager (a new run reads the file again).
  static void Unload();

  void AddBuffTime(BuffTimeEnum kind, int seconds);
  void StartFunction(const std::shared_ptr<BuffTimeItem>& item);
  void RemoveBuffItem(BuffTimeEnum kind);
  BuffTimeItem* GetBuffItem(BuffTimeEnum kind);
  bool IsBuffClear(BuffTimeEnum kind) const;
  // Takes off the away time and drops run-out items; with isInit also starts the remaining count-downs.
  void InitWorking(bool isInit);
  // Whole seconds since the last save, at most a day; 0 (and now stored) when no moment is stored.
  long long GetOffLineTime();
  void SaveMgr();
  // The smallest cool-down left among the kinds whose advertisement count is not used up; -1 when none.
  int GetAdCoolDown(const std::vector<BuffTimeEnum>& kinds) const;

  // The file's text and back; none for a text that is not a whole manager.
  std::string Serialize() const;
  static std::optional<BuffTimeMgr> Deserialize(const std::string& text);

 private:
  static inline std::unique_ptr<BuffTimeMgr> _instance;
  void EndOf(const std::shared_ptr<BuffTimeItem>& item);
};

}  // namespace game
