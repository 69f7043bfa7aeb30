/*
 * Runs the talent picker and keeps the record of what was picked. Opening it draws talents, holds
 * the time and deals the cards; the end of the deal allows a choice. A pick is recorded first and
 * then acted on, and CloseSelectTalent() either deals the next round or closes the dialog, lets
 * time go on and brings the next piece. What is offered and what is recorded are positions in this
 * run's copy of the pool, so they mean something only together with that pool.
 */
#include "puzzle/talents/TalentManager.h"

#include "core/audio/Audio.h"
#include "core/flow/TimeHolds.h"
#include "core/save/LocalData.h"
#include "economy/AdsManager.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/enemies/EnemyManager.h"
#include "puzzle/field/Castle.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/level/LevelManager.h"
#include "puzzle/talents/TalentItem.h"
#include "ui/kit/Dialog.h"
#include "ui/shell/MenuManager.h"
#include "ui/story/NoviceGuide.h"

using namespace Engine;
using Manager::TimeHold;
using Manager::TimeHolds;

namespace Zumblo::Talent {
namespace {

constexpr float kFirstDealDelay = 0.3f;
constexpr float kCardSeconds = 0.5f;
constexpr float kCardStagger = 0.1f;
constexpr float kNextPieceSeconds = 0.8f;

// Serves the talents that have to reach the board, the castle or the enemies at the moment of the
// pick; for the others the record is enough. Expects RecordPick() to have run, so that whoever
// reads TalentDictionary finds the new total.
void ActAtOnce(const TalentInfo& talent) {
    switch (talent.talentType) {
        case TalentType::ZumbloIByTimes:
            return ZumbloManager::Instance()->BeginCounting();
        case TalentType::ZumbloSlowly:
            return ZumbloManager::Instance()->UpdateFallTime();
        case TalentType::ZumbloClearAll:
            return ZumbloManager::Instance()->ClearAllZumblo();
        case TalentType::BloodIncreased:
            // Hands over the value of this one pick, because RecordPick() keeps this type out of
            // the totals.
            return Castle::Instance()->UpdateMaxHealth(RoundToInt(talent.value));
        case TalentType::BattleSupport:
            return Castle::Instance()->BeginSupport();
        case TalentType::EnemySlowly:
            return Enemy::EnemyManager::Instance()->UpdateSpeedMul();
        default:
            return;
    }
}

// OutBack carries the card a little past its full size before it settles.
Tween Grow(Node& card) { return Tweens::Scale(card, 1, kCardSeconds).Ease(Ease::OutBack); }

void BringNextPiece() { ZumbloManager::Instance()->InvokeSpawnNewZumblo(kNextPieceSeconds); }

}  // namespace

void TalentManager::Bind(Binder& bind) {
    bind.Field("talentDetail", talentDetail);
    bind.Field("talentList", talentList);
    bind.Field("getAllBtn", getAllBtn);
    bind.Field("resetBtn", resetBtn);
    bind.Field("talentQualityBg", talentQualityBg);
    bind.Action("TakeAll", &TalentManager::TakeAll);
    bind.Action("Reroll", &TalentManager::Reroll);
}

void TalentManager::OnCreate() {
    Singleton::OnCreate();
    // Each handler keeps its own copy of the card's position, as the loop variable is long gone
    // when a click comes.
    for (int card = 0; card < std::ssize(talentList); ++card)
        talentList[card]->getBtn->onClick.Add(*this, [this, card] { TakeCard(card); });
}

void TalentManager::GameInit() {
    // A fresh copy also brings back the pick counts that RecordPick() has lowered.
    talentPool = TalentPool::Shipped();
    TalentDictionary = {};
    CurrentSelectTalents.clear();
}

void TalentManager::LevelUpByType(int index) {
    if (index < 0 || index >= std::ssize(talentPool.talentList)) return;
    // This appends to CurrentSelectTalents, so whoever replays the recorded picks has to go
    // through a copy of that list.
    const TalentInfo& talent = RecordPick(index);
    // The saved board is the one after the clear.
    if (talent.talentType != TalentType::ZumbloClearAll) ActAtOnce(talent);
}

// The reference points into talentPool and holds until GameInit() replaces the pool.
const TalentInfo& TalentManager::RecordPick(int index) {
    TalentInfo& talent = talentPool.talentList.at(index);
    --talent.maxLevel;
    CurrentSelectTalents.push_back(index);
    if (talent.talentType != TalentType::BloodIncreased) TalentDictionary[talent.talentType] += talent.value;
    return talent;
}

bool TalentManager::IsOpen() const { return talentDetail->IsOpen(); }

void TalentManager::OpenSelectTalent(int count) {
    if (IsOpen()) return;
    std::vector<int> talents = RandomTalent();
    // With nothing left to offer, the game goes on without a pause.
    if (talents.empty()) return BringNextPiece();
    talentDetail->Open();
    drawBuffCount = count;
    TimeHolds::Hold(TimeHold::TalentPicker);
    DealFirst(std::move(talents));
}

void TalentManager::TakeCard(int card) {
    // FinishDeal() turns this on and CloseSelectTalent() turns it off, so a second click in the
    // same round takes nothing.
    if (!IsCanSelect) return;
    ActAtOnce(RecordPick(offered.at(card)));
    CloseSelectTalent();
}

void TalentManager::TakeAll() {
    Ads::AdsManager::Instance()->ShowRewardedAd([this] {
        // Takes the whole round but uses up only one of the picks left, since the picker is closed
        // once for all of them.
        for (const int index : offered) ActAtOnce(RecordPick(index));
        CloseSelectTalent();
    });
}

void TalentManager::Reroll() {
    Ads::AdsManager::Instance()->ShowRewardedAd([this] {
        Ui::MenuManager::Instance()->OpenProhibitTip(ProhibitTipType::ResetTalent);
        // Leaves drawBuffCount alone: new cards do not cost a pick.
        DealAgain(RandomTalent());
    });
}

void TalentManager::CloseSelectTalent() {
    IsCanSelect = false;
    // With a count of 2, the first pick leaves 1 and deals again, and the second leaves 0 and
    // closes. An empty draw closes the picker early, whatever is left.
    if (--drawBuffCount > 0) {
        if (std::vector<int> talents = RandomTalent(); !talents.empty()) {
            Ui::MenuManager::Instance()->OpenProhibitTip(ProhibitTipType::SelectNextTalent);
            return DealAgain(std::move(talents));
        }
    }
    deal.Kill();
    talentDetail->Close([] {
        // Waits until the dialog has closed, so that time does not run on behind it.
        TimeHolds::Release(TimeHold::TalentPicker);
        // A run that has ended meanwhile brings no piece.
        if (GameManager::IsRunGoing()) BringNextPiece();
    });
}

void TalentManager::Dismiss() {
    TimeHolds::Release(TimeHold::TalentPicker);
    IsCanSelect = false;
    // A deal still under way would end in FinishDeal(), which allows a choice again.
    deal.Kill();
    talentDetail->Close();
}

std::vector<int> TalentManager::RandomTalent() const {
    // The share is worked out in floating point, as whole numbers would give 0 for wave 6 of 10
    // instead of 0.6.
    const Level::LevelManager& level = *Level::LevelManager::Instance();
    return talentPool.RandomTalent(static_cast<int>(talentList.size()),
                                   static_cast<float>(level.NowWave) / static_cast<float>(level.MaxWave));
}

void TalentManager::ShowCards(std::vector<int> talents) {
    // There is at most one talent per card, because RandomTalent() asks for as many as there are
    // cards.
    offered = std::move(talents);
    for (size_t card = 0; card < offered.size(); ++card) {
        const TalentInfo& talent = talentPool.talentList[offered[card]];
        // The total is that of the earlier picks. The quality serves as an index, so the
        // backgrounds have to be in the order of the enum.
        talentList[card]->UpdateInfo(talent, TalentDictionary[talent.talentType],
                                     talentQualityBg.at(static_cast<size_t>(talent.quality)));
    }
}

void TalentManager::BeginDeal() {
    Audio::Play(Audio::AudioType::Talent);
    // Hidden until the deal is over, so that neither button can be pressed while the cards change.
    ShowGateButtons(false);
    deal.Kill();
    // Runs on real time, since the picker holds the game's own time.
    deal = Tweens::Sequence(*this).RealTime().OnComplete([this] { FinishDeal(); });
}

void TalentManager::DealFirst(std::vector<int> talents) {
    BeginDeal();
    ShowCards(std::move(talents));
    for (int i = 0; i < std::ssize(talentList); ++i) {
        Node& card = talentList[i]->GetNode();
        card.SetScale(0);
        // With three cards they start at 0.3, 0.4 and 0.5 seconds, and the last is full-sized at
        // 1.0.
        deal.Insert(kFirstDealDelay + i * kCardStagger, Grow(card));
    }
}

void TalentManager::DealAgain(std::vector<int> talents) {
    BeginDeal();
    const int count = static_cast<int>(talentList.size());
    for (int i = 0; i < count; ++i) {
        Node& card = talentList[i]->GetNode();
        deal.Insert(i * kCardStagger, Tweens::Scale(card, 0, kCardSeconds))
            .Insert((i + count) * kCardStagger, Grow(card));
    }
    // With three cards the new talents are put on at 0.2 seconds, before the first card starts to
    // grow at 0.3. Until then the old ones stay in offered, and the lambda owns the new ones.
    deal.InsertCallback((count - 1) * kCardStagger,
                        [this, talents = std::move(talents)] { ShowCards(talents); });
}

void TalentManager::FinishDeal() {
    IsCanSelect = true;
    const bool isTutorial = !GameData::LocalData::IsCompletedGuide();
    ShowGateButtons(!isTutorial);
    // The guide may be absent, in which case the tutorial's cards are simply left open to choose
    // from.
    if (const auto guide = Guide::NoviceGuide::Instance(); guide && isTutorial) guide->ShowGuide("Talent");
}

void TalentManager::ShowGateButtons(bool isShown) {
    getAllBtn->SetActive(isShown);
    resetBtn->SetActive(isShown);
}

}  // namespace Zumblo::Talent
