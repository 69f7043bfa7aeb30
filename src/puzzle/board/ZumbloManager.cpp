/*
 * Sets up a run and drives the falling piece. The level first hands over the templates and the
 * spawn place; GameInit then clears the board, prepares the bag and the fall time, and spawns the
 * first piece. After that each update fits the camera and, unless the fall is locked, applies
 * gravity before it reads the keys. A new piece that doesn't fit at the spawn slot ends the run.
 */
#include "puzzle/board/ZumbloManager.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "puzzle/board/Ghost.h"
#include "puzzle/board/PoolManager.h"
#include "puzzle/board/ZumbloBlock.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/map/MapManager.h"
#include "puzzle/talents/TalentManager.h"
#include "ui/settings/SettingManager.h"

using namespace Engine;
using Zumblo::Talent::TalentType;

namespace Zumblo {
namespace {

constexpr std::string_view kSpawnCall = "SpawnNewZumblo";
constexpr std::string_view kUnlockCall = "UnlockBlock";

// Half the width of the board with its roads.
constexpr float kHalfViewWidth = 8.45f;
constexpr float kFallTimePerMap = 0.05f;
constexpr float kMinFallTime = 0.5f;
constexpr float kUnlockSeconds = 0.2f;
constexpr int kLongPieceInterval = 8;
constexpr float kShakeSeconds = 0.2f;

}  // namespace

void ZumbloManager::Bind(Binder& bind) {
    bind.Field("fallTime", fallTime);
    bind.Field("nextZumbloIcon", nextZumbloIcon);
    bind.Field("zumbloUIList", zumbloUIList);
    bind.Field("comboAnim", comboAnim);
    bind.Field("comboText", comboText);
    bind.Field("gameCamera", gameCamera);
}

void ZumbloManager::OnCreate() {
    Singleton::OnCreate();
    bag = PieceBag(Random::Stream().Next());
}

void ZumbloManager::SetTemplates(const Template* cell, std::vector<const Template*> pieces,
                                 Block::Ghost& levelGhost) {
    cellTemplate = cell;
    zumbloPrefabs = std::move(pieces);
    ghost = levelGhost;
}

void ZumbloManager::InitCreatePoint(const Node& target, const Node& spawn) {
    grid.origin = Slot::Nearest(target.Position());
    // Needs the grid's origin from the line above: a target at (-4, -9) and a spawn node at (1, 9)
    // give slot (5, 18).
    spawnSlot = Slot::Nearest(spawn.Position()) - grid.origin;
}

void ZumbloManager::GameInit() {
    // Comes before the first spawn, since the bag reads `isClassic` when a draw has to refill it.
    Init();
    Reset();
    bag.BeginRun();
    UpdateFallTime();
    SpawnNewZumblo();
    Setting::SettingManager::Instance()->ShowVirtualKeyboard();
}

void ZumbloManager::Init() {
    const Setting::SettingsData& settings = Setting::CurrentSettings();
    isClockwise = settings.clockwise;
    isCanShake = settings.shake;
    bag.isClassic = settings.gameMode == Setting::SettingGameMode::Classic;
}

void ZumbloManager::Reset() {
    // A spawn still pending from the last run would otherwise bring a piece into the new one. The
    // cancelled unlock is replaced by the one that the next spawn schedules.
    CancelInvoke(kSpawnCall);
    CancelInvoke(kUnlockCall);
    CancelSelectSkill();
    RemoveAllCells();
    soldierCharacters.clear();
    nextZumbloIcon->sprite = nullptr;
}

float ZumbloManager::TalentValue(TalentType type) {
    return Talent::TalentManager::Instance()->TalentDictionary[type];
}

void ZumbloManager::UpdateFallTime() {
    const int map = static_cast<int>(Map::MapManager::Instance()->SelectedMap());
    // With a fall time of 1.5, map value 4 and a talent of 0.2, this is 1.3 + 0.3 = 1.6 seconds.
    // The minimum applies before the talent's share is added.
    tempFallTime = std::max(fallTime - kFallTimePerMap * map, kMinFallTime) +
                   fallTime * TalentValue(TalentType::ZumbloSlowly);
}

void ZumbloManager::BeginCounting() {
    // A talent value of 3 makes every fifth piece the long one; the bag raises an interval below 1
    // to 1.
    bag.BeginCounting(kLongPieceInterval - RoundToInt(TalentValue(TalentType::ZumbloIByTimes)));
}

void ZumbloManager::OnUpdate() {
    FitCamera();
    if (!CanMove() || fallLock) return;
    previousTime += Time::Delta();
    if (previousTime >= tempFallTime) {
        FallDown();
        // Any surplus time is dropped, so a slow frame causes one step of gravity and not several.
        previousTime = 0;
    }
    ReadKeys();
}

// Every frame, because a window can change its shape in the middle of a run.
void ZumbloManager::FitCamera() {
    const auto level = Level::LevelManager::Instance();
    if (!level) return;
    const Vec2 screen = Screen::Size();
    // Half the height that shows the full width: a 1080 by 1920 screen needs 8.45 * 1920 / 1080,
    // about 15. On wide screens the level's minimum takes over.
    gameCamera->orthographicSize = std::max(kHalfViewWidth * screen.y / screen.x, level->CameraMinSize);
}

void ZumbloManager::InvokeSpawnNewZumblo(float timer) {
    Invoke(kSpawnCall, timer, [this] { SpawnNewZumblo(); });
}

void ZumbloManager::SpawnNewZumblo() {
    if (!GameManager::IsRunGoing() || selectedBlock) return;
    const Template& source = *zumbloPrefabs.at(bag.Take());
    // Must follow Take, which decides what Preview answers.
    nextZumbloIcon->sprite = zumbloUIList.at(bag.Preview());
    nextZumbloIcon->SetNativeSize();
    Invoke(kUnlockCall, kUnlockSeconds, [this] { fallLock = false; });

    auto& piece = Pool::PoolManager::Instance()->Spawn(source).Require<Block::ZumbloBlock>();
    selectedBlock = piece;
    piece.Appear(grid, spawnSlot);
    // The piece's type doubles as the talent's type. A talent of 0 gives one soldier and 2 gives
    // three, up to the number of cells.
    piece.SetSoldiers(RoundToInt(TalentValue(static_cast<TalentType>(piece.zumbloType)) + 1));
    // By now the piece is selected and visible, so on an overflow it stays in view over the cells
    // that block it.
    if (!grid.Fits(piece.Slots())) return Overflow();
    ghost->Reset();
}

void ZumbloManager::Overflow() { GameManager::Instance()->GameOver(false, FailType::Full); }

void ZumbloManager::Shake(float value) {
    if (!isCanShake || shake) return;
    // Evenly over the unit circle's area.
    const float radius = std::sqrt(shakeRandom.Range(0.0f, 1.0f));
    // The square root keeps the centre from being favoured: a draw of 0.25 gives radius 0.5, and
    // that inner circle holds a quarter of the area.
    const Vec2 strength = Vec2{radius * value, 0}.Rotated(shakeRandom.Range(0.0f, 360.0f));
    shake = Tweens::Shake(gameCamera->GetNode(), strength, kShakeSeconds).RealTime();
}

void ZumbloManager::SoldierJoinBattle(const SoldierRef& soldier) {
    // Joining twice must not list a soldier twice, or RandomGetSoldier would pick it more often.
    if (std::ranges::count(soldierCharacters, soldier.Get(), &SoldierRef::Get) == 0)
        soldierCharacters.push_back(soldier);
}

void ZumbloManager::SoldierQuitBattle(const Soldier::SoldierCharacter* soldier) {
    std::erase_if(soldierCharacters, [=](const SoldierRef& member) { return member == soldier; });
}

ZumbloManager::SoldierRef ZumbloManager::RandomGetSoldier(const Soldier::SoldierCharacter* character) const {
    // Works on a copy, so leaving `character` out of the pick doesn't take it out of the battle.
    std::vector<SoldierRef> others = soldierCharacters;
    std::erase_if(others, [=](const SoldierRef& member) { return member == character; });
    return others.empty() ? nullptr : Random::Pick(others);
}

}  // namespace Zumblo
