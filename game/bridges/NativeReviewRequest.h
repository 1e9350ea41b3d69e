#pragma once

namespace game {

// No store review is requested.
class NativeReviewRequest {
 public:
  static void RequestReview() {}
};

}  // namespace game
