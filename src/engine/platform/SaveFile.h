#pragma once

#include "engine/platform/FolderLock.h"
#include "engine/platform/PreferenceValue.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

struct sqlite3;

namespace Engine {

// The SQLite database behind Preferences: one table of keys and values in the file "save.db".
// Failures are thrown as std::runtime_error.
class SaveFile {
public:
    explicit SaveFile(const std::string& folder);

    // All entries, or nothing if the file is damaged. Trouble that may pass, such as a full disk,
    // is thrown instead, so that a sound save is never taken for a damaged one.
    std::optional<PreferenceMap> Read();

    // Moves the file to a name not yet in use and gives its new path.
    std::string SetAside();

    // In one transaction, stores those of `keys` that `entries` holds and deletes the others.
    void Write(const PreferenceMap& entries, std::span<const std::string> keys);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Open();
    void Execute(const char* sql);

    FolderLock lock;
    std::string stem;
    std::unique_ptr<sqlite3, Closer> database;
    bool isReadyToWrite = false;
};

}  // namespace Engine
