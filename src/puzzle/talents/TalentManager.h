#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/motion/Tween.h"
#include "puzzle/talents/TalentPool.h"
#include "puzzle/talents/TalentTable.h"

namespace Ui {
class Dialog;
}

namespace Zumblo::Talent {

class TalentItem;

// The talents of the run: which are left, which were picked and what those add up to, and the picker that
// offers three of them at each level-up.
class TalentManager : public Singleton<TalentManager> {
public:
    void Bind(Engine::Binder& bind) override;

    // Forgets the last run's picks.
    void GameInit();
    // Takes a recorded pick again, for a continued run. A position outside the pool is passed over.
    void LevelUpByType(int index);

    // Pauses the game for `count` picks, and brings the next piece after the last.
    void OpenSelectTalent(int count);
    bool IsOpen() const;
    // Closes the picker of a run that is over: time stays as it is, and no piece follows.
    void Dismiss();

    // Read by the board, the castle, the soldiers and the enemies.
    TalentTable TalentDictionary;
    // Positions in the pool, in the order they were picked.
    std::vector<int> CurrentSelectTalents;
    bool IsCanSelect = false;

private:
    void OnCreate() override;

    // Counts a pick, short of what the talent does at once.
    const TalentInfo& RecordPick(int index);
    void TakeCard(int card);
    void TakeAll();
    void Reroll();
    void CloseSelectTalent();

    std::vector<int> RandomTalent() const;
    void ShowCards(std::vector<int> talents);
    void BeginDeal();
    void DealFirst(std::vector<int> talents);
    void DealAgain(std::vector<int> talents);
    void FinishDeal();
    void ShowGateButtons(bool isShown);

    Engine::Ref<Ui::Dialog> talentDetail;
    std::vector<Engine::Ref<TalentItem>> talentList;
    Engine::Ref<Engine::Node> getAllBtn;
    Engine::Ref<Engine::Node> resetBtn;
    std::vector<const Engine::Sprite*> talentQualityBg;

    TalentPool talentPool;
    // The position in the pool of each card's talent.
    std::vector<int> offered;
    // The picks left in this opening of the picker.
    int drawBuffCount = 0;
    Engine::Tween deal;
};

}  // namespace Zumblo::Talent
