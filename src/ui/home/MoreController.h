#pragma once

#include "engine/scene/Component.h"

namespace Main {

// The drop-down menu of the main page. Its button wears a badge while any of its entries wants attention.
class MoreController : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    void OpenMoreDetail() { SetOpen(true); }
    void CloseMoreDetail() { SetOpen(false); }
    // `id` is that of the entry's node.
    void MoreState(int id, bool isTip);
    void CheckNeedTip();
    // Whether that entry is among those that light the badge.
    bool IsTip(const Engine::Node& entry) const;

private:
    struct ContentTipInfo {
        int id;
        Engine::Ref<Engine::Node> entry;
        bool isTip = false;
    };

    void OnCreate() override;
    void OnStart() override;
    void SetOpen(bool open);

    Engine::Ref<Engine::Node> blocker;
    Engine::Ref<Engine::Node> tipIcon;
    Engine::Ref<Engine::Node> content;
    std::vector<ContentTipInfo> contentList;
    bool isOpen = false;
};

}  // namespace Main
