#pragma once

#include "engine/platform/PreferenceValue.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SaveFile;

// Trouble with the save that the player should hear about.
enum class SaveNotice {
    SetAside,      // the file could not be read; it is kept under another name and a new one begun
    EntryDamaged,  // an entry was unusable and has been moved to a rescue key
    WriteFailed,   // a full disk, say; the writes are kept and tried again
};

// The save: integers, floats and texts by key. It answers from memory, and Commit puts everything
// written since the last one on disk, whole or not at all. The App commits at the end of each frame.
// Game code goes through GameData::LocalData and the saved-record helper, which check what they read.
class Preferences {
public:
    // Opens the save in a folder, creating both if need be. Throws std::runtime_error, with a
    // message for the player, if the save is in use or the folder is unusable.
    explicit Preferences(const std::string& folder);
    // Commits what is left.
    ~Preferences();

    // The running launch's store.
    static Preferences& Current();

    // Null when absent.
    const PreferenceValue* Find(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    // In alphabetical order.
    std::vector<std::string> Keys() const;

    void Set(std::string_view key, PreferenceValue value);
    void DeleteKey(std::string_view key);

    // False if the writes could not be stored; they then go with the next commit.
    bool Commit();

    // Notices wait, each kind once, until the interface takes them to show.
    void Notify(SaveNotice notice);
    std::optional<SaveNotice> TakeNotice();

private:
    void MarkChanged(std::string_view key);

    std::unique_ptr<SaveFile> file;
    PreferenceMap entries;
    std::vector<std::string> changedKeys;
    std::vector<SaveNotice> notices;
    bool isFailing = false;
};

}  // namespace Engine
