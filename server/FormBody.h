#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace cash {

// An application/x-www-form-urlencoded body.
class FormBody {
 public:
  static bool isForm(std::string_view contentType);
  // The decoded value of the first field of that name; none when absent or badly escaped.
  static std::optional<std::string> field(std::string_view body, std::string_view name);

 private:
  static std::optional<std::string> decode(std::string_view text);
};

}  // namespace cash
