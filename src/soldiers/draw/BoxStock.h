#pragma once

#include <functional>
#include <string>

#include "core/types/AssetType.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Store::Draw {

struct DrawRewardCostInfo;

// The owned boxes and box fragments of one kind, with the buttons that open, buy and combine them. Every
// change is saved at once.
class BoxStock : public Engine::Object {
public:
    // Opens that many boxes, which have been paid for.
    using Open = std::function<void(int boxCount)>;

    BoxStock(AssetType box, std::string boxKey, std::string fragmentKey);

    void Load(const DrawRewardCostInfo& prices);
    void Start(const std::function<bool()>& canOpen, const Open& open);

    void AddBoxes(int change, bool isRefresh);
    void AddFragments(int change);
    // Turns every full hundred of fragments into a box.
    void SynthesisFragment();

    Engine::Ref<Engine::Node> content;
    Engine::Ref<Engine::Label> countText;
    Engine::Ref<Engine::Node> fragmentItem;

private:
    // With owned boxes if they cover the whole batch, and otherwise with diamonds alone.
    void Buy(int count, int price, const Open& open);
    void RefreshBoxCount() const;
    void RefreshBuyButton(const Engine::Node& button, int count, int price) const;
    void RefreshBoxFragmentCount() const;
    // The boxes that a combine would make now.
    int BoxesInFragments() const;

    AssetType box;
    std::string boxKey;
    std::string fragmentKey;
    const DrawRewardCostInfo* costInfo = nullptr;
    int boxes = 0;
    int fragments = 0;
};

}  // namespace Store::Draw
