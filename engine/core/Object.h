#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an object and the handles that point at it; cleared when the object goes.
struct Liveness {
  bool alive = true;
};

// Base of game objects and components: identity and the liveness that handles watch.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Liveness>& liveness() const { return liveness_; }
  uint64_t instanceId() const { return id_; }

 protected:
  void markDead() { liveness_->alive = false; }

 private:
  std::shared_ptr<Liveness> liveness_;
  uint64_t id_;
};

// Weak handle: reads null once its object is destroyed, never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->liveness() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.get()), life_(ptr_ ? ptr_->liveness() : nullptr) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Liveness> life_;
};

}  // namespace engine
