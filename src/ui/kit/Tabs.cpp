/*
 * Hooks the leading toggles of a tab bar to one handler, which each listener holds as its own copy
 * because it outlives the call that adds it.
 */
#include "ui/kit/Tabs.h"

#include "core/audio/Audio.h"
#include "engine/widgets/Toggle.h"

using namespace Engine;

void Ui::WireTabs(const Object& owner, const Node& tabs, int count, const std::function<void(int)>& select) {
    for (int index = 0; index < count; ++index) {
        tabs.Child(index).Require<Toggle>().onValueChanged.Add(owner, [index, select](bool isOn) {
            Audio::Play(Audio::AudioType::Click);
            if (isOn) select(index);
        });
    }
}
