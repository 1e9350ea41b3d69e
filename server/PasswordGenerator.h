#pragma once
#include <string>

namespace cash {

// Makes the request password in the form the client's setting takes: 15 ASCII characters,
// two runs of lower-case letters joined by "_", drawn from the system's secure random source.
class PasswordGenerator {
 public:
  static std::string make();
};

}  // namespace cash
