/*
 * Keeps a stack of functions that end services, emptied by `EndServices` or, at the latest, when
 * static objects are destroyed.
 */
#include "engine/base/Service.h"

#include <vector>

namespace Engine {
namespace {

struct Endings {
    ~Endings() { EndServices(); }
    std::vector<void (*)()> pending;
} endings;

}  // namespace

void Detail::EndWithLaunch(void (*end)()) { endings.pending.push_back(end); }

void EndServices() {
    while (!endings.pending.empty()) {
        const auto end = endings.pending.back();
        // Taken off before the call, since a service that ends may create another, which then ends
        // in this loop too.
        endings.pending.pop_back();
        end();
    }
}

}  // namespace Engine
