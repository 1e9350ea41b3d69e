#pragma once
#include <optional>
#include <string>

namespace game::vantorra {

// Encrypts the game's local copies of data tables under the install's own key (AES-256-GCM, Base64 text).
class DataEncryption {
 public:
  // "" on failure (logged).
  static std::string EncryptString(const std::string& text);
  static std::optional<std::string> EncryptBytes(const std::string& bytes);
  // "" for ""; nullopt for text that is not Base64, or bytes not sealed by this install (logged).
  static std::optional<std::string> DecryptString(const std::string& text);
  static std::optional<std::string> DecryptBytes(const std::string& bytes);

  static std::string Base64Encode(const std::string& bytes);
  static std::optional<std::string> Base64Decode(const std::string& text);
};

}  // namespace game::vantorra
