#include "protocol/Envelope.h"

#include "protocol/CryptoBase.h"
#include "protocol/JsonWriter.h"

namespace protocol {

Envelope::Fields Envelope::common(std::string_view appId, std::string_view deviceId,
                                  const std::optional<std::string>& sid) {
  Fields f = Fields::object();
  f["appId"] = appId;
  f["deviceId"] = deviceId;
  f["sid"] = sid ? Fields(*sid) : Fields(nullptr);
  return f;
}

std::optional<std::string> Envelope::seal(const Fields& fields, std::string_view password) {
  return CryptoBase::encrypt(JsonWriter::write(fields), password);
}

std::string Envelope::formBody(std::string_view hex) {
  std::string body(kFormField);
  body += '=';
  body += hex;
  return body;
}

Envelope::Opened Envelope::open(std::string_view hex, std::string_view password) {
  Opened out;
  auto text = CryptoBase::decrypt(hex, password);
  if (!text) {
    out.error = OpenError::BadHex;
    return out;
  }
  // A wrong password yields bytes that are not UTF-8 JSON, so the parser is the check of the decipher.
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) {
    out.error = OpenError::NotJson;
  } else if (!parsed.is_object()) {
    out.error = OpenError::NotObject;
  } else {
    out.fields = std::move(parsed);
  }
  return out;
}

}  // namespace protocol
