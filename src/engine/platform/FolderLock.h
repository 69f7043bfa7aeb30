#pragma once

#include <string>

namespace Engine {

// Keeps a save folder to one user at a time. The system lets go of the lock when the process ends,
// however it ends, so a crash leaves nothing to clean up.
class FolderLock {
public:
    // Creates the folder if need be. Throws std::runtime_error if it is taken or unusable.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace Engine
