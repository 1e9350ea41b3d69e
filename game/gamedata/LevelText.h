#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// Lenient reading of the level text format: numbers that do not parse read 0, missing text reads empty.
class LevelText {
 public:
  // Decimal integer with optional sign and surrounding blanks; false (and 0) for anything else.
  static bool TryParseInt(std::string_view text, int& out);
  static int ParseInt(std::string_view text);
  // The digit at index i, 0 when it is missing or not a digit.
  static int Digit(std::string_view text, size_t i);
  static bool IsDigit(std::string_view text, size_t i);
  // Pieces between separators, empty pieces kept ("a,,b" gives three pieces, "" gives one).
  static std::vector<std::string> Split(std::string_view text, char separator);
  static std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
  // The text from index i on, empty when the text is shorter.
  static std::string_view From(std::string_view text, size_t i);
  static bool StartsWith(std::string_view text, std::string_view prefix);
  // An empty field or the literal "NULL" means "nothing".
  static bool IsNothing(std::string_view text);

  // Record fields: numbers may also come as numeric texts; anything else reads 0 / "".
  static int JsonInt(const nlohmann::json& record, const char* key);
  static std::string JsonText(const nlohmann::json& record, const char* key);

  // A table text: a JSON array of records, or an object with the array under key.
  // False with a message when the text is not of that shape; nothing is added then.
  static bool ParseRecordArray(const std::string& text, const std::string& key, std::vector<nlohmann::json>& out,
                               std::string& error);
};

}  // namespace game
