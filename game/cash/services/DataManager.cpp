#include "game/cash/services/DataManager.h"

#include "engine/store/PreferenceStore.h"
#include "game/cash/services/FunctionLimitData.h"

namespace game {

int DataManager::AdCount(const std::string& network) {
  return engine::PreferenceStore::current().getInt(network + "count", 0);
}

bool DataManager::IsRemainAdCount(const std::string& network) {
  return AdCount(network) < FunctionLimitData::GetPerAdWatchTimes(network);
}

void DataManager::UpdateAdTimes(const std::string& network) {
  engine::PreferenceStore::current().setInt(network + "count", AdCount(network) + 1);
}

void DataManager::ResetTimes() {
  for (const char* n : {"Topon", "IronSource", "Plurion"}) engine::PreferenceStore::current().setInt(std::string(n) + "count", 0);
}

}  // namespace game
