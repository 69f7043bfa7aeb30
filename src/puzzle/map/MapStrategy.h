#pragma once

#include "engine/scene/Component.h"

namespace Map {

class MapStrategyDialogView;

// The home screen's button for the strategy dialog, which it makes on first use.
class MapStrategy : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void OpenDetail();
    void CloseDetail();

private:
    Engine::Ref<MapStrategyDialogView> dialogView;
};

}  // namespace Map
