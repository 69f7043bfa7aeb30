#pragma once

#include <span>

#include "core/amount/BigDecimal.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

class ButtonExtension;

namespace Engine {
class Label;
class Node;
}  // namespace Engine

namespace Factory::Building {

// One upgrade on a building's panel: a bar of its level, and a button with the price of the next.
struct UpgradeRow {
    // The bar runs from level `from` to level `to`, and stays full beyond.
    void ShowLevel(int level, int from, int to) const;
    // The same for the stage of `group` that the level is in.
    void ShowStage(int level, std::span<const int> group) const;
    void ShowPrice(const BigDecimal& amount) const;
    void ShowWholePrice(const BigDecimal& amount) const;
    void ShowMaxed(bool isMaxed) const;
    void RefreshButton(const BigDecimal& amount) const;

    // Holds "Progress" and "MaxTip".
    Engine::Ref<Engine::Node> item;
    Engine::Ref<Engine::Label> price;
    Engine::Ref<ButtonExtension> button;
};

// Runs `upgrade`, to its sound, if the player can pay.
void BuyUpgrade(const BigDecimal& price, const Engine::Callback& upgrade);

}  // namespace Factory::Building
