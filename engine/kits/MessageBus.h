#pragma once
#include <string>
#include <vector>

namespace engine {

class Runtime;

// Messages that outside kits send to a game object by name; delivered between frames.
class MessageBus {
 public:
  explicit MessageBus(Runtime& runtime);
  ~MessageBus();
  MessageBus(const MessageBus&) = delete;
  MessageBus& operator=(const MessageBus&) = delete;
  static MessageBus& current();
  static MessageBus* currentOrNull();

  // Safe from any thread: kits may answer from their own.
  void post(std::string target, std::string method, std::string argument = {});
  // Phase 1: hands every queued message to the components of the named active object.
  void deliver();
  size_t queued() const;

 private:
  struct Message {
    std::string target, method, argument;
  };
  Runtime& runtime_;
  std::vector<Message> queue_;
  int hook_ = 0;
  MessageBus* previous_ = nullptr;
};

}  // namespace engine
