#pragma once
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace game {

class HttpHelperItem;

// The pooled HTTP client of the cash layer: sends a form by POST or a query by GET and hands the reply to
// a callback in a later frame. Items are reused once they have called back.
class HttpHelper {
 public:
  // The reply text, the reply bytes, or the text "error" for a failed or timed-out request.
  using Callback = std::function<void(const std::string& reply)>;
  using Bytes = std::vector<unsigned char>;
  using Value = std::variant<std::string, Bytes>;
  // The fields of a request, in order.
  using Fields = std::vector<std::pair<std::string, Value>>;

  static constexpr const char* kError = "error";

  static void Request(const std::string& url, const std::string& method, const Fields& fields, Callback callback,
                      const std::string& responseType);
  static HttpHelperItem* GetOrCreateItem();
  // The address of a GET: every field percent-escaped and joined with "&" after "?" (or "&" when the address
  // holds a "?" already).
  static std::string CreateGetData(const std::string& url, const Fields& fields);

  // Every item made so far; the pool only grows.
  static std::vector<engine::Ref<HttpHelperItem>> poolItemList;
  // How long a request may take before it is answered "error"; a lost reply never keeps an item busy.
  static double timeoutSeconds;
};

struct MethodTypeInfo {
  static constexpr const char* GET = "get";
  static constexpr const char* POST = "post";
};

struct ResponseTypeInfo {
  static constexpr const char* TEXT = "text";
  static constexpr const char* BYTE = "byte";
};

}  // namespace game
