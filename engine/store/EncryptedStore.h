#pragma once
#include <array>

#include "engine/store/KeyValueStore.h"

namespace engine {

// The encrypted preference store: AES-256-GCM under a random per-install key kept beside it (mode 0600).
class EncryptedStore : public KeyValueStore {
 public:
  // keyPath: the key file; made with a fresh random key when absent.
  EncryptedStore(std::filesystem::path path, std::filesystem::path keyPath);
  ~EncryptedStore() override;
  static EncryptedStore& current();
  static EncryptedStore* currentOrNull();

  using Key = std::array<unsigned char, 32>;
  // The install's key, loaded or made (other local files encrypted by the game share it); nullopt when
  // there is a key file that cannot be read (it is never replaced then) or no key can be made.
  static std::optional<Key> loadOrCreateKey(const std::filesystem::path& keyPath);
  // nullopt when the cipher fails.
  static std::optional<std::string> seal(const Key& key, const std::string& plain);
  static std::optional<std::string> open(const Key& key, const std::string& sealed);
  // Without a key the store keeps its values in memory only and leaves its file alone.
  const std::optional<Key>& key() const { return key_; }

 protected:
  std::optional<std::string> encode(const std::string& json) override {
    return key_ ? seal(*key_, json) : std::nullopt;
  }
  std::optional<std::string> decode(const std::string& bytes) override {
    return key_ ? open(*key_, bytes) : std::nullopt;
  }
  const char* kind() const override { return "encrypted preference"; }

 private:
  std::optional<Key> key_;
  EncryptedStore* previous_;
};

}  // namespace engine
