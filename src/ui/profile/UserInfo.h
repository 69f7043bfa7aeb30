#pragma once

#include <string>

#include "engine/records/Record.h"

namespace User {

// The saved profile.
struct UserInfo {
    int level = 1;
    // Towards the next level.
    int exp = 0;
    std::string userName;
    int avatarIndex = 0;
    int avatarFrameIndex = 0;
    // Renames so far.
    int changeTimes = 0;

    void Fields(Engine::Record& record) {
        record.Field("level", level);
        record.Field("exp", exp);
        record.Field("userName", userName);
        record.Field("avatarIndex", avatarIndex);
        record.Field("avatarFrameIndex", avatarFrameIndex);
        record.Field("changeTimes", changeTimes);
    }
};

}  // namespace User
