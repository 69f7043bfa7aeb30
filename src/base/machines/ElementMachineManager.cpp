/*
 * Picks the machine for a new soldier, moves one shared panel between the machines, and trains the
 * base team on a tick count. Init fills AllElementMachine, and the rest works from that list.
 * OpenDetail and the arrows both end in Show, which aims the frame and then fills the panel. Money
 * and training events refresh the panel only while the frame is open.
 */
#include "base/machines/ElementMachineManager.h"

#include "base/team/SoldierList.h"
#include "core/BaseAction.h"
#include "core/flow/GlobalManager.h"
#include "engine/scene/Binder.h"

using namespace Engine;

namespace Factory::Building::ElementMachine {
namespace {

constexpr int kTicksPerTraining = 15;

}  // namespace

void ElementMachineManager::Bind(Binder& bind) {
    frame.Bind(bind);
    panel.Bind(bind);
    bind.Action("FastOpenDetail", &ElementMachineManager::FastOpenDetail);
    bind.Action("CloseDetail", &ElementMachineManager::CloseDetail);
    bind.Action("OpenTalentTip", &ElementMachineManager::OpenTalentTip);
    bind.Action("OpenSoldierLevelTip", &ElementMachineManager::OpenSoldierLevelTip);
}

void ElementMachineManager::OnCreate() {
    Singleton::OnCreate();
    frame.WireArrows([this](int index) { Show(index); });
    panel.Wire();
}

void ElementMachineManager::OnStart() {
    ::Manager::GlobalManager::Instance()->timeUpdateActionPerRealSec.Add(
        *this, [this] { AddSoldierLevelExpState(); });
}

void ElementMachineManager::OnEnable() {
    BaseAction::OnCloseBuildDetail.Add(*this, [this] { CloseDetail(); });
    BaseAction::OnRefreshMoneyState.Add(*this, [this] {
        if (frame.IsOpen()) panel.RefreshUpgradeButtons();
    });
}

void ElementMachineManager::OnDisable() {
    BaseAction::OnCloseBuildDetail.Remove(*this);
    BaseAction::OnRefreshMoneyState.Remove(*this);
}

void ElementMachineManager::Init(Node& list) {
    // Cleared first, so that the machines of the previous map are no longer candidates or trained.
    AllElementMachine.clear();
    for (Node* child : list.Children())
        AllElementMachine.emplace_back(child->Require<ElementMachineController>());
    OfferFirstUnbuilt(AllElementMachine);
}

ElementMachineController* ElementMachineManager::GetElementMachine() const {
    const auto load = [](const ElementMachineController* machine) {
        return machine->SoldierQueue().GetQueueAndOperationTotalNum();
    };
    ElementMachineController* choice = nullptr;
    for (ElementMachineController* machine : AllElementMachine) {
        // The strict comparison keeps the earlier machine on a tie: built machines with loads 3, 1
        // and 1 give the second.
        if (machine->IsDone() && (!choice || load(machine) < load(choice))) choice = machine;
    }
    return choice && choice->SoldierQueue().CheckIsThereALocation() ? choice : nullptr;
}

void ElementMachineManager::OpenDetail(const std::string& id) {
    // An open panel keeps its machine. The arrows call Show directly, so this check does not stop
    // them.
    if (frame.IsOpen()) return;
    frame.Open();
    Show(IndexOf(AllElementMachine, id));
}

void ElementMachineManager::FastOpenDetail() { OpenDetail(AllElementMachine.at(0)->BuildingId()); }

void ElementMachineManager::Show(int index) {
    const int count = static_cast<int>(AllElementMachine.size());
    if (index < 0 || index >= count) return;
    // Arrows need a second built machine to go to.
    const bool hasArrows = std::ranges::count_if(AllElementMachine, &ElementMachineController::IsDone) > 1;
    frame.Focus(AllElementMachine[index]->GetNode(), index, count, hasArrows);
    panel.Show(*AllElementMachine[index]);
}

void ElementMachineManager::AddSoldierLevelExpState() {
    // The count rises before the test, so the 15th tick trains and starts again from 0.
    if (++addLevelExpTime < kTicksPerTraining) return;
    addLevelExpTime = 0;
    Soldier::SoldierList& team = *Soldier::SoldierList::Instance();
    for (const auto& machine : AllElementMachine) {
        if (machine->IsDone()) team.AddSoldierLevelExp(machine->CurrentSoldierType(), 1);
    }
    // Saved once after the loop, not once per machine.
    team.SaveLevelData();
    if (frame.IsOpen()) panel.RefreshTraining();
}

}  // namespace Factory::Building::ElementMachine
