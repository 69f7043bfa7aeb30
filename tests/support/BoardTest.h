#pragma once

#include "puzzle/board/ZumbloBlock.h"
#include "puzzle/board/ZumbloManager.h"
#include "support/BattleTest.h"

// A run without enemies whose board is empty, with the long piece lying in columns 3 to 6 of row 18.
class BoardTest : public BattleTest {
protected:
    using Slot = Zumblo::Slot;

    void StartBoard(GameData::MapItem map = GameData::MapItem::Map1) {
        StartQuietRun(map);
        Board().SetEnabled(true);
        Board().GameInit();
    }
    // Puts loose cells on the board: the top row first, `#` for a cell and `S` for one with a soldier.
    static void Fill(const std::vector<std::string>& rows) {
        for (int y = static_cast<int>(rows.size()); const std::string& row : rows) {
            --y;
            for (int x = 0; x < static_cast<int>(row.size()); ++x) {
                if (row[x] != '.') Board().SpawnBlock({.x = x, .y = y, .isSoldier = row[x] == 'S'});
            }
        }
    }

    static Zumblo::ZumbloManager& Board() { return *Zumblo::ZumbloManager::Instance(); }
    // The lowest of the falling piece's leftmost cells.
    static Slot Corner() { return std::ranges::min(Board().SelectedBlock()->Slots()); }
    static int LockedCount() { return static_cast<int>(Board().GetAllBlockPos().size()); }
};
