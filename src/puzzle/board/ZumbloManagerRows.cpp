#include "core/audio/Audio.h"
#include "core/utils/NumberFormat.h"
#include "core/utils/RandomSequence.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Label.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Ghost.h"
#include "puzzle/board/PoolManager.h"
#include "puzzle/board/ZumbloBlock.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/talents/TalentManager.h"
#include "shop/day7/Day7Manager.h"

using namespace Engine;

namespace Zumblo {
namespace {

constexpr std::string_view kSelectSkillCall = "OpenSelectSkill";
constexpr int kWidth = BoardGrid::kWidth;
constexpr int kHeight = BoardGrid::kHeight;

// By the number of rows cleared at once.
constexpr std::array<float, 7> kDelLineExp{0, 1, 3, 5, 6, 6, 6};
constexpr int kMinCombo = 2;
constexpr float kDelLineMul = 0.05f;
constexpr float kMaxComboBonus = 0.5f;

constexpr float kNextPieceSeconds = 0.08f;
constexpr float kPieceAfterClearAllSeconds = 0.5f;
constexpr float kSelectSkillSeconds = 0.8f;
constexpr Wait kBeforeRemoval{0.02f};
constexpr Wait kPerColumn{0.01f};
constexpr Wait kBeforeCollapse{0.1f};

}  // namespace

void ZumbloManager::CheckForLines() {
    const int removal = grid.ClaimFullRows();
    const std::vector<int> rows = grid.RowsOf(removal);
    if (rows.empty()) return InvokeSpawnNewZumblo(kNextPieceSeconds);

    const int delLineCount = static_cast<int>(rows.size());
    StartRoutine(DeleteLines(removal));
    for (const int row : rows) ShowRowEffect(row);
    DeleteLineAddExp(delLineCount);
    Audio::Play(Audio::AudioType::DeleteLine);
    Store::Day7::Day7Manager::AddDay7TaskProgress(Store::Day7::Day7TaskType::RemoveBlocks, "", delLineCount);
}

Routine ZumbloManager::DeleteLines(int removal) {
    co_await kBeforeRemoval;
    for (int column = 0; column < kWidth; ++column) {
        for (const int row : grid.RowsOf(removal)) grid.Take({column, row})->Clear();
        co_await kPerColumn;
    }
    co_await kBeforeCollapse;

    int sunk = static_cast<int>(grid.RowsOf(removal).size());
    grid.Collapse(removal);
    // A piece that was tucked under an overhang sinks with it.
    while (selectedBlock && sunk-- > 0 && !grid.Fits(selectedBlock->Slots())) selectedBlock->Move({0, -1});
    ghost->Reset();
}

void ZumbloManager::DeleteLineAddExp(int delLineCount) {
    comboCount = delLineCount == 1 ? 0 : comboCount + delLineCount;
    if (comboCount > 0) {
        comboText->SetParameter("combo", comboCount);
        comboText->SetParameter("attack", Utils::FormatPercent(DeleteLineAddHealth()));
        comboAnim->SetTrigger("Play");
    }
    // A restored board may hold more full rows than a piece can make.
    const float exp = kDelLineExp[std::min<size_t>(delLineCount, kDelLineExp.size() - 1)];
    if (!GameManager::Instance()->AddExp(exp, true)) return InvokeSpawnNewZumblo(kNextPieceSeconds);
    // The talent picker brings the next piece when it closes.
    InvokeSelectSkill();
}

void ZumbloManager::InvokeSelectSkill() {
    Invoke(kSelectSkillCall, kSelectSkillSeconds, [this] { OpenSelectSkill(); });
}

// The picker opens only while the run is going. A pick that falls due while the run stands still waits: a
// revive brings it, and the result panel or the way home of a run that is over cancels it.
void ZumbloManager::OpenSelectSkill() {
    if (!GameManager::IsRunGoing()) return InvokeSelectSkill();
    Talent::TalentManager::Instance()->OpenSelectTalent(1);
}

void ZumbloManager::CancelSelectSkill() { CancelInvoke(kSelectSkillCall); }

float ZumbloManager::DeleteLineAddHealth() const {
    if (comboCount < kMinCombo) return 0;
    return std::clamp(kDelLineMul * comboCount + TalentValue(Talent::TalentType::MultilineDel), 0.0f,
                      kMaxComboBonus);
}

void ZumbloManager::AddBottomRow() {
    if (grid.IsRemoving() || !GameManager::IsRunGoing()) return;
    grid.Raise();
    // One column is sure to get a cell and one to stay open, so the row is neither empty nor full.
    const std::vector<int> sure = Utils::GetRandomSequence(0, kWidth, 2);
    for (int column = 0; column < kWidth; ++column) {
        const bool isHeads = Random::Range(0, 2) == 1;
        if (column == sure[0] || (isHeads && column != sure[1])) SpawnLooseCell({column, 0}).Flash();
    }
    LiftPiece();
    if (!grid.IsRowEmpty(kHeight - 1)) Overflow();
}

void ZumbloManager::ClearAllZumblo() {
    for (int row = 0; row < kHeight; ++row) {
        if (!grid.IsRowEmpty(row)) ShowRowEffect(row);
    }
    RemoveAllCells();
    InvokeSpawnNewZumblo(kPieceAfterClearAllSeconds);
}

void ZumbloManager::RemoveAllCells() {
    StopRoutines();
    grid.Clear();
    selectedBlock = nullptr;
    if (const auto pool = Pool::PoolManager::Instance()) pool->UnSpawnAllBlocks();
    if (ghost) ghost->Hide();
}

std::vector<TempBlockInfo> ZumbloManager::GetAllBlockPos() const {
    std::vector<TempBlockInfo> cells;
    int settledRow = 0;
    for (int row = 0; row < kHeight; ++row) {
        if (grid.IsClaimed(row)) continue;
        for (int x = 0; x < kWidth; ++x) {
            if (const Block::Block* cell = grid.At({x, row}))
                cells.push_back(
                    {x, settledRow, cell->SoldierCharacter != nullptr, grid.ToWorld({x, settledRow})});
        }
        ++settledRow;
    }
    return cells;
}

void ZumbloManager::SpawnBlock(const TempBlockInfo& blockInfo) {
    const Slot slot{blockInfo.x, blockInfo.y};
    // No run goes on with a cell in the top row.
    if (!grid.IsFree(slot) || slot.y == kHeight - 1) return;
    Block::Block& cell = SpawnLooseCell(slot);
    if (blockInfo.isSoldier) cell.SetSoldier();
    LiftPiece();
}

Block::Block& ZumbloManager::SpawnLooseCell(Slot slot) {
    auto& cell = Pool::PoolManager::Instance()->Spawn(*cellTemplate).Require<Block::Block>();
    grid.Put(slot, cell);
    return cell;
}

void ZumbloManager::ShowRowEffect(int row) const {
    BoardEffects::RowRemoved((grid.ToWorld({0, row}) + grid.ToWorld({kWidth - 1, row})) / 2);
}

}  // namespace Zumblo
