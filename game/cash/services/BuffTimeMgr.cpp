/*
 * Keeps named count-downs, one shared item per kind, and carries them across pauses and restarts.
 * SaveMgr stores the current moment in the preferences and the items in a file; after a load,
 * InitWorking subtracts the time since that moment and starts what is left. NTimerItem gets each
 * started item along with a callback that leads to EndOf. The count-down methods work on itemList,
 * while techItemList is just saved and loaded with it.
 */
#include "game/cash/services/BuffTimeMgr.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PreferenceStore.h"
#include "game/cash/services/CashDay.h"
#include "game/cash/services/DataManager.h"
#include "game/cash/services/NTimerItem.h"

namespace game {

namespace {
using Json = nlohmann::json;

Json itemsToJson(const BuffTimeMgr::ItemMap& items) {
  Json list = Json::array();
  for (const auto& [kind, item] : items)
    list.push_back({{"buffEnum", static_cast<int>(kind)}, {"remainSeconds", item->remainSeconds}});
  return list;
}

// Fills the map as it reads, so after a false the map may be half filled and has to be thrown
// away, as Deserialize does. If a kind comes twice, the later entry wins.
bool itemsFromJson(const Json& list, BuffTimeMgr::ItemMap& out) {
  if (!list.is_array()) return false;
  for (const auto& e : list) {
    if (!e.is_object() || !e.contains("buffEnum") || !e.contains("remainSeconds") ||
        !e["buffEnum"].is_number_integer() || !e["remainSeconds"].is_number_integer())
      return false;
    auto item = std::make_shared<BuffTimeItem>();
    item->buffEnum = static_cast<BuffTimeEnum>(e["buffEnum"].get<int>());
    item->remainSeconds = e["remainSeconds"].get<int>();
    out[item->buffEnum] = item;
  }
  return true;
}

engine::PreferenceStore* prefs() { return engine::PreferenceStore::currentOrNull(); }
}  // namespace

BuffTimeMgr& BuffTimeMgr::GetInstance() {
  if (!_instance) LoadMgr();
  return *_instance;
}

// Replaces the current manager, so references obtained earlier from GetInstance are no longer
// valid. A missing file starts an empty manager without a warning; a file that cannot be read or
// parsed logs one.
BuffTimeMgr& BuffTimeMgr::LoadMgr() {
  savePath = engine::Application::persistentDataPath() / kFileName;
  std::optional<BuffTimeMgr> loaded;
  if (std::filesystem::exists(savePath)) {
    if (auto text = engine::AtomicFile::read(savePath)) loaded = Deserialize(*text);
    if (!loaded) engine::Log::warning("timed buffs: " + savePath.string() + " cannot be read; starting without buffs");
  }
  _instance = std::make_unique<BuffTimeMgr>(loaded ? std::move(*loaded) : BuffTimeMgr());
  return *_instance;
}

void BuffTimeMgr::Unload() { _instance.reset(); }

std::string BuffTimeMgr::Serialize() const {
  Json j = {{"timeSaveKey", timeSaveKey}, {"itemList", itemsToJson(itemList)}, {"techItemList", itemsToJson(techItemList)}};
  return j.dump();
}

std::optional<BuffTimeMgr> BuffTimeMgr::Deserialize(const std::string& text) {
  // With the last argument false, broken text gives a discarded value instead of an exception, and
  // that value fails the is_object test.
  auto j = Json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("timeSaveKey") || !j["timeSaveKey"].is_string() ||
      j["timeSaveKey"].get_ref<const std::string&>().empty() || !j.contains("itemList") || !j.contains("techItemList"))
    return std::nullopt;
  BuffTimeMgr m;
  m.timeSaveKey = j["timeSaveKey"].get<std::string>();
  if (!itemsFromJson(j["itemList"], m.itemList) || !itemsFromJson(j["techItemList"], m.techItemList))
    return std::nullopt;
  return m;
}

void BuffTimeMgr::AddBuffTime(BuffTimeEnum kind, int seconds) {
  auto it = itemList.find(kind);
  // A running item is extended in place: 30 seconds left plus 60 make 90. Its count-down goes on,
  // so no second one is started. A kind that is absent or has run out gets a new item and a new
  // count-down.
  if (it != itemList.end() && it->second->remainSeconds > 0) {
    it->second->remainSeconds += seconds;
    return;
  }
  auto item = std::make_shared<BuffTimeItem>();
  item->buffEnum = kind;
  item->remainSeconds = seconds;
  itemList[kind] = item;
  StartFunction(item);
}

void BuffTimeMgr::StartFunction(const std::shared_ptr<BuffTimeItem>& item) {
  // The callback holds the item weakly, so it does not keep it alive by itself and does nothing
  // once the item is gone.
  std::weak_ptr<BuffTimeItem> weak = item;
  NTimerItem::CreateCooldownItem(
      [weak] {
        // The manager is looked up when the count-down ends rather than captured, because Unload
        // or LoadMgr may have replaced it by then.
        if (auto i = weak.lock()) GetInstance().EndOf(i);
      },
      item);
}

void BuffTimeMgr::EndOf(const std::shared_ptr<BuffTimeItem>& item) {
  // The red-packet rain keeps its run-out item until the next restore; every other kind goes. A newer item
  // of the same kind is not this one's to remove.
  if (item->buffEnum == BuffTimeEnum::RedPackRain) return;
  auto it = itemList.find(item->buffEnum);
  if (it != itemList.end() && it->second == item) itemList.erase(it);
  // The flying red packet appears again here once the cash screens have it.
}

void BuffTimeMgr::RemoveBuffItem(BuffTimeEnum kind) { itemList.erase(kind); }

BuffTimeItem* BuffTimeMgr::GetBuffItem(BuffTimeEnum kind) {
  auto it = itemList.find(kind);
  return it == itemList.end() ? nullptr : it->second.get();
}

// A run-out item that is still in the map, as the red-packet rain may be, counts as clear.
bool BuffTimeMgr::IsBuffClear(BuffTimeEnum kind) const {
  auto it = itemList.find(kind);
  return it == itemList.end() || it->second->remainSeconds <= 0;
}

long long BuffTimeMgr::GetOffLineTime() {
  auto* p = prefs();
  if (!p) return 0;
  auto stored = CashDay::Read(p->getString(timeSaveKey));
  if (!stored) {
    p->setString(timeSaveKey, CashDay::Write(CashDay::DeviceNow()));
    return 0;
  }
  // Part seconds are dropped, so 10.9 counts as 10, and three days away count as 86400 seconds.
  const auto away = static_cast<long long>(std::floor(CashDay::DeviceNow().SecondsSince(*stored)));
  return std::min<long long>(away, kMaxAwaySeconds);
}

void BuffTimeMgr::InitWorking(bool isInit) {
  // Erasing from the map being walked would invalidate the loop's iterator, so the loop walks a
  // copy. The copy shares the items, so the seconds taken off below reach the manager's own
  // entries.
  const ItemMap copy = itemList;
  const long long away = GetOffLineTime();
  for (const auto& [kind, item] : copy) {
    // With 40 seconds away, an item with 100 left goes on with 60, and one with 30 left falls to
    // -10 and is dropped. Kinds from 100 up keep their seconds.
    if (static_cast<int>(kind) < 100)
      item->remainSeconds = static_cast<int>(std::clamp<long long>(item->remainSeconds - away, INT32_MIN, INT32_MAX));
    if (item->remainSeconds <= 0)
      itemList.erase(kind);
    else if (isInit)
      StartFunction(item);
  }
}

// The moment and the remaining seconds are saved together because InitWorking measures the away
// time from that moment. Without a store the file is still written.
void BuffTimeMgr::SaveMgr() {
  if (auto* p = prefs()) {
    p->setString(timeSaveKey, CashDay::Write(CashDay::DeviceNow()));
    p->saveIfDirty();
  }
  if (!engine::AtomicFile::write(savePath, Serialize()))
    engine::Log::warning("timed buffs: could not write " + savePath.string());
}

int BuffTimeMgr::GetAdCoolDown(const std::vector<BuffTimeEnum>& kinds) const {
  // Stays -1 until a kind qualifies, so the first one is taken whatever its length: 40 and then 15
  // seconds give 15.
  int best = -1;
  for (BuffTimeEnum kind : kinds) {
    if (!DataManager::IsRemainAdCount(kind)) continue;
    auto it = itemList.find(kind);
    // Run-out items are passed over, so the answer is either -1 or at least 1.
    if (it == itemList.end() || it->second->remainSeconds < 1) continue;
    if (best < 0 || it->second->remainSeconds < best) best = it->second->remainSeconds;
  }
  return best;
}

}  // namespace game
