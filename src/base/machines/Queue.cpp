/*
 * Keeps soldiers in order of arrival, a soldier's index in the list being the index of the place
 * it stands at. An update calls up at most one head, and ProjectComplete gives its slot back.
 */
#include "base/machines/Queue.h"

#include "base/soldiers/SoldierController.h"
#include "engine/scene/Binder.h"

using Factory::Character::CharacterStateType;

namespace Factory::Building::Barracks {

void Queue::Bind(Engine::Binder& bind) { bind.Field("maxOperationNum", maxOperationNum); }

bool Queue::CheckIsThereALocation() const { return QueueNum() < GetNode().ChildCount(); }

void Queue::AddNewQueuing(Character::SoldierController& target) {
    // Read before the soldier is added: with two waiting, the new one gets child 2.
    target.SetQueuePoint(GetNode().Child(QueueNum()));
    curQueuingList.emplace_back(target);
}

void Queue::ProjectComplete() {
    curOperationNum = std::max(0, curOperationNum - 1);
    MoveUp();
}

void Queue::CheckIsGoToProject() {
    if (curOperationNum >= maxOperationNum || curQueuingList.empty()) return;
    Character::SoldierController& head = *curQueuingList.front();
    // A head in another state holds up those behind, which keeps the order.
    if (head.CurrentState() != CharacterStateType::QueuingUp) return;
    ++curOperationNum;
    head.SetState(CharacterStateType::QueuingComplete);
    curQueuingList.erase(curQueuingList.begin());
    MoveUp();
}

void Queue::MoveUp() {
    for (int i = 0; i < QueueNum(); ++i) curQueuingList[i]->SetQueuePoint(GetNode().Child(i));
}

}  // namespace Factory::Building::Barracks
