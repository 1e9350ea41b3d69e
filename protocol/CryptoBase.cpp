/*
 * Turns text into RC4 output written as hexadecimal digits, and back. encrypt chains encryptEx and
 * byteToHex, while decrypt chains hexToByte and the same encryptEx, since a second XOR with the
 * same stream restores the bytes. Bad input gives nullopt, except in encryptEx, which returns an
 * empty array for an empty password.
 */
#include "protocol/CryptoBase.h"

#include <utility>

namespace protocol {

namespace {
constexpr char kDigits[] = "0123456789ABCDEF";

int nibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A view of the same memory, not a copy, so the text must outlive it.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
}  // namespace

CryptoBase::State CryptoBase::getKey(std::string_view password) {
  State s;
  for (int i = 0; i < 256; ++i) s[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
  const auto key = bytesOf(password);
  unsigned j = 0;
  for (size_t i = 0; i < 256; ++i) {
    // A short password repeats: with 3 bytes, i = 4 uses byte 1. The mask keeps j inside the
    // table, and swapping keeps each value in it exactly once.
    j = (j + s[i] + key[i % key.size()]) & 0xFF;
    std::swap(s[i], s[j]);
  }
  return s;
}

CryptoBase::Bytes CryptoBase::encryptEx(std::span<const std::uint8_t> data, std::string_view password) {
  if (password.empty()) return {};
  State s = getKey(password);
  Bytes out;
  out.reserve(data.size());
  unsigned i = 0;
  unsigned j = 0;
  for (std::uint8_t b : data) {
    // The order is part of the cipher: advance i, then j, swap, and only then pick the stream
    // byte. Any other order gives output that another RC4 implementation could not read.
    i = (i + 1) & 0xFF;
    j = (j + s[i]) & 0xFF;
    std::swap(s[i], s[j]);
    out.push_back(static_cast<std::uint8_t>(b ^ s[(s[i] + s[j]) & 0xFF]));
  }
  return out;
}

std::optional<std::string> CryptoBase::byteToHex(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  }
  return out;
}

std::optional<CryptoBase::Bytes> CryptoBase::hexToByte(std::string_view text) {
  if (text.empty() || text.size() % 2 != 0) return std::nullopt;
  Bytes out;
  out.reserve(text.size() / 2);
  for (size_t k = 0; k < text.size(); k += 2) {
    int hi = nibble(text[k]);
    int lo = nibble(text[k + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // The first digit is the high half: "AF" gives 10 * 16 + 15 = 175.
    out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
  }
  return out;
}

std::optional<std::string> CryptoBase::encrypt(std::string_view source, std::string_view password) {
  // An empty password would make the key schedule divide by zero; refuse it instead.
  if (source.empty() || password.empty()) return std::nullopt;
  return byteToHex(encryptEx(bytesOf(source), password));
}

std::optional<std::string> CryptoBase::decrypt(std::string_view hex, std::string_view password) {
  if (password.empty()) return std::nullopt;
  // Empty hex is refused here, by hexToByte, rather than by the test above.
  auto bytes = hexToByte(hex);
  if (!bytes) return std::nullopt;
  Bytes plain = encryptEx(*bytes, password);
  return std::string(plain.begin(), plain.end());
}

}  // namespace protocol
