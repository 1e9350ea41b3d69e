/*
 * Seals and opens byte strings with the install key through EncryptedStore, and wraps them in
 * Base64 where text is needed. EncryptString seals first and encodes second; DecryptString undoes
 * this in reverse order. Failures are logged and come back as nullopt, or as an empty string from
 * EncryptString.
 */
#include "game/foundation/vantorra/DataEncryption.h"

#include <openssl/evp.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/EncryptedStore.h"

namespace game::vantorra {

namespace {
// Uses the key of the current store if there is one, otherwise loads or creates the key file under
// the persistent data path. Sealing and opening both come through here, so they agree on the key.
std::optional<engine::EncryptedStore::Key> installKey() {
  if (auto* store = engine::EncryptedStore::currentOrNull()) return store->key();
  return engine::EncryptedStore::loadOrCreateKey(engine::Application::persistentDataPath() / "secure.key");
}
}  // namespace

std::string DataEncryption::Base64Encode(const std::string& bytes) {
  // Four characters for every started group of three bytes: 4 bytes need 8 characters.
  // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::string> DataEncryption::Base64Decode(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: "QQ==" decodes to 3
  // bytes, less 2 for padding, leaving the single byte "A".
  size_t pad = 0;
  if (!text.empty() && text.back() == '=') ++pad;
  if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
  out.resize(static_cast<size_t>(n) - pad);
  return out;
}

std::optional<std::string> DataEncryption::EncryptBytes(const std::string& bytes) {
  auto key = installKey();
  if (!key) {
    engine::Log::error("Tambrik DataEncryption.EncryptBytes ex: no install key");
    return std::nullopt;
  }
  return engine::EncryptedStore::seal(*key, bytes);
}

std::optional<std::string> DataEncryption::DecryptBytes(const std::string& bytes) {
  auto key = installKey();
  auto plain = key ? engine::EncryptedStore::open(*key, bytes) : std::nullopt;
  if (!plain) engine::Log::error("Tambrik DataEncryption.DecryptBytes ex: not sealed by this install's key");
  return plain;
}

std::string DataEncryption::EncryptString(const std::string& text) {
  auto sealed = EncryptBytes(text);
  return sealed ? Base64Encode(*sealed) : std::string();
}

std::optional<std::string> DataEncryption::DecryptString(const std::string& text) {
  // Empty text is answered before any decoding or key lookup, so it succeeds even without a key.
  if (text.empty()) return std::string();
  auto raw = Base64Decode(text);
  if (!raw) {
    engine::Log::error("Tambrik DataEncryption.DecryptString ex: not Base64 text");
    return std::nullopt;
  }
  auto key = installKey();
  // Opens the bytes directly rather than through DecryptBytes, so a failure is logged once, under
  // this method's name.
  auto plain = key ? engine::EncryptedStore::open(*key, *raw) : std::nullopt;
  if (!plain) engine::Log::error("Tambrik DataEncryption.DecryptString ex: not sealed by this install's key");
  return plain;
}

}  // namespace game::vantorra
