/*
 * Gives objects increasing ids from 1 and clears their liveness on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
uint64_t gNextId = 1;
}

Object::Object() : liveness_(std::make_shared<Liveness>()), id_(gNextId++) {}

Object::~Object() { liveness_->alive = false; }

}  // namespace engine
