#pragma once

#include "core/Singleton.h"
#include "engine/motion/Tween.h"
#include "puzzle/board/BoardGrid.h"
#include "puzzle/board/PieceBag.h"
#include "puzzle/level/TempBlockInfo.h"
#include "puzzle/talents/TalentType.h"

namespace Engine {
class Animator;
class Camera;
class Image;
class Label;
struct Sprite;
struct Template;
}  // namespace Engine

namespace Zumblo {

namespace Block {
class Ghost;
class ZumbloBlock;
}  // namespace Block
namespace Soldier {
class SoldierCharacter;
}

// The board, the puzzle half of a run: pieces appear, fall, move and lock, full rows send their soldiers into
// battle and earn experience, and an overflow loses the run. ZumbloManager.cpp has the set-up and the falling
// piece, ZumbloManagerRows.cpp all that changes the locked rows.
class ZumbloManager : public Singleton<ZumbloManager> {
public:
    using SoldierRef = Engine::Ref<Soldier::SoldierCharacter>;

    void Bind(Engine::Binder& bind) override;

    // What the level hands over before a run. `target` stands on the bottom-left slot.
    void SetTemplates(const Engine::Template* cell, std::vector<const Engine::Template*> pieces,
                      Block::Ghost& levelGhost);
    void InitCreatePoint(const Engine::Node& target, const Engine::Node& spawn);
    // Starts a run. The bag and the combo carry over from the last.
    void GameInit();
    // Reads the player's settings.
    void Init();
    // Leaves no cell, soldier or pending call of the last run.
    void Reset();

    // The five moves. Each does nothing without a falling piece, or while the game stands still.
    void MoveLeft() { MoveSideways(-1); }
    void MoveRight() { MoveSideways(1); }
    void TurnRotate();
    void FallDown();
    void InstantFall();

    // For the talents.
    void UpdateFallTime();
    void BeginCounting();
    // The soldiers on the board are discarded; the next piece follows by itself.
    void ClearAllZumblo();

    // Does nothing while a piece is already on its way.
    void InvokeSpawnNewZumblo(float timer);
    // Drops the talent pick that a level-up is about to offer.
    void CancelSelectSkill();
    // Pushes a garbage row in from below, unless rows are being removed.
    void AddBottomRow();
    void Shake(float value);
    // The share that the combo adds to the health of a soldier who joins the battle now.
    float DeleteLineAddHealth() const;

    // The soldiers in battle. A pick is never `character`, and empty when there is no other.
    void SoldierJoinBattle(const SoldierRef& soldier);
    void SoldierQuitBattle(const Soldier::SoldierCharacter* soldier);
    SoldierRef RandomGetSoldier(const Soldier::SoldierCharacter* character = nullptr) const;
    const std::vector<SoldierRef>& SoldierCharacters() const { return soldierCharacters; }

    // The locked cells as they will lie once the rows being removed are gone.
    std::vector<TempBlockInfo> GetAllBlockPos() const;
    // Passes over a cell whose slot is taken or off the board.
    void SpawnBlock(const TempBlockInfo& blockInfo);

    const BoardGrid& Grid() const { return grid; }
    int LeftX() const { return grid.origin.x; }
    // The falling piece, or null.
    Block::ZumbloBlock* SelectedBlock() const { return selectedBlock; }
    // True from a hard drop until shortly after the next piece appears.
    bool IsFallLocked() const { return fallLock; }
    // The piece that the preview shows, by its index in the level's pieces.
    int PreviewPiece() const { return bag.Preview(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FitCamera();
    void ReadKeys();

    bool CanMove() const;
    void MoveSideways(int columns);
    void SpawnNewZumblo();
    void Lock();
    void LiftPiece();
    static void Overflow();
    static float TalentValue(Talent::TalentType type);

    void CheckForLines();
    Engine::Routine DeleteLines(int removal);
    void DeleteLineAddExp(int delLineCount);
    void InvokeSelectSkill();
    void OpenSelectSkill();
    Block::Block& SpawnLooseCell(Slot slot);
    void ShowRowEffect(int row) const;
    void RemoveAllCells();

    float fallTime = 1.5f;
    Engine::Ref<Engine::Image> nextZumbloIcon;
    std::vector<const Engine::Sprite*> zumbloUIList;
    Engine::Ref<Engine::Animator> comboAnim;
    Engine::Ref<Engine::Label> comboText;
    Engine::Ref<Engine::Camera> gameCamera;

    const Engine::Template* cellTemplate = nullptr;
    std::vector<const Engine::Template*> zumbloPrefabs;
    Engine::Ref<Block::Ghost> ghost;
    Slot spawnSlot;

    BoardGrid grid;
    PieceBag bag;
    Engine::Ref<Block::ZumbloBlock> selectedBlock;
    std::vector<SoldierRef> soldierCharacters;
    // Game time gathered towards the next step of gravity, and the period of those steps.
    float previousTime = 0;
    float tempFallTime = 0;
    bool fallLock = false;
    int comboCount = 0;

    bool isClockwise = true;
    bool isCanShake = true;
    Engine::Tween shake;
    Engine::RandomStream shakeRandom;
};

}  // namespace Zumblo
