/*
 * Encrypts text with Triple-DES in ECB mode and wraps it in Base64, and does the reverse. Both
 * directions check the key length and then share Run, which does the cipher work. The overloads
 * without a key load the settings on each call to get one.
 */
#include "game/gamedata/vantorra/ServerProtocolEncryption.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/foundation/vantorra/DataEncryption.h"
#include "game/gamedata/ServerSettings.h"

namespace game::vantorra {

namespace {
using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Must pass before Run is called: OpenSSL receives a bare pointer and reads 24 bytes from it,
// whatever the length of the string. The message is logged once, though each call with such a key
// fails.
bool UsableKey(const std::string& key) {
  if (key.size() == ServerProtocolEncryption::KeyLength) return true;
  engine::Log::once("ServerProtocolEncryption.key", engine::LogLevel::Error,
                    "ServerProtocolEncryption: the setting ServerProtocolKey is not a 24-character pass phrase");
  return false;
}

std::optional<std::string> Run(const std::string& input, const std::string& key, bool encrypt) {
  Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) return std::nullopt;
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  // ECB uses no initialisation vector, so that argument is null.
  if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // Padding adds 1 to 8 bytes when encrypting, so one extra block is always enough: 5 bytes become
  // 8, and 8 become 16.
  std::string out(input.size() + 8, '\0');
  int written = 0;
  int tail = 0;
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1)
    return std::nullopt;
  // Writes the last block when encrypting. When decrypting it checks and removes the padding, and
  // fails if the input is not made of whole 8-byte blocks or the padding is wrong.
  if (EVP_CipherFinal_ex(ctx.get(), outBytes + written, &tail) != 1) return std::nullopt;
  // Cuts the buffer to the bytes really produced by both steps.
  out.resize(static_cast<size_t>(written + tail));
  return out;
}
}  // namespace

std::string ServerProtocolEncryption::EncryptString(const std::string& text) {
  return EncryptString(text, ServerSettings::Load().ServerProtocolKey);
}

// An empty result always means failure, because even an empty text is padded to one block and
// gives non-empty Base64.
std::string ServerProtocolEncryption::EncryptString(const std::string& text, const std::string& key) {
  if (!UsableKey(key)) return {};
  auto sealed = Run(text, key, true);
  if (!sealed) {
    engine::Log::error("ServerProtocolEncryption.EncryptString: the cipher failed");
    return {};
  }
  return DataEncryption::Base64Encode(*sealed);
}

std::optional<std::string> ServerProtocolEncryption::DecryptString(const std::string& text) {
  return DecryptString(text, ServerSettings::Load().ServerProtocolKey);
}

std::optional<std::string> ServerProtocolEncryption::DecryptString(const std::string& text, const std::string& key) {
  if (!UsableKey(key)) return std::nullopt;
  auto bytes = DataEncryption::Base64Decode(text);
  // Bad Base64 skips the cipher and ends in the same error as a failed decryption. The optional
  // result keeps failure apart from a text that decrypts to nothing.
  auto plain = bytes ? Run(*bytes, key, false) : std::nullopt;
  if (!plain) engine::Log::error("ServerProtocolEncryption.DecryptString: not Base64 or not sealed with this key");
  return plain;
}

}  // namespace game::vantorra
