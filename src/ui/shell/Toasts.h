#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "ui/shell/ProhibitTipType.h"

namespace Ui {

// The short messages that rise near the foot of the screen. Repeating one restarts it and adds no second.
class Toasts {
public:
    void Show(ProhibitTipType type, const std::string& content, Engine::Node& parent);

private:
    // Of the latest toast.
    Engine::Tween rise;
    ProhibitTipType prevTipType = ProhibitTipType::MissionDone;
};

}  // namespace Ui
