#include "engine/widgets/FitLabel.h"

#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"

namespace Engine {

void FitLabel::Bind(Binder& bind) {
    Layout::Bind(bind);
    bind.Optional("label", label);
    bind.Field("maxWidth", maxWidth);
}

void FitLabel::OnLoaded() {
    if (!label) label = GetNode().Require<Label>();
}

void FitLabel::Arrange() {
    // A box of exactly the text's size could, by rounding, make it wrap or shrink.
    constexpr Vec2 kSlack{1, 1};
    const float wrapWidth = !fitHeight ? 0 : fitWidth ? maxWidth : Inner().Size().x;
    Vec2 size = label->PreferredSize(wrapWidth) + kSlack;
    if (maxWidth > 0) size.x = std::min(size.x, maxWidth);
    Fit(size);
}

}  // namespace Engine
