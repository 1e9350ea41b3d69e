// What a cash peer sends: a hex envelope opened under the request password, and the lenient value
// readers over every member of a JSON object. A sealed object must open to itself.
#include "FuzzHarness.h"
#include "protocol/Envelope.h"
#include "protocol/ValueReader.h"

SWEETMATCH_FUZZ_HARNESS(cash_wire) {
  using protocol::ValueReader;
  const std::string password = "maple_snowflake";
  auto opened = protocol::Envelope::open(input, password);
  (void)protocol::Envelope::open(input, "");

  nlohmann::json doc = nlohmann::json::parse(input.begin(), input.end(), nullptr, false);
  if (opened.ok()) doc = opened.fields;
  if (!doc.is_object()) return;
  for (const auto& [key, value] : doc.items()) {
    (void)ValueReader::readInt(doc, key);
    (void)ValueReader::readDouble(doc, key);
    (void)ValueReader::readBool(doc, key);
    (void)ValueReader::readText(doc, key);
    (void)ValueReader::readJsonBool(doc, key);
    (void)ValueReader::toInt(value);
  }
  protocol::Envelope::Fields fields = doc;
  auto sealed = protocol::Envelope::seal(fields, password);
  if (!sealed) fuzz::fail("an object could not be sealed");
  auto back = protocol::Envelope::open(*sealed, password);
  if (!back.ok() || back.fields != doc) fuzz::fail("a sealed object did not open to itself: " + doc.dump());
}
