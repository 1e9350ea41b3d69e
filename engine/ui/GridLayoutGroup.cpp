#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
int ceilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::setCellSize(Vec2 v) {
  cellSize_ = v;
  setDirty();
}
void GridLayoutGroup::setSpacing(Vec2 v) {
  spacing_ = v;
  setDirty();
}
void GridLayoutGroup::setStartCorner(Corner c) {
  corner_ = c;
  setDirty();
}
void GridLayoutGroup::setStartAxis(StartAxis a) {
  startAxis_ = a;
  setDirty();
}
void GridLayoutGroup::setConstraint(Constraint c) {
  constraint_ = c;
  setDirty();
}
void GridLayoutGroup::setConstraintCount(int n) {
  constraintCount_ = std::max(1, n);
  setDirty();
}

int GridLayoutGroup::fitting(float space, float cell, float gap, float paddingSum) const {
  if (cell + gap <= 0) return INT_MAX;
  return std::max(1, static_cast<int>(std::floor((space - paddingSum + gap + 0.001f) / (cell + gap))));
}

void GridLayoutGroup::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();
  int n = static_cast<int>(rectChildren().size());
  int minColumns = 1, preferredColumns = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = ceilDiv(n, constraintCount_);
  } else {
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  float pad = padding().horizontal();
  setLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
  int n = static_cast<int>(rectChildren().size());
  int minRows;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = ceilDiv(n, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    int columns = fitting(rectTransform().rect().width, cellSize_.x, spacing_.x, padding().horizontal());
    minRows = ceilDiv(n, columns);
  }
  float space = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  setLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::setLayoutHorizontal() {
  // Cells are placed in the vertical pass, once the width is known; here they only get their size.
  for (RectTransform* c : rectChildren()) {
    c->setAnchorMin({0, 1});
    c->setAnchorMax({0, 1});
    c->setSizeDelta(cellSize_);
  }
}

void GridLayoutGroup::setLayoutVertical() {
  int n = static_cast<int>(rectChildren().size());
  Rect r = rectTransform().rect();
  int cellsX = 1, cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    if (n > cellsX) cellsY = ceilDiv(n, cellsX);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    if (n > cellsY) cellsX = ceilDiv(n, cellsY);
  } else {
    cellsX = fitting(r.width, cellSize_.x, spacing_.x, padding().horizontal());
    cellsY = fitting(r.height, cellSize_.y, spacing_.y, padding().vertical());
  }
  int cornerX = static_cast<int>(corner_) % 2;
  int cornerY = static_cast<int>(corner_) / 2;
  int perMain, actualX, actualY;
  if (startAxis_ == StartAxis::Horizontal) {
    perMain = cellsX;
    actualX = std::clamp(cellsX, 1, std::max(1, n));
    actualY = std::clamp(cellsY, 1, std::max(1, ceilDiv(n, perMain)));
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, std::max(1, n));
    actualX = std::clamp(cellsX, 1, std::max(1, ceilDiv(n, perMain)));
  }
  Vec2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x, actualY * cellSize_.y + (actualY - 1) * spacing_.y};
  Vec2 start{startOffset(0, required.x), startOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x, y;
    if (startAxis_ == StartAxis::Horizontal) {
      x = i % perMain;
      y = i / perMain;
    } else {
      x = i / perMain;
      y = i % perMain;
    }
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform& c = *rectChildren()[static_cast<size_t>(i)];
    setChildAlongAxis(c, 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
    setChildAlongAxis(c, 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
  }
}

}  // namespace engine
