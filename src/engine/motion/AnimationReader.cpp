/*
 * Builds an AnimationSet from an XML file of clips, tracks, events and transitions.
 * `ReadAnimations` hands the file to a fresh `Reader`, which reads the file's own clips, then
 * those of an included file, and last the transitions, as these hold pointers to clips. Tracks
 * refer to slots and conditions to parameters by index, and a name gets its index when it is first
 * met.
 */
#include "engine/motion/AnimationReader.h"

#include <fmt/core.h>

#include <cctype>
#include <map>

#include "engine/base/Parse.h"
#include "engine/platform/Content.h"

namespace Engine {
namespace {

// One channel that an attribute of <Track> moves, and how it reads a value.
struct ChannelForm {
    Channel channel;
    float (*read)(std::string_view text) = Parse<float>;
};

// Parses the whole colour for one part of it, so that each channel of a tint has a plain function
// to point to.
template <float Color::*Part>
float ColorPart(std::string_view text) {
    return Parse<Color>(text).*Part;
}

// Lets "stretch" keep the area: 1.25 gives a scale of 1.25 in y and 1 / 1.25 = 0.8 in x. Zero is
// refused before it could be divided by.
float Reciprocal(std::string_view text) {
    const float value = Parse<float>(text);
    if (value <= 0) RejectValue(text, "above 0");
    return 1 / value;
}

// One attribute can move several channels. Each becomes a track of its own, made from the same
// text by its own `read`.
const std::map<std::string_view, std::vector<ChannelForm>> kChannelForms{
    {"x", {{Channel::X}}},
    {"y", {{Channel::Y}}},
    {"rotation", {{Channel::Rotation}}},
    {"scale", {{Channel::ScaleX}, {Channel::ScaleY}}},
    {"scaleX", {{Channel::ScaleX}}},
    {"scaleY", {{Channel::ScaleY}}},
    {"stretch", {{Channel::ScaleX, Reciprocal}, {Channel::ScaleY}}},
    {"alpha", {{Channel::Alpha}}},
    {"tint",
     {{Channel::Red, ColorPart<&Color::r>},
      {Channel::Green, ColorPart<&Color::g>},
      {Channel::Blue, ColorPart<&Color::b>}}},
    {"active", {{Channel::Active}}},
};

// The fallback is for an absent attribute only; one that is present but unreadable throws.
template <class T>
T Read(pugi::xml_node element, const char* name, T fallback) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return attribute ? Parse<T>(attribute.value()) : fallback;
}

// Empty when the attribute is absent. The view points into the document and must not outlive it.
std::string_view Text(pugi::xml_node element, const char* name) { return element.attribute(name).value(); }

// Checks the element's name, and that it has no attributes but those listed.
void Expect(pugi::xml_node element, std::string_view kind, std::string_view attributes) {
    if (element.name() != kind) RejectValue(element.name(), "an element that belongs here");
    const auto known = Split(attributes, ' ');
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // Channel names are looked up in the table, so a new one needs no change here.
        if (std::ranges::count(known, name) == 0 && !(kind == "Track" && kChannelForms.contains(name)))
            throw ContentError(fmt::format("{} has no attribute \"{}\"", kind, name));
    }
}

// "0 8 0" spreads its values over the clip; "0=0 OutBack 0.2=8" gives times, and the ease into one key.
std::vector<Track::Key> ReadKeys(std::string_view text, const ChannelForm& form, float length,
                                 Ease usualEase) {
    std::vector<Track::Key> keys;
    // One equals sign anywhere makes the whole text timed, and then every key needs a time.
    const bool isTimed = text.find('=') != text.npos;
    Ease ease = usualEase;
    for (std::string_view word : Split(text, ' ')) {
        if (std::isalpha(static_cast<unsigned char>(word[0]))) {
            ease = Parse<Ease>(word);
            continue;
        }
        float time = 0;
        if (isTimed) {
            const size_t sign = word.find('=');
            if (sign == word.npos) RejectValue(word, "like time=value");
            time = Parse<float>(word.substr(0, sign));
            if (time < (keys.empty() ? 0 : keys.back().time) || time > length)
                RejectValue(word, "in the order of time and within the clip");
            word.remove_prefix(sign + 1);
        }
        // The exchange makes an ease count for one key only. In "0=0 OutBack 0.2=8" the key at 0.2
        // gets OutBack, and a further key would have the usual ease again.
        keys.push_back({time, form.read(word), std::exchange(ease, usualEase)});
    }
    if (keys.empty()) RejectValue(text, "a row of keys");
    // Spreads untimed keys evenly: three keys in a clip of length 1 get 0, 0.5 and 1. A single key
    // stays at 0 and doesn't reach the division, which would be by zero.
    for (size_t i = 1; !isTimed && i < keys.size(); ++i) keys[i].time = length * i / (keys.size() - 1);
    return keys;
}

class Reader {
public:
    AnimationSet ReadAll(const XmlFile& file) {
        ReadClips(file);
        file.At(file.Root(), [&] {
            if (const std::string_view base = Text(file.Root(), "include"); !base.empty())
                ReadClips(OpenAnimations(base));
            if (set.clips.empty()) throw ContentError("no clips");
        });
        // Only now do the clips stay where they are.
        for (const pugi::xml_node element : file.Root().children("Transition"))
            file.At(element, [&] { ReadTransition(element); });
        for (const pugi::xml_node element : file.Root().children("Clip"))
            file.At(element, [&] { ReadShorthands(element); });
        // Moved, because the transitions point at clips in this set. In a copy they would still
        // point into the reader, which ends with the call.
        return std::move(set);
    }

private:
    void ReadClips(const XmlFile& file) {
        // The file itself is read first, so clips that are there already mark this one as the
        // base.
        const bool isIncluded = !set.clips.empty();
        file.At(file.Root(),
                [&] { Expect(file.Root(), "Animations", isIncluded ? "root" : "root include"); });
        for (const pugi::xml_node element : file.Root()) {
            // Left for `ReadAll`. In an included file it isn't skipped, so `Expect` refuses it
            // there.
            if (!isIncluded && element.name() == std::string_view("Transition")) continue;
            file.At(element, [&] {
                Expect(element, "Clip",
                       isIncluded ? "name length loop ease" : "name length loop ease trigger next");
                // In an included file a name already taken is passed over, so a file can replace a
                // clip of its base.
                if (std::ranges::count(set.clips, Text(element, "name"), &Clip::name) == 0) {
                    set.clips.push_back(ReadClip(file, element));
                } else if (!isIncluded) {
                    RejectValue(Text(element, "name"), "a name of its own");
                }
            });
        }
    }

    Clip ReadClip(const XmlFile& file, pugi::xml_node element) {
        Clip clip;
        clip.name = Text(element, "name");
        clip.length = Read(element, "length", 0.0f);
        clip.loops = Read(element, "loop", false);
        // A clip that doesn't loop may have length 0.
        if (clip.length < 0 || (clip.loops && clip.length == 0))
            throw ContentError("the clip needs a length");
        // The clip's ease holds for a track that names none, and the track's for a key without an
        // ease word before it.
        const Ease ease = Read(element, "ease", Ease::InOutSine);
        for (const pugi::xml_node child : element) {
            file.At(child, [&] {
                if (child.name() == std::string_view("Event")) return ReadCue(clip, child);
                ReadTracks(clip, file, child, Read(child, "ease", ease));
            });
        }
        return clip;
    }

    static void ReadCue(Clip& clip, pugi::xml_node element) {
        Expect(element, "Event", "time name call");
        const float time = Read(element, "time", clip.length);
        if (time < 0 || time > clip.length) RejectValue(Text(element, "time"), "within the clip");
        // Keeps the cues sorted by time, and those of equal time in the order of the file. An
        // event without a time falls at the end of the clip.
        clip.cues.insert(std::ranges::upper_bound(clip.cues, time, {}, &Clip::Cue::time),
                         {time, std::string(Text(element, "name")), Read(element, "call", Wire{})});
    }

    void ReadTracks(Clip& clip, const XmlFile& file, pugi::xml_node element, Ease ease) {
        Expect(element, "Track", "node ease lag");
        const std::string_view root = file.Root().attribute("root").as_string(".");
        const float lag = Read(element, "lag", 0.0f);
        if (lag != 0 && (!clip.loops || lag < 0 || lag > clip.length))
            RejectValue(Text(element, "lag"), "within a clip that loops");
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const auto forms = kChannelForms.find(attribute.name());
            if (forms == kChannelForms.end()) continue;
            for (const ChannelForm& form : forms->second) {
                Track track{ReadKeys(attribute.value(), form, clip.length, ease),
                            {},
                            lag,
                            form.channel == Channel::Active};
                // The nodes share one track, with a slot for each: root "Body" and node "Arm,Leg"
                // give the paths Body/Arm and Body/Leg.
                for (const std::string_view node : Split(element.attribute("node").as_string("."), ','))
                    track.slots.push_back(
                        SlotOf(fmt::format("{}/{}", root, node), form.channel, file.Where(element)));
                clip.tracks.push_back(std::move(track));
            }
        }
    }

    void ReadTransition(pugi::xml_node element) {
        Expect(element, "Transition", "from to when trigger atEnd fade");
        Transition& transition = set.transitions.emplace_back();
        for (const std::string_view name : Split(Text(element, "from"), ','))
            transition.from.push_back(&set.GetClip(name));
        transition.to = &set.GetClip(Text(element, "to"));
        transition.waitsForEnd = Read(element, "atEnd", false);
        transition.fade = Read(element, "fade", 0.0f);
        if (element.attribute("trigger")) transition.conditions.push_back(Trigger(Text(element, "trigger")));
        for (const std::string_view text : Split(Text(element, "when"), ','))
            transition.conditions.push_back(ReadCondition(text));
    }

    void ReadShorthands(pugi::xml_node element) {
        const Clip* clip = &set.GetClip(Text(element, "name"));
        // Two names give two transitions with one condition each, whereas `ReadTransition`
        // collects its conditions in one. The list of clips to come from stays empty.
        for (const std::string_view name : Split(Text(element, "trigger"), ','))
            set.transitions.push_back({{}, clip, {Trigger(name)}});
        if (element.attribute("next"))
            set.transitions.push_back(
                {{clip}, &set.GetClip(Text(element, "next")), {}, /*waitsForEnd=*/true});
    }

    Transition::Condition Trigger(std::string_view name) { return {ParameterOf(name), 1, true}; }

    // "Walk", "!Walk" or "AttackState=2".
    Transition::Condition ReadCondition(std::string_view text) {
        // The value is 0 for "!Walk", 1 for "Walk" and 2 for "AttackState=2". The last field is
        // true only in conditions made by `Trigger`.
        if (text.starts_with('!')) return {ParameterOf(text.substr(1)), 0, false};
        const size_t sign = text.find('=');
        return {ParameterOf(text.substr(0, sign)), sign == text.npos ? 1 : Parse<int>(text.substr(sign + 1)),
                false};
    }

    // When the search finds nothing, its index equals the size of the list, which is just where
    // the new name then goes.
    int ParameterOf(std::string_view name) {
        const auto index = std::ranges::find(set.parameters, name) - set.parameters.begin();
        if (index == std::ssize(set.parameters)) set.parameters.emplace_back(name);
        return static_cast<int>(index);
    }

    // Tracks that move the same channel of the same path share a slot, even across clips. The slot
    // keeps the place in the file where it was first met.
    int SlotOf(const std::string& path, Channel channel, const std::string& where) {
        const auto [slot, isNew] = slots.try_emplace({path, channel}, static_cast<int>(set.slots.size()));
        if (isNew) set.slots.push_back({path, channel, where});
        return slot->second;
    }

    AnimationSet set;
    std::map<std::pair<std::string, Channel>, int> slots;
};

}  // namespace

XmlFile OpenAnimations(std::string_view name) {
    const std::string path = fmt::format("animations/{}.xml", name);
    if (!Content::Exists(path)) throw ContentError(fmt::format("no animations \"{}\"", name));
    return XmlFile(path);
}

AnimationSet ReadAnimations(const XmlFile& file) { return Reader().ReadAll(file); }

}  // namespace Engine
