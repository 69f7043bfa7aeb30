#pragma once

#include <string>

#include "engine/scene/Binder.h"

namespace Store::Day7 {

// A day tab or a task tab of the seven-day dialog: the id of what it shows, and its red dot.
class TabView : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override { bind.Field("tipGo", tipGo); }
    void RefreshTip(bool isShowDateTip) { tipGo->SetActive(isShowDateTip); }

    std::string id;

private:
    Engine::Ref<Engine::Node> tipGo;
};

}  // namespace Store::Day7
