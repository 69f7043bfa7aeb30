#pragma once

#include "puzzle/field/PathWay.h"
#include "puzzle/units/AttackDamageInfo.h"

namespace Engine {
class Label;
}

namespace Zumblo::Soldier {

// A fighter of a run: a soldier, an enemy or the boss. It has a health, which is also what it strikes with,
// and a path to walk. A dead unit takes no more hits or heals.
class CharaAttr : public Engine::Component {
public:
    // A hit with an element, which may set off a reaction.
    virtual void AddElement(const AttackDamageInfo& damageInfo);
    virtual void Recover(int health);
    virtual void Attack() {}
    // The moment at which the attack's animation hits, and its end.
    virtual void AttackEvent() {}
    virtual void AttackDone() {}
    virtual void Hurt(int damage);
    virtual void Dead();
    // These three last for real seconds.
    virtual void SlowDown(float value, float time);
    virtual void Freeze(float /*time*/) {}
    virtual void Confinement(float time);
    // Takes the unit out of play. A second call does nothing.
    virtual void ResetModel() {}

    // Pushes the unit one step back along its path.
    void GoBackwards();
    // Alive, and not taken out of play.
    bool IsInPlay() const { return !IsDead && !isReset; }

    int NowHealth = 0;
    int MaxHealth = 0;
    bool IsDead = false;
    bool IsWalk = false;
    // World units a second.
    float speed = 2;
    float slowDownValue = 1;

protected:
    void OnLoaded() override;
    void OnEnable() override;

    virtual void ShowHealth();
    // What every removal does: the model goes back to its pool, the unit to its own, and all that was
    // scheduled for it is dropped.
    void LeavePlay();

    // Whether the unit is on its way to a point, in a run that is going.
    bool CanWalk() const;
    // Walks for a frame, and answers whether the unit has reached its way point.
    bool StepTowardsWayPoint(float stepSpeed);
    bool HasWayPoint() const { return index < static_cast<int>(positions.size()); }
    // Turns a model of that size to the way point, if there is one.
    void FaceWayPoint(float size);

    Engine::Ref<Engine::Node> model;
    Engine::Ref<Engine::Label> healthText;
    Engine::Ref<Engine::Collider> col;
    bool isMoving = false;
    bool isReset = false;
    WayPoints positions;
    // Of the point that the unit walks to. It outlasts a removal, for the skills that fire right after one.
    int index = 0;

private:
    void HideSlowDownEffect();

    Engine::Ref<Engine::Node> slowDownEffect;
};

}  // namespace Zumblo::Soldier
