/*
 * Loads its values when constructed and saves changes when destroyed; the newest store is the
 * current one, and its destructor puts the previous one back.
 */
#include "engine/store/PreferenceStore.h"

namespace engine {

namespace {
PreferenceStore* gPrefs = nullptr;
}

PreferenceStore::PreferenceStore(std::filesystem::path path) : KeyValueStore(std::move(path)), previous_(gPrefs) {
  load();
  gPrefs = this;
}

PreferenceStore::~PreferenceStore() {
  // Must come before the base destructor, where encode is no longer available.
  saveIfDirty();
  gPrefs = previous_;
}

PreferenceStore& PreferenceStore::current() { return *gPrefs; }
PreferenceStore* PreferenceStore::currentOrNull() { return gPrefs; }

}  // namespace engine
