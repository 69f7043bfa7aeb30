/*
 * Writes an upgrade's level, price and button state into the widgets the row refers to, and puts a
 * purchase through the AssetManager. ShowStage settles the bounds of a stage and hands them to
 * ShowLevel, which draws the bar. The row itself keeps no level or amount between calls.
 */
#include "base/buildings/UpgradeRow.h"

#include "core/amount/CoinUnit.h"
#include "core/audio/Audio.h"
#include "core/utils/ButtonExtension.h"
#include "economy/AssetManager.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "soldiers/BaseUtils.h"

using namespace Engine;

namespace Factory::Building {
namespace {

constexpr float kBarSeconds = 0.1f;

}  // namespace

void UpgradeRow::ShowLevel(int level, int from, int to) const {
    for (const auto& [label, shown] :
         {std::pair{"Progress/CurrentLevel", level}, std::pair{"Progress/MaxLevel", to}}) {
        item->At<Label>(label).SetTerm("factory/Level");
        item->At<Label>(label).SetParameter("value", shown);
    }
    Slider& bar = item->At<Slider>("Progress");
    // A level at or past `to` gives 1 without dividing. Level 15 between 10 and 20 gives 5 / 10 =
    // 0.5, which integer division would turn into 0.
    const float share = level >= to ? 1 : static_cast<float>(level - from) / static_cast<float>(to - from);
    // An older tween on the bar would pull against the new one, which starts from the value the
    // bar has now.
    Tweens::Kill(bar);
    Tweens::Value(
        bar, [&bar] { return bar.Value(); }, [&bar](float value) { bar.SetValue(value); }, share,
        kBarSeconds);
}

void UpgradeRow::ShowStage(int level, std::span<const int> group) const {
    // The group must not be empty. At or past its last entry the bar spans 0 to that entry and is
    // full.
    int to = group.back();
    int from = 0;
    if (level < to) BaseUtils::GetCurrentGroupMaxLevel(group, level, to, from);
    ShowLevel(level, from, to);
}

void UpgradeRow::ShowPrice(const BigDecimal& amount) const { price->SetText(Utils::CoinUnit(amount, false)); }

void UpgradeRow::ShowWholePrice(const BigDecimal& amount) const {
    const std::string& text = amount.ToString();
    // Cuts at the decimal point, so "12.75" becomes "12". Without a point find gives npos, and
    // substr keeps the whole text.
    ShowPrice(text.substr(0, text.find('.')));
}

void UpgradeRow::ShowMaxed(bool isMaxed) const {
    button->GetNode().SetActive(!isMaxed);
    item->At("MaxTip").SetActive(isMaxed);
}

void UpgradeRow::RefreshButton(const BigDecimal& amount) const {
    button->GetNode().Require<Image>().sprite = Asset::AssetManager::Instance()->FindUpgradeButtonBg(amount);
}

void BuyUpgrade(const BigDecimal& price, const Callback& upgrade) {
    // Sound and upgrade share the callback, so neither runs unless the payment calls it.
    Asset::AssetManager::Instance()->AssetConsumptionMoney(price, [&] {
        Audio::Play(Audio::AudioType::Upgrade);
        upgrade();
    });
}

}  // namespace Factory::Building
