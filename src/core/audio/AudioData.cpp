/*
 * Describes the fields of the sound table to a record, with the checks that each entry must pass,
 * and looks an entry up by its kind.
 */
#include "core/audio/AudioData.h"

#include <algorithm>

#include "engine/base/ContentError.h"
#include "engine/platform/AudioClip.h"
#include "engine/records/Record.h"

namespace Audio {

void AudioItemData::Fields(Engine::Record& record) {
    record.Field("audioType", audioType);
    record.Field("audio", audio);
    record.Field("volume", volume);
    record.Require(audio != nullptr, "an entry names its clip");
    record.Require(volume >= 0 && volume <= 1, "volumes run from 0 to 1");
}

void AudioData::Fields(Engine::Record& record) { record.Field("data", data); }

const AudioItemData& AudioData::Find(AudioType type) const {
    // Searches from the front by audioType, so with two entries of one kind the later one is never
    // reached.
    const auto entry = std::ranges::find(data, type, &AudioItemData::audioType);
    if (entry == data.end()) throw Engine::ContentError("no sound of the kind " + Engine::EnumName(type));
    return *entry;
}

}  // namespace Audio
