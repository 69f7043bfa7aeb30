#pragma once

#include "engine/scene/NamedPoint.h"
#include "engine/widgets/Layout.h"

namespace Engine {

// Sets its children one after another, each at its own size. Templates use `RowLayout` and `ColumnLayout`.
class StackLayout : public Layout {
public:
    void Bind(Binder& bind) override;

    float spacing = 0;
    // Where the line of children lies in the node, and each child across the line.
    NamedPoint align;
    // Makes each child as tall as the row, or as wide as the column.
    bool stretch = false;
    // Shares the row's width, or the column's height, equally between the children.
    bool share = false;

protected:
    using Axis = float Vec2::*;

    StackLayout(Axis along, Axis across, Vec2 alignment) : align{alignment}, along(along), across(across) {}

private:
    void Arrange() override;

    Axis along;
    Axis across;
};

// From left to right.
class RowLayout : public StackLayout {
public:
    RowLayout() : StackLayout(&Vec2::x, &Vec2::y, {0.5f, 0.5f}) {}
};

// From top to bottom.
class ColumnLayout : public StackLayout {
public:
    ColumnLayout() : StackLayout(&Vec2::y, &Vec2::x, {0.5f, 1}) {}
};

}  // namespace Engine
