#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

// The RC4 text cipher of every cash request, with upper-case hexadecimal text as its outer form.
// Holds no state: every call builds a fresh RC4 state from the password.
class CryptoBase {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using State = std::array<std::uint8_t, 256>;

  // Enciphers the UTF-8 bytes of source into hex text; none for an empty source or password.
  static std::optional<std::string> encrypt(std::string_view source, std::string_view password);
  // Reverses encrypt; none for hex that does not decode or an empty password. The bytes are not checked as UTF-8.
  static std::optional<std::string> decrypt(std::string_view hex, std::string_view password);

  // The RC4 key schedule with the password's bytes as the key; the password must not be empty.
  static State getKey(std::string_view password);
  // The RC4 stream step (enciphering and deciphering are the same operation); no stream bytes are dropped.
  static Bytes encryptEx(std::span<const std::uint8_t> data, std::string_view password);

  // Two upper-case digits per byte, high nibble first; none for an empty array.
  static std::optional<std::string> byteToHex(std::span<const std::uint8_t> bytes);
  // Pairs of upper-case digits; none for empty or odd-length text or any other character (lower case included).
  static std::optional<Bytes> hexToByte(std::string_view text);
};

}  // namespace protocol
