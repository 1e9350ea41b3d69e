#pragma once
#include <cstdint>

namespace engine {

// A played sound: stop it or ask whether it still plays (a delayed sound counts from the request).
// Invalid when nothing was played (a missing clip, a refused capped effect); never dangles.
class SoundHandle {
 public:
  SoundHandle() = default;
  explicit SoundHandle(uint64_t id) : id_(id) {}
  bool valid() const { return id_ != 0; }
  bool isPlaying() const;
  void stop() const;
  void setVolume(float volume) const;
  uint64_t id() const { return id_; }
  bool operator==(const SoundHandle&) const = default;

 private:
  uint64_t id_ = 0;
};

}  // namespace engine
