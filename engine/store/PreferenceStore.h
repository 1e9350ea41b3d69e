#pragma once
#include "engine/store/KeyValueStore.h"

namespace engine {

// The plain preference store: JSON text in the data folder.
class PreferenceStore : public KeyValueStore {
 public:
  explicit PreferenceStore(std::filesystem::path path);
  ~PreferenceStore() override;
  static PreferenceStore& current();
  static PreferenceStore* currentOrNull();

 protected:
  std::optional<std::string> encode(const std::string& json) override { return json; }
  std::optional<std::string> decode(const std::string& bytes) override { return bytes; }
  const char* kind() const override { return "preference"; }

 private:
  PreferenceStore* previous_;
};

}  // namespace engine
