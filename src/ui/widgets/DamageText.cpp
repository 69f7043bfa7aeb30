/*
 * Writes the same text to each label in the bound list, so that they change together.
 */
#include "ui/widgets/DamageText.h"

#include "engine/scene/Binder.h"
#include "engine/widgets/Label.h"

namespace Ui {

void DamageText::Bind(Engine::Binder& bind) { bind.Field("damageTextList", damageTextList); }

void DamageText::ChangeDamageText(const std::string& text) {
    for (const auto& label : damageTextList) label->SetText(text);
}

}  // namespace Ui
