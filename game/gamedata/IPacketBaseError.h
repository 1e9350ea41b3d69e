#pragma once

namespace game {

// Replies that can say they carry an error.
class IPacketBaseError {
 public:
  virtual ~IPacketBaseError() = default;
  virtual bool IsError() const = 0;
};

}  // namespace game
