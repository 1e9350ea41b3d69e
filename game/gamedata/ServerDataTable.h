#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Device.h"
#include "game/foundation/MonoSingleton.h"
#include "game/gamedata/InsertionOrderedMap.h"
#include "game/gamedata/PacketDataLanguageData.h"
#include "game/gamedata/PacketDataOption.h"
#include "game/gamedata/PacketDataSpecCoin.h"
#include "game/gamedata/PacketDataSpecItem.h"
#include "game/gamedata/PacketGameLevelData.h"
#include "game/gamedata/PacketGameMapData.h"
#include "game/gamedata/ResPacketLoadGameTable.h"
#include "game/level/Booster.h"
#include "game/lobby/LiteDailyBonusTable.h"

namespace engine {
class Text;
}

namespace game {

// The game's data tables: coin shop, in-level item shop, options, game texts, and (through the level
// model) the level and board tables. Loaded from the shipped table texts; a table download replaces them.
class ServerDataTable : public MonoSingleton<ServerDataTable> {
 public:
  static inline int MAX_LEVEL = 40;
  static inline std::string UpdateURL;
  // One slot per tutorial page: the eight first pages, then one for each board kind, blocker and goal of
  // the later levels. Option files that stop at "TUTORIAL_LV_8" leave the later slots as they were.
  static constexpr int TutorialCount = 32;

  InsertionOrderedMap<int, PacketDataSpecCoin> m_dicTableCoin;  // in table order
  std::map<int, PacketDataSpecItemData> m_dicTableItemShop;
  std::map<std::string, std::string> m_dicTableOption;
  std::map<std::string, PacketDataLanguageData> m_dicTableLang;
  bool EnableVantorraCrossPromotion = false;
  bool EnableIOSInAppRating = true;
  int InterstitalGameClearCount = 5;
  std::string faqCsUrl;
  std::vector<std::string> listLoadedTable;
  std::shared_ptr<ResPacketLoadGameTable> serverTable;
  int SessionTimeMinute = 10;
  bool EnableAndroidAppQuitCrossPromotionPopup = false;
  std::array<int, TutorialCount> TutorialOpenLevel{};
  LiteDailyBonusTable dailyBonusTable;
  std::vector<std::string> listLangConvertFormatType;
  std::optional<std::vector<int>> listEnabledLocalPushIndex;  // parsed on first use

  ServerDataTable();
  const char* typeName() const override { return "ServerDataTable"; }

  static std::string GetLangCode(engine::SystemLanguage language);
  static std::string GetLangCode();

  // Loading.
  void LoadLangTableFromLocalFile();
  void LoadLangTable(const std::vector<PacketDataLanguageData>& records);
  void LoadTableFromLocalFile();
  void SetTable(std::shared_ptr<ResPacketLoadGameTable> reply);
  void InitTable() { listLoadedTable.clear(); }
  // A null table loads nothing.
  void LoadTableSpecCoin(const std::vector<PacketDataSpecCoin>* records);
  void LoadTableSpecItem(const PacketDataSpecItem* record);
  void LoadTableSpecOption(const std::vector<PacketDataOption>* records);
  void LoadTableSpecOption();
  void LoadTableSpecGameLevelData(const std::vector<PacketGameLevelData>* records);
  void LoadTableSpecGameMapData(const std::vector<PacketGameMapData>* records);
  // False when the table text is empty, or of the wrong shape (logged; the tables stay as they were).
  bool LoadGameLevelDataFromLocalFile();
  bool LoadGameMapDataFromLocalFile();

  // Options. An absent key leaves the target; an unparsable number reads 0.
  void SetOptionValue(const std::string& key, int& target) const;
  void SetOptionValue(const std::string& key, bool& target) const;
  void SetOptionValue(const std::string& key, std::string& target) const;
  int GetTutorialIndex(int level) const;
  static bool IsLockedLevel(int gid) { return gid > MAX_LEVEL; }
  static int GetLimitLevel() { return MAX_LEVEL; }
  bool IsEnableLocalPush(int index);
  static int GetBoosterItemIndex(int boosterType);
  static Booster::BoosterType GetBoosterTypeFromServerItemIndex(int itemIndex);

  // Texts.
  std::string GetLangValue(const std::string& key) const;
  void SetLangValue(engine::Text* text, const std::string& key) const;
  std::string GetLangValueParam(const std::string& key, int level = 0, int point = 0, int star = 0, int count = 0,
                                int episode = 0, int stage = 0, const std::string& name = "",
                                const std::string& userName = "", const std::string& itemName = "",
                                const std::string& time = "", int sale = 0, int coin = 0, int token = 0) const;
  void SetLangValueParam(engine::Text* text, const std::string& key, int level = 0, int point = 0, int star = 0,
                         int count = 0, int episode = 0, int stage = 0, const std::string& name = "",
                         const std::string& userName = "", const std::string& itemName = "",
                         const std::string& time = "", int sale = 0, int coin = 0, int token = 0) const;
  void SetFont(engine::Text* /*text*/) const {}
  // The level and board tables came from elsewhere (a level file): the table load keeps them.
  void KeepLevelTables();

 protected:
  void awake() override;

 private:
  bool IsLoadedTable(const std::string& name) const;
  void MarkLoaded(const std::string& name);
  void LoadTableSpecCoinFromText();
  void LoadTableSpecItemFromText();
  void ApplyOptions();
};

}  // namespace game
