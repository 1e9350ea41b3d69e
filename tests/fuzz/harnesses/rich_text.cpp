// Rich text laid out as a Text draws it. The first four bytes choose the settings (wrapping, outline
// and alignment; font size; box width; render scale), the rest is the text with its tags.
#include "FuzzEngine.h"
#include "FuzzHarness.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

SWEETMATCH_FUZZ_HARNESS(rich_text) {
  engine::Log::setLevel(engine::LogLevel::Off);
  if (input.size() < 4) return;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(input[i]); };
  engine::TextSettings s;
  s.text = std::string(input.substr(4));
  s.wrap = byte(0) & 1;
  s.outline = byte(0) & 2;
  s.richText = !(byte(0) & 4);
  s.alignment = static_cast<engine::TextAnchor>((byte(0) >> 3) % 9);
  s.fontSize = static_cast<float>(byte(1) % 96 + 1);
  s.outlineWidth = static_cast<float>(byte(0) >> 6);
  const float width = static_cast<float>(byte(2)) * 4;
  const float scale = 0.25f + static_cast<float>(byte(3)) / 16;

  (void)engine::RichText::strip(s.text);
  engine::TextLayout layout;
  layout.setSettings(s);
  layout.setRenderScale(scale);
  layout.layout(width);
  (void)layout.lines();
  (void)layout.height();
  (void)layout.preferredWidth();
  (void)layout.preferredHeight(width / 2);
}
