#pragma once

#include "engine/scene/Component.h"

namespace Zumblo::Block {

// Shows where a hard drop would put the falling piece. Its children are its cells, as many as the largest
// piece has.
class Ghost : public Engine::Component {
public:
    // Goes to the landing place at once; hides while nothing falls.
    void Reset();
    void Hide() { GetNode().SetActive(false); }
    // Applies the player's transparency setting.
    void IsShow();

private:
    void OnCreate() override { IsShow(); }
};

}  // namespace Zumblo::Block
