/*
 * Opens a dialog with the icon and description of the talent it is given, and keeps no reference
 * to that talent afterwards.
 */
#include "soldiers/screens/TalentPopup.h"

#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/catalogue/TalentData.h"
#include "ui/kit/Dialog.h"

namespace Soldier {

void TalentPopup::Bind(Engine::Binder& bind) {
    bind.Field("talentDetail", talentDetail);
    bind.Field("talentIcon", talentIcon);
    bind.Field("talentDescribe", talentDescribe);
}

void TalentPopup::Open(const TalentData& talent) {
    talentDetail->Open();
    talentIcon->sprite = talent.icon;
    // The id ends the term, so "fire" would look up "talent/describe/fire".
    talentDescribe->SetTerm("talent/describe/" + talent.talentId);
}

void TalentPopup::Close() { talentDetail->Close(); }

}  // namespace Soldier
