#pragma once
#include <optional>
#include <string>

namespace game::vantorra {

// Triple-DES (ECB, PKCS #7) with Base64 text outside, keyed by the 24-character pass phrase of the setting
// "ServerProtocolKey". Without a pass phrase of that length nothing is encrypted or decrypted.
class ServerProtocolEncryption {
 public:
  static constexpr size_t KeyLength = 24;

  // "" when there is no usable key or the cipher fails (logged).
  static std::string EncryptString(const std::string& text);
  static std::string EncryptString(const std::string& text, const std::string& key);
  // nullopt for text that is not Base64 or not sealed with the key (logged).
  static std::optional<std::string> DecryptString(const std::string& text);
  static std::optional<std::string> DecryptString(const std::string& text, const std::string& key);
};

}  // namespace game::vantorra
