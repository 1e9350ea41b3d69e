#pragma once

namespace engine {

// A component that tells layout how big its object wants to be. A negative value says nothing;
// among the components of one object the highest priority that says something wins.
class LayoutProvider {
 public:
  virtual ~LayoutProvider() = default;
  // Called children first before the sizes are read, once per axis and rebuild.
  virtual void calculateLayoutInputHorizontal() {}
  virtual void calculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
