/*
 * Keeps the whole save in memory and writes only the changed entries to disk. The constructor
 * loads the entries from the SaveFile; `Set` and `DeleteKey` change them and note the key, and
 * `Commit` passes the noted keys on. Trouble is queued as notices for the interface to take.
 */
#include "engine/platform/Preferences.h"

#include "engine/App.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveFile.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

Preferences::Preferences(const std::string& folder) : file(std::make_unique<SaveFile>(folder)) {
    if (auto stored = file->Read()) {
        entries = std::move(*stored);
        return;
    }
    // `SetAside` moves the old file away here, before any commit can begin the new one.
    Log::Warning("The save could not be read. It is kept as {}, and a new one begins.", file->SetAside());
    Notify(SaveNotice::SetAside);
}

Preferences::~Preferences() { Commit(); }

Preferences& Preferences::Current() { return App::Current().Store(); }

const PreferenceValue* Preferences::Find(std::string_view key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : entries) keys.push_back(entry.first);
    return keys;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    // An equal value causes no disk write. The kind counts, so replacing the integer 1 with the
    // float 1 is a change.
    if (const PreferenceValue* old = Find(key); old && *old == value) return;
    entries.insert_or_assign(std::string(key), std::move(value));
    MarkChanged(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto entry = entries.find(key);
    if (entry == entries.end()) return;
    // Marked before the erase, as `key` may be a view of the entry's own key.
    MarkChanged(key);
    entries.erase(entry);
}

void Preferences::MarkChanged(std::string_view key) {
    if (std::ranges::find(changedKeys, key) == changedKeys.end()) changedKeys.emplace_back(key);
}

bool Preferences::Commit() {
    if (changedKeys.empty()) return true;
    try {
        // A changed key that is no longer in `entries` is deleted from the file.
        file->Write(entries, changedKeys);
    } catch (const std::runtime_error& error) {
        // Only the first failure in a row is reported, since a commit follows every frame. A
        // success arms the report again.
        if (!std::exchange(isFailing, true)) {
            Log::Warning("The game could not be saved and will keep trying: {}", error.what());
            Notify(SaveNotice::WriteFailed);
        }
        return false;
    }
    // Reached only after a successful write, so failed changes stay noted.
    changedKeys.clear();
    isFailing = false;
    return true;
}

void Preferences::Notify(SaveNotice notice) {
    if (std::ranges::find(notices, notice) == notices.end()) notices.push_back(notice);
}

std::optional<SaveNotice> Preferences::TakeNotice() {
    if (notices.empty()) return std::nullopt;
    const SaveNotice notice = notices.front();
    notices.erase(notices.begin());
    return notice;
}

}  // namespace Engine
