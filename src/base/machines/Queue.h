#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Factory::Character {
class SoldierController;
}

namespace Factory::Building::Barracks {

// The line in front of an element machine. The children of its node are the places to stand, head first.
class Queue : public Engine::Component {
public:
    void Bind(Engine::Binder& bind) override;

    bool CheckIsThereALocation() const;
    // Needs a free place.
    void AddNewQueuing(Character::SoldierController& target);
    // Those who wait, and those who have been called up and are not finished yet.
    int GetQueueAndOperationTotalNum() const { return QueueNum() + curOperationNum; }
    // The machine is ready for another soldier.
    void ProjectComplete();

private:
    void OnUpdate() override { CheckIsGoToProject(); }
    void CheckIsGoToProject();
    void MoveUp();
    int QueueNum() const { return static_cast<int>(curQueuingList.size()); }

    int maxOperationNum = 1;
    int curOperationNum = 0;
    std::vector<Engine::Ref<Character::SoldierController>> curQueuingList;
};

}  // namespace Factory::Building::Barracks
