#pragma once

#include <string>

#include "core/Singleton.h"

namespace Ui {
class Dialog;
class RedDot;
}  // namespace Ui

namespace Store::MonthlyCard {

struct MonthlyCardData;

// The two monthly cards. Each gives its daily rewards once a local calendar day. The entrance, in the more
// menu, shows its red dot at every launch until the cards are first looked at.
class MonthlyCardManager : public Singleton<MonthlyCardManager> {
public:
    void Bind(Engine::Binder& bind) override;
    // From the shop's first frame. Cells without a card, and cards without a cell, are left alone.
    void Init();

    const MonthlyCardData& Data() const;

    void OpenDetail();
    void CloseDetail();

private:
    void OnStart() override;
    void ShowEntranceTip(bool isShown);

    std::string monthlyCardData;
    Engine::Ref<Engine::Node> entrance;
    Engine::Ref<Ui::RedDot> entranceTip;
    Engine::Ref<Ui::Dialog> detail;
    Engine::Ref<Engine::Node> info;
};

}  // namespace Store::MonthlyCard
