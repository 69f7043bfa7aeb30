#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine
namespace Ui {
class Dialog;
}

namespace Soldier {

struct TalentData;

// Tells what one talent of the base's element machines does.
class TalentPopup {
public:
    void Bind(Engine::Binder& bind);
    void Open(const TalentData& talent);
    void Close();

private:
    Engine::Ref<Ui::Dialog> talentDetail;
    Engine::Ref<Engine::Image> talentIcon;
    Engine::Ref<Engine::Label> talentDescribe;
};

}  // namespace Soldier
