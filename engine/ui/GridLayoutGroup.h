#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled along rows or columns from a chosen corner.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  const char* typeName() const override { return "GridLayoutGroup"; }
  Vec2 cellSize() const { return cellSize_; }
  void setCellSize(Vec2 v);
  Vec2 spacing() const { return spacing_; }
  void setSpacing(Vec2 v);
  Corner startCorner() const { return corner_; }
  void setStartCorner(Corner c);
  StartAxis startAxis() const { return startAxis_; }
  void setStartAxis(StartAxis a);
  Constraint constraint() const { return constraint_; }
  void setConstraint(Constraint c);
  int constraintCount() const { return constraintCount_; }
  void setConstraintCount(int n);

  void calculateLayoutInputHorizontal() override;
  void calculateLayoutInputVertical() override;
  void setLayoutHorizontal() override;
  void setLayoutVertical() override;

 private:
  int fitting(float space, float cell, float gap, float paddingSum) const;
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  Corner corner_ = Corner::UpperLeft;
  StartAxis startAxis_ = StartAxis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
