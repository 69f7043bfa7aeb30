#pragma once

#include "core/Singleton.h"

namespace Store {

// The shop. On its first frame it starts the live events, in the order in which they rely on each other.
class StoreManager : public Singleton<StoreManager> {
private:
    void OnStart() override;
};

}  // namespace Store
