#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutProvider.h"

namespace engine {

// Sizes written by hand for layout; -1 leaves a size to the other components. Wins over them (priority 1).
class LayoutElement : public Component, public LayoutProvider {
 public:
  const char* typeName() const override { return "LayoutElement"; }

  bool ignoreLayout() const { return ignoreLayout_; }
  void setIgnoreLayout(bool v);
  void setMinWidth(float v);
  void setMinHeight(float v);
  void setPreferredWidth(float v);
  void setPreferredHeight(float v);
  void setFlexibleWidth(float v);
  void setFlexibleHeight(float v);
  void setLayoutPriority(int v);

  float minWidth() const override { return minWidth_; }
  float preferredWidth() const override { return preferredWidth_; }
  float flexibleWidth() const override { return flexibleWidth_; }
  float minHeight() const override { return minHeight_; }
  float preferredHeight() const override { return preferredHeight_; }
  float flexibleHeight() const override { return flexibleHeight_; }
  int layoutPriority() const override { return priority_; }

 protected:
  void onEnable() override { changed(); }
  void onDisable() override { changed(); }
  bool receivesFrameCalls() const override { return false; }

 private:
  void changed();
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  int priority_ = 1;
};

}  // namespace engine
