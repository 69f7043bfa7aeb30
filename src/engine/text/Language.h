#pragma once

#include <string>

namespace Engine {

class Record;

// Decides which forms the Han characters take.
enum class Script { Latin, Japanese, Korean, SimplifiedChinese, TraditionalChinese, Arabic };

// A row of content/data/Languages.json.
struct Language {
    std::string name;
    // The language tag, like "zh-Hant". The terms are in content/lang/<code>.json.
    std::string code;
    Script script = Script::Latin;
    bool isRightToLeft = false;

    void Fields(Record& record);
};

}  // namespace Engine
