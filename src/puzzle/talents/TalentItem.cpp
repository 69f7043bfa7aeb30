/*
 * Fills one card of the talent picker. The talent's type picks the text, and CardNumber() works
 * out the number that is put into it, from the talent's value or from what the run has gathered so
 * far. The button is only bound here; its click is handled by TalentManager.
 */
#include "puzzle/talents/TalentItem.h"

#include "core/utils/NumberFormat.h"
#include "engine/scene/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

using namespace Engine;

namespace Zumblo::Talent {
namespace {

// What the cards of these two talents count down from, in pieces and in seconds.
constexpr float kLongPieceGap = 8;
constexpr float kSupportGap = 10;

std::string Whole(float value) { return std::to_string(RoundToInt(value)); }

std::string CardNumber(const TalentInfo& talent, float total) {
    using enum TalentType;
    // Relies on the order of the enum: everything up to ZumbloZ is a kind of piece, whose value is
    // shown as a whole number.
    if (talent.talentType <= ZumbloZ) return Whole(talent.value);
    switch (talent.talentType) {
        case BloodIncreased:
            return Whole(talent.value);
        case ZumbloIByTimes:
            // The total leaves out the talent on offer, so the card shows the gap as it stands
            // before the pick: with 2 gathered so far it reads 6.
            return Whole(kLongPieceGap - total);
        case BattleSupport:
            return Whole(kSupportGap - total);
        case ZumbloClearAll:
        case RecruitMage:
            return {};
        default:
            // The values of all other types are shares and are shown as percentages.
            return Utils::FormatPercent(talent.value);
    }
}

}  // namespace

void TalentItem::Bind(Binder& bind) {
    bind.Field("bg", bg);
    bind.Field("icon", icon);
    bind.Field("contentText", contentText);
    bind.Field("getBtn", getBtn);
}

void TalentItem::UpdateInfo(const TalentInfo& talent, float total, const Sprite* background) {
    contentText->SetTerm("talent/describe/" + EnumName(talent.talentType));
    contentText->SetParameter("0", CardNumber(talent, total));
    bg->sprite = background;
    icon->sprite = talent.icon;
}

}  // namespace Zumblo::Talent
