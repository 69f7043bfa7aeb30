#pragma once

#include "engine/widgets/Layout.h"

namespace Engine {

class Label;

// Sizes its node to a text: that of its own label, as for a word in a row, or that of a label stretched
// inside it, as for a speech bubble. It fits the width unless told otherwise.
class FitLabel : public Layout {
public:
    FitLabel() { fitWidth = true; }
    void Bind(Binder& bind) override;

    // Of the text, which beyond it wraps if the height is fitted too, and else shrinks. 0 is no bound.
    float maxWidth = 0;

private:
    void OnLoaded() override;
    void Arrange() override;

    Ref<Label> label;
};

}  // namespace Engine
