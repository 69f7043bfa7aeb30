/*
 * Lowers the process's file size limit to zero for a scope, then restores the limit and the signal
 * handler.
 */
#pragma once

#include <sys/resource.h>

#include <csignal>

// No file can grow while this lives.
class FullDisk {
public:
    // Unless ignored, SIGXFSZ would end the process when a write exceeds the limit; ignored, it
    // lets the write fail with an error.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit usual{};
};
