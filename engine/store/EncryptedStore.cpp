/*
 * Keeps a key-value store in a file sealed with AES-256-GCM. The constructor gets the key before
 * it loads, because load reaches open through decode, just as save reaches seal through encode.
 * Sealed bytes are the 4-byte magic, a 12-byte nonce, the ciphertext and a 16-byte tag. gSecure
 * points at the store constructed last and each store remembers the one before it, so nested
 * stores have to be destroyed in reverse order.
 */
#include "engine/store/EncryptedStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace engine {

namespace {
EncryptedStore* gSecure = nullptr;
// Both a format mark and authenticated data for the cipher, so seal and open must feed in the same
// four bytes.
constexpr char kMagic[4] = {'S', 'M', 'E', '1'};
constexpr size_t kNonce = 12;
constexpr size_t kTag = 16;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
}  // namespace

std::optional<EncryptedStore::Key> EncryptedStore::loadOrCreateKey(const std::filesystem::path& keyPath) {
  Key key{};
  std::error_code ec;
  // An error during the check counts as present: a key that may exist must not be replaced.
  const bool present = std::filesystem::exists(keyPath, ec) || ec;
  if (auto bytes = AtomicFile::read(keyPath)) {
    if (bytes->size() == key.size()) {
      std::memcpy(key.data(), bytes->data(), key.size());
      ::chmod(keyPath.c_str(), 0600);
      return key;
    }
    Log::error("key file " + keyPath.string() + " has the wrong size; making a new key");
    AtomicFile::moveAside(keyPath, "corrupt");
  } else if (present) {
    // A new key would make everything sealed under the old one unreadable.
    Log::error("key file " + keyPath.string() + " cannot be read; encrypted data stays in memory only");
    return std::nullopt;
  }
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
    Log::error("no random bytes for a new store key");
    return std::nullopt;
  }
  // The key is handed out only once it is on disk; data sealed under an unsaved key could not be
  // opened after a restart.
  if (!AtomicFile::write(keyPath, std::string(reinterpret_cast<char*>(key.data()), key.size()), 0600)) return std::nullopt;
  return key;
}

std::optional<std::string> EncryptedStore::seal(const Key& key, const std::string& plain) {
  unsigned char nonce[kNonce];
  CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // GCM ciphertext is as long as its text, so 100 bytes of text seal to 4 + 12 + 100 + 16 = 132.
  std::string out(sizeof kMagic + kNonce + plain.size() + kTag, '\0');
  std::memcpy(out.data(), kMagic, sizeof kMagic);
  auto* cipher = reinterpret_cast<unsigned char*>(out.data() + sizeof kMagic + kNonce);
  // The chain below stops at the first failure and its order matters: the nonce length comes
  // before the nonce, the magic goes in with no output buffer so that it is authenticated but not
  // encrypted, and the tag exists only after the final step.
  int len = 0, fin = 0;
  // A reused or predictable nonce would give the key away, so any failure seals nothing.
  bool ok = RAND_bytes(nonce, sizeof nonce) == 1 && ctx &&
            EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
            EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
            EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kMagic),
                              sizeof kMagic) == 1 &&
            EVP_EncryptUpdate(ctx.get(), cipher, &len, reinterpret_cast<const unsigned char*>(plain.data()),
                              static_cast<int>(plain.size())) == 1 &&
            EVP_EncryptFinal_ex(ctx.get(), cipher + len, &fin) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTag, cipher + plain.size()) == 1;
  if (!ok) {
    Log::error("encrypting failed; nothing was sealed");
    return std::nullopt;
  }
  // The nonce is not secret and is stored in the clear, because open needs the same one.
  std::memcpy(out.data() + sizeof kMagic, nonce, kNonce);
  return out;
}

std::optional<std::string> EncryptedStore::open(const Key& key, const std::string& sealed) {
  // The shortest valid input is 32 bytes, an empty text. Anything shorter would make the unsigned
  // subtraction for cipherLen wrap around.
  if (sealed.size() < sizeof kMagic + kNonce + kTag || std::memcmp(sealed.data(), kMagic, sizeof kMagic) != 0)
    return std::nullopt;
  const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data() + sizeof kMagic);
  const auto* cipher = nonce + kNonce;
  size_t cipherLen = sealed.size() - sizeof kMagic - kNonce - kTag;
  unsigned char tag[kTag];
  std::memcpy(tag, cipher + cipherLen, kTag);
  CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string plain(cipherLen, '\0');
  int len = 0;
  EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr);
  EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr);
  EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce);
  EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kMagic), sizeof kMagic);
  EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, cipher,
                    static_cast<int>(cipherLen));
  // The stored tag has to be in place before the final call, which compares it with the computed
  // one.
  EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTag, tag);
  int fin = 0;
  // A wrong key or a single changed byte shows up here as a tag mismatch, and the text decrypted
  // so far is dropped.
  if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &fin) != 1)
    return std::nullopt;
  return plain;
}

EncryptedStore::EncryptedStore(std::filesystem::path path, std::filesystem::path keyPath)
    : KeyValueStore(std::move(path)), previous_(gSecure) {
  std::error_code ec;
  // Asked before loadOrCreateKey, which may create the file and so hide that the key is new.
  bool hadKey = std::filesystem::exists(keyPath, ec);
  key_ = loadOrCreateKey(keyPath);
  // A key file was there but gave no key: skipping load keeps the data file from being treated as
  // damaged and moved. encode then returns nullopt, so save cannot overwrite it either.
  if (hadKey && !key_) {
    gSecure = this;
    return;  // its file stays as it is for the key that can open it
  }
  if (!hadKey && std::filesystem::exists(this->path(), ec)) {
    // Data without its key cannot be read; keep it aside rather than overwrite it.
    auto aside = AtomicFile::moveAside(this->path(), "nokey");
    Log::error("encrypted store " + this->path().string() + " has no key; moved it to " + aside.string());
  }
  load();
  gSecure = this;
}

EncryptedStore::~EncryptedStore() {
  // Has to happen here: once the base destructor runs, key_ and the encode override are gone.
  saveIfDirty();
  gSecure = previous_;
}

// Needs a living store; currentOrNull is the one to call when there may be none.
EncryptedStore& EncryptedStore::current() { return *gSecure; }
EncryptedStore* EncryptedStore::currentOrNull() { return gSecure; }

}  // namespace engine
