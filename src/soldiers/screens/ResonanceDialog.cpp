/*
 * Shows which elements resonate in a team. Open dims the badges and fills a row per element at
 * once, and LightUp, run as the dialog's callback, tints the badges of the elements present one
 * after another. The callback holds the team by reference, so the team has to outlive the opening.
 */
#include "soldiers/screens/ResonanceDialog.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "soldiers/collection/TeamPresets.h"
#include "ui/kit/Dialog.h"

using namespace Engine;

namespace Soldier {

namespace {

constexpr Color kUnlit{0.5f, 0.5f, 0.5f};
constexpr int kMembersToResonate = 2;
constexpr float kIdleDelay = 0.1f;
constexpr float kLightSeconds = 0.2f;

}  // namespace

void ResonanceDialog::Bind(Binder& bind) {
    bind.Field("resonanceDetail", resonanceDetail);
    bind.Field("resonanceList", resonanceList);
    bind.Field("resonanceArray", resonanceArray);
    bind.Field("resonanceBg", resonanceBg);
}

bool ResonanceDialog::IsOpen() const { return resonanceDetail->IsOpen(); }

void ResonanceDialog::Open(const TeamPresets& team) {
    resonanceDetail->Open([this, &team] { LightUp(team); });
    auto& animator = resonanceArray->Require<Animator>();
    animator.AfterReal(kIdleDelay, [&animator] { animator.SetTrigger("Idle"); });
    for (Node* badge : resonanceArray->Children()) {
        // A tint left from the last opening would light a badge for the team of that time.
        Tweens::Kill(*badge);
        badge->Require<Image>().color = kUnlit;
    }
    for (const ElementalForce element : EnumValues<ElementalForce>()) {
        if (element != ElementalForce::Normal) ShowRow(element, team.CountOf(element));
    }
}

void ResonanceDialog::Close() { resonanceDetail->Close(); }

void ResonanceDialog::ShowRow(ElementalForce element, int members) {
    Node& row = resonanceList->At(EnumName(element));
    // Marks are lit from the first on: with 2 members, those at index 0 and 1.
    for (Node* mark : row.At("Element").Children())
        mark->Require<Image>().color = mark->SiblingIndex() < members ? kWhite : kUnlit;

    const bool isActive = members >= kMembersToResonate;
    row.Require<Image>().sprite = resonanceBg.at(isActive ? 1 : 0);
    row.At("Active").SetActive(isActive);
    row.At<Label>("State").SetTerm(isActive ? "state/Active" : "state/Inactive");
    // Active rows are put on top in turn, so of two the one handled later ends up first.
    if (isActive) row.SetSiblingIndex(0);
}

void ResonanceDialog::LightUp(const TeamPresets& team) {
    resonanceArray->Require<Animator>().SetTrigger("Run");
    for (int i = 0; i < resonanceArray->ChildCount(); ++i) {
        // Badges are matched to elements by index, so the children have to follow the values of
        // ElementalForce. One member lights a badge, though a row needs two to be active.
        if (team.CountOf(static_cast<ElementalForce>(i)) == 0) continue;
        // The delay grows by 0.2 seconds per index: badge 3 starts at 0.6 and is fully lit at 0.8.
        // Elements that are absent leave a gap in the sequence.
        Tweens::Tint(resonanceArray->Child(i).Require<Image>(), kWhite, kLightSeconds)
            .Delay(kLightSeconds * static_cast<float>(i))
            .RealTime();
    }
}

}  // namespace Soldier
