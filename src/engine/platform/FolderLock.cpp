/*
 * Creates a folder, opens it and holds an exclusive lock on the descriptor until destruction.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace Engine {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        // `O_CLOEXEC` keeps a program started from this process from inheriting the descriptor,
        // and the lock with it.
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) error.assign(errno, std::generic_category());
    }
    if (error) throw std::runtime_error("Cannot use the save folder " + folder + ": " + error.message());

    // A file system that has no locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor doesn't run when the constructor throws.
        close(descriptor);
        throw std::runtime_error("Another copy of the game is already using the save in " + folder);
    }
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace Engine
