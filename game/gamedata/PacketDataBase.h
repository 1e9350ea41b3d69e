#pragma once
#include <string>

namespace game {

// Common head of the data-table replies: an error code and a result word.
class PacketDataBase {
 public:
  static constexpr const char* ResultSuccess = "success";

  int error = 0;
  std::string result;

  bool IsError() const { return result != ResultSuccess; }
};

}  // namespace game
