#pragma once
#include <array>

#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace engine {

// A transform placed by a rectangle in its parent's rectangle: anchors (0..1 of the parent),
// a pivot (0..1 of itself), the size beyond what the anchors span, and the pivot's offset from
// the anchors. The local position stays the source of truth; anchored values are read from it.
// When a rectangle changes, the children keep their anchored positions and so follow it.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  const char* typeName() const override { return "RectTransform"; }

  Vec2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vec2 v);
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 v);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 v);
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  Vec3 anchoredPosition3D() const;
  void setAnchoredPosition3D(Vec3 p);
  // Lower-left and upper-right corners relative to the anchors.
  Vec2 offsetMin() const;
  void setOffsetMin(Vec2 v);
  Vec2 offsetMax() const;
  void setOffsetMax(Vec2 v);

  // The rectangle in local units, relative to the pivot.
  Rect rect() const;
  // Corners lower-left, upper-left, upper-right, lower-right.
  std::array<Vec3, 4> localCorners() const;
  std::array<Vec3, 4> worldCorners() const;
  // The parent's rectangle (zero when the parent is no rectangle).
  Rect parentRect() const;

  // Makes the size along an axis this many units, whatever the anchors span.
  void setSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent, inset from it, with a size (layout groups place children so).
  void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  void copyFrom(const Transform& other) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onHierarchyChanged() override;

 private:
  template <class F>
  void changeRect(F&& change);
  // The parent's rectangle changed to r.
  void parentResized(const Rect& r);
  Vec2 referencePoint(const Rect& parent) const;
  void prepareChildren() const;
  void notifyChildren(const Rect& r);
  void rectChanged();
  RectTransform* parentRectTransform() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  // The parent's rectangle as this one last saw it, so anchored positions survive its change.
  mutable Rect parentRect_;
  mutable bool parentKnown_ = false;
  Ref<GameObject> lastParent_;
};

}  // namespace engine
