/*
 * Holds the game's data tables and fills them from a server reply or from local files. SetTable
 * loads the tables a reply contains and marks them loaded; LoadTableFromLocalFile then saves the
 * coin, option and item tables of that reply and reads unmarked tables from file. The marks in
 * listLoadedTable link the two steps, so SetTable has to run first for downloaded tables to win.
 * Levels and boards go on to MapData and, when downloaded, are saved at once. A text that fails to
 * parse is logged and changes nothing.
 */
#include "game/gamedata/ServerDataTable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/GlobalSetting.h"
#include "game/gamedata/LocalDataManager.h"
#include "game/gamedata/MapData.h"
#include "game/gamedata/MapDataHooks.h"
#include "game/gamedata/PacketRecordArray.h"
#include "game/gamedata/ServerSettings.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

namespace {
// The booster server item indexes whose packs the item shop lists.
constexpr std::array<int, 4> kBoosterItemIndexes = {7, 8, 17, 18};

template <class T>
std::string Dump(const std::vector<T>& records) {
  return PacketRecordArray::ToArray(records).dump();
}
}  // namespace

ServerDataTable::ServerDataTable() : faqCsUrl(ServerSettings::Load().FaqCsUrl) {
  listLangConvertFormatType = {"[LEVEL]", "[POINT]", "[STAR]",      "[COUNT]",     "[EPISODE]",
                               "[STAGE]", "[NAME]",  "[USER_NAME]", "[ITEM_NAME]", "[CURRENCY]",
                               "[TIME]",  "[SALE]",  "[COIN]",      "[TOKEN]"};
}

void ServerDataTable::awake() {
  MonoSingleton::awake();
  // The level model asks for the headers when it needs them before any table load.
  MapDataHooks::loadLevelHeaders = [] {
    // Looks the table up on each call instead of capturing this, so the hook holds no pointer that
    // could go stale.
    if (auto* table = ServerDataTable::InstanceOrNull()) table->LoadGameLevelDataFromLocalFile();
  };
}

// The codes are not all ISO 639 ones: German is GE, Japanese JP, Korean KR and Spanish SP. A
// language without a case, English included, gets EN.
std::string ServerDataTable::GetLangCode(engine::SystemLanguage language) {
  using L = engine::SystemLanguage;
  switch (language) {
    case L::French:
      return "FR";
    case L::German:
      return "GE";
    case L::Italian:
      return "IT";
    case L::Japanese:
      return "JP";
    case L::Korean:
      return "KR";
    case L::Portuguese:
      return "PO";
    case L::Spanish:
      return "SP";
    case L::ChineseSimplified:
      return "CH";
    default:
      return "EN";
  }
}

std::string ServerDataTable::GetLangCode() { return GetLangCode(GlobalSetting::GetSystemLanguage()); }

void ServerDataTable::LoadLangTableFromLocalFile() {
  std::string name = LocalDataManager::GetLangFileName(GlobalSetting::GetSystemLanguage());
  std::string text = LocalDataManager::GetFileContents(name);
  // An empty text for the system language falls back to English; if that is empty too, the texts
  // in memory stay.
  if (text.empty()) {
    name = "LangEN";
    text = LocalDataManager::GetFileContents(name);
  }
  if (text.empty()) return;
  std::vector<PacketDataLanguageData> records;
  std::string error;
  if (!PacketDataLanguageData::ParseTable(text, records, error)) {
    engine::Log::error("table/" + name + ": " + error + "; the game texts are unchanged");
    return;
  }
  LoadLangTable(records);
}

void ServerDataTable::LoadLangTable(const std::vector<PacketDataLanguageData>& records) {
  // Replaces the whole table. Rows without a key are dropped, and emplace keeps the first row when
  // a key repeats.
  m_dicTableLang.clear();
  for (const auto& r : records)
    if (!r.lang_key.empty()) m_dicTableLang.emplace(r.lang_key, r);
}

void ServerDataTable::LoadTableFromLocalFile() {
  // Borrowed from serverTable, so it is valid only until the reset at the end.
  const ResPacketLoadGameTable* reply = serverTable.get();
  // A marked table is never read from file here. It is written only if the pending reply contains
  // it; otherwise its data came from an earlier load and nothing is left to do.
  if (IsLoadedTable(LocalDataManager::FILE_NAME_TABLE_SPEC_COIN)) {
    if (reply && reply->m_SPEC_COIN)
      LocalDataManager::SaveFile(false, LocalDataManager::FILE_NAME_TABLE_SPEC_COIN, Dump(*reply->m_SPEC_COIN));
  } else {
    LoadTableSpecCoinFromText();
  }

  if (IsLoadedTable(LocalDataManager::FILE_NAME_TABLE_OPTION)) {
    if (reply && reply->m_SPEC_OPTION)
      LocalDataManager::SaveFile(false, LocalDataManager::FILE_NAME_TABLE_OPTION, Dump(*reply->m_SPEC_OPTION));
  } else {
    LoadTableSpecOption();
  }

  if (IsLoadedTable(LocalDataManager::FILE_NAME_TABLE_SPEC_ITEM)) {
    if (reply && reply->m_SPEC_ITEM)
      LocalDataManager::SaveFile(false, LocalDataManager::FILE_NAME_TABLE_SPEC_ITEM,
                                 reply->m_SPEC_ITEM->ToJson().dump());
  } else {
    LoadTableSpecItemFromText();
  }

  // Downloaded levels and boards were saved when they were loaded, so only the unmarked case
  // remains.
  if (!IsLoadedTable(LocalDataManager::FILE_NAME_TABLE_LEVEL_DATA)) LoadGameLevelDataFromLocalFile();
  if (!IsLoadedTable(LocalDataManager::FILE_NAME_TABLE_MAP_DATA)) LoadGameMapDataFromLocalFile();
  // Dropping the reply frees its records and keeps a second call from writing the same files
  // again.
  serverTable.reset();
}

void ServerDataTable::SetTable(std::shared_ptr<ResPacketLoadGameTable> reply) {
  if (!reply) return;
  // Kept after this call because LoadTableFromLocalFile still has to save parts of it.
  serverTable = std::move(reply);
  const ResPacketLoadGameTable& r = *serverTable;
  // A part that is absent leaves its table and its mark as they were.
  if (r.m_SPEC_COIN) LoadTableSpecCoin(&*r.m_SPEC_COIN);
  if (r.m_SPEC_ITEM) LoadTableSpecItem(&*r.m_SPEC_ITEM);
  if (r.m_SPEC_OPTION) LoadTableSpecOption(&*r.m_SPEC_OPTION);
  if (r.m_SPEC_GAME) LoadTableSpecGameLevelData(&*r.m_SPEC_GAME);
  if (r.m_SPEC_MAP) LoadTableSpecGameMapData(&*r.m_SPEC_MAP);
}

void ServerDataTable::LoadTableSpecCoinFromText() {
  const std::string text = LocalDataManager::GetFileContents(LocalDataManager::FILE_NAME_TABLE_SPEC_COIN);
  if (text.empty()) return;
  std::vector<PacketDataSpecCoin> records;
  std::string error;
  if (!PacketDataSpecCoin::ParseTable(text, records, error)) {
    engine::Log::error("table/SpecCoin: " + error + "; the coin shop is unchanged");
    return;
  }
  // Goes through the same loader as a reply, so the table is marked and later calls of
  // LoadTableFromLocalFile do not read the file again.
  LoadTableSpecCoin(&records);
}

void ServerDataTable::LoadTableSpecItemFromText() {
  const std::string text = LocalDataManager::GetFileContents(LocalDataManager::FILE_NAME_TABLE_SPEC_ITEM);
  if (text.empty()) return;
  PacketDataSpecItem record;
  std::string error;
  if (!PacketDataSpecItem::Parse(text, record, error)) {
    engine::Log::error("table/SpecItem: " + error + "; the item shop is unchanged");
    return;
  }
  LoadTableSpecItem(&record);
}

bool ServerDataTable::IsLoadedTable(const std::string& name) const {
  return std::find(listLoadedTable.begin(), listLoadedTable.end(), name) != listLoadedTable.end();
}

void ServerDataTable::MarkLoaded(const std::string& name) {
  if (!IsLoadedTable(name)) listLoadedTable.push_back(name);
}

// Marks both tables without loading anything, so LoadTableFromLocalFile leaves the levels and
// boards in MapData alone.
void ServerDataTable::KeepLevelTables() {
  MarkLoaded(LocalDataManager::FILE_NAME_TABLE_LEVEL_DATA);
  MarkLoaded(LocalDataManager::FILE_NAME_TABLE_MAP_DATA);
}

void ServerDataTable::LoadTableSpecCoin(const std::vector<PacketDataSpecCoin>* records) {
  if (!records) return;
  m_dicTableCoin.Clear();
  for (const auto& r : *records) m_dicTableCoin.Add(r.lid, r);
  MarkLoaded(LocalDataManager::FILE_NAME_TABLE_SPEC_COIN);
}

void ServerDataTable::LoadTableSpecItem(const PacketDataSpecItem* record) {
  // A record without a shop list keeps the current shop and adds no mark.
  if (!record || !record->shop_ingame) return;
  m_dicTableItemShop.clear();
  std::map<int, std::vector<int>> packs;
  // Indexing creates an empty list, so a booster without products still gets an entry and the
  // lookup below accepts only these indexes.
  for (int index : kBoosterItemIndexes) packs[index];
  for (const auto& item : *record->shop_ingame) {
    m_dicTableItemShop.emplace(item.iid, item);
    // An item with iid 31 and iid_seq 8 adds 31 to list 8; with iid_seq 5 it goes into the shop
    // table only. The second search keeps a repeated iid from being listed twice.
    auto list = packs.find(item.iid_seq);
    if (list != packs.end() && std::find(list->second.begin(), list->second.end(), item.iid) == list->second.end())
      list->second.push_back(item.iid);
  }
  auto& boosterLists = PlayerDataManager::Instance()->dicBoosterItemList;
  // PlayerDataManager's lists are replaced as a whole, so no pack of the previous table remains.
  boosterLists.clear();
  for (auto& [index, ids] : packs) boosterLists[index] = std::move(ids);
  MarkLoaded(LocalDataManager::FILE_NAME_TABLE_SPEC_ITEM);
}

// This overload reads the file; the one taking records fills the table, marks it and applies the
// values.
void ServerDataTable::LoadTableSpecOption() {
  const std::string text = LocalDataManager::GetFileContents(LocalDataManager::FILE_NAME_TABLE_OPTION);
  if (text.empty()) return;
  std::vector<PacketDataOption> records;
  std::string error;
  if (!PacketDataOption::ParseTable(text, records, error)) {
    engine::Log::error("table/Option: " + error + "; the options are unchanged");
    return;
  }
  LoadTableSpecOption(&records);
}

void ServerDataTable::LoadTableSpecOption(const std::vector<PacketDataOption>* records) {
  if (!records) return;
  m_dicTableOption.clear();
  // Cleared with the options so that nothing worked out from the previous table stays in use.
  listEnabledLocalPushIndex.reset();
  for (const auto& r : *records) m_dicTableOption.emplace(r.option_id, r.option_value);
  MarkLoaded(LocalDataManager::FILE_NAME_TABLE_OPTION);
  // Has to follow the fill, so that the settings come from the new options.
  ApplyOptions();
}

void ServerDataTable::ApplyOptions() {
  SetOptionValue("MAX_LEVEL", MAX_LEVEL);
  SetOptionValue("SESSION_TIME_MINUTE", SessionTimeMinute);
  SetOptionValue("CP_ENABLE", EnableVantorraCrossPromotion);
  // Option names count from 1 and the array from 0: TUTORIAL_LV_1 belongs to TutorialOpenLevel[0].
  for (int i = 0; i < TutorialCount; ++i)
    SetOptionValue("TUTORIAL_LV_" + std::to_string(i + 1), TutorialOpenLevel[static_cast<size_t>(i)]);
  SetOptionValue("Interstitial_GameClear_Count", InterstitalGameClearCount);
  dailyBonusTable.SetTableFromOptionTable();
}

void ServerDataTable::LoadTableSpecGameLevelData(const std::vector<PacketGameLevelData>* records) {
  if (!records) return;
  MapData::ReceiveServerGameData(*records);
  // Dump writes a bare array, one of the two shapes ParseTable accepts when the file is read back.
  LocalDataManager::SaveFile(false, LocalDataManager::FILE_NAME_TABLE_LEVEL_DATA, Dump(*records));
  MarkLoaded(LocalDataManager::FILE_NAME_TABLE_LEVEL_DATA);
}

void ServerDataTable::LoadTableSpecGameMapData(const std::vector<PacketGameMapData>* records) {
  if (!records) return;
  MapData::ReceiveServerMapData(*records);
  LocalDataManager::SaveFile(false, LocalDataManager::FILE_NAME_TABLE_MAP_DATA, Dump(*records));
  // The mark stops LoadTableFromLocalFile from reading the file over these boards.
  MarkLoaded(LocalDataManager::FILE_NAME_TABLE_MAP_DATA);
}

// Unlike the loader for downloaded headers, this neither saves nor marks the table, so a later
// call reads the file again. True means that records went to MapData.
bool ServerDataTable::LoadGameLevelDataFromLocalFile() {
  const std::string text = LocalDataManager::GetFileContents(LocalDataManager::FILE_NAME_TABLE_LEVEL_DATA);
  if (text.empty()) return false;
  std::vector<PacketGameLevelData> records;
  std::string error;
  if (!PacketGameLevelData::ParseTable(text, records, error)) {
    engine::Log::error("table/LevelData: " + error + "; the level headers are unchanged");
    return false;
  }
  MapData::ReceiveServerGameData(records);
  return true;
}

// Returns false both for an empty file and for a text ParseTable refuses, but only the second is
// logged. One board above the limit is enough to refuse the whole file.
bool ServerDataTable::LoadGameMapDataFromLocalFile() {
  const std::string text = LocalDataManager::GetFileContents(LocalDataManager::FILE_NAME_TABLE_MAP_DATA);
  if (text.empty()) return false;
  std::vector<PacketGameMapData> records;
  std::string error;
  if (!PacketGameMapData::ParseTable(text, records, error)) {
    engine::Log::error("table/MapData: " + error + "; the boards are unchanged");
    return false;
  }
  MapData::ReceiveServerMapData(records);
  return true;
}

}  // namespace game
