/*
 * Cuts an address into scheme, host and rest, and decides from the host alone which scheme may be
 * used. Split does all the parsing; Secure and Host build on it, so an address it refuses has no
 * usable form and no host. IsLoopback expects a host as Split leaves it, in lower case and without
 * brackets.
 */
#include "game/cash/services/CashAddress.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

std::optional<CashAddress::Parts> CashAddress::Split(const std::string& url) {
  const auto sep = url.find("://");
  if (sep == std::string::npos || sep == 0) return std::nullopt;
  Parts p;
  p.scheme = lower(url.substr(0, sep));
  const auto start = sep + 3;
  auto end = url.find_first_of("/?#", start);
  if (end == std::string::npos) end = url.size();
  std::string authority = url.substr(start, end - start);
  // A user name in the address would let "http://loopback@elsewhere" pass as local.
  if (authority.find('@') != std::string::npos) return std::nullopt;
  std::string port;
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    p.host = authority.substr(1, close - 1);
    port = authority.substr(close + 1);
  } else {
    const auto colon = authority.find(':');
    p.host = authority.substr(0, colon);
    if (colon != std::string::npos) port = authority.substr(colon);
  }
  if (p.host.empty()) return std::nullopt;
  // Whatever follows the host must be nothing at all or a colon with at least one digit. This also
  // refuses text stuck to a closing bracket, as in "[::1]x".
  if (!port.empty() && (port.front() != ':' || port.size() == 1 ||
                        !std::all_of(port.begin() + 1, port.end(), [](unsigned char c) { return std::isdigit(c); })))
    return std::nullopt;
  p.host = lower(p.host);
  p.rest = port + url.substr(end);
  return p;
}

bool CashAddress::IsLoopback(const std::string& host) {
  if (host == "localhost" || host == "::1") return true;
  // 127.0.0.0/8 written as four numbers.
  if (host.rfind("127.", 0) != 0) return false;
  // A name such as "127.example.com" starts the same way but fails on its letters, and "127.1"
  // fails on its dot count.
  int dots = 0;
  for (char c : host) {
    if (c == '.')
      ++dots;
    else if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  }
  return dots == 3;
}

std::optional<std::string> CashAddress::Secure(const std::string& url) {
  auto p = Split(url);
  if (!p || (p->scheme != "http" && p->scheme != "https")) return std::nullopt;
  // Only a bracketed host can hold a colon, since Split cuts an unbracketed one at its first
  // colon, so a colon means the brackets must be put back.
  const bool bracket = p->host.find(':') != std::string::npos;
  const std::string host = bracket ? "[" + p->host + "]" : p->host;
  const std::string scheme = IsLoopback(p->host) ? p->scheme : "https";
  return scheme + "://" + host + p->rest;
}

std::string CashAddress::Host(const std::string& url) {
  auto p = Split(url);
  return p ? p->host : "";
}

}  // namespace game
