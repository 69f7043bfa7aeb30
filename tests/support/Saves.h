#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Saves that play can start from, as driver scripts, and the choice between a test's short and long form.
namespace Saves {

struct Start {
    const char* name;
    const char* script;
};

inline constexpr Start kStarts[] = {
    {"new", ""},
    {"mid", R"(set int CompletedGuide 1
               set int GameInit 1
               set int PlotFactoryFirst 1
               set int PlotMap1_Start 1
               set int AssetCoin 5000
               set int AssetDiamond 2000
               set text AssetMoney 900000
               set int NormalBoxCount 12
               set int Energy 12
               set text MapLevel {"currentMap":0,"currentLevel":5}
               set text ClearanceMapInfo {"keys":[0],"values":[5]}
               set text Barracks1-1 {"buildState":2,"speedLevel":10,"soldierLevel":3}
               set text ElementMachine1-1 {"buildState":2,"damageLevel":12,"criticalHitLevel":2})"},
    {"late", R"(set int CompletedGuide 1
                set int GameInit 1
                set int ShowRevive 1
                set int PlotFactoryFirst 1
                set int PlotMap1_Start 1
                set int PlotMap2_Start 1
                set int PlotRabbitTip 1
                set int AssetCoin 987654
                set int AssetDiamond 12345
                set text AssetMoney 9000000000
                set int NormalBoxCount 12
                set int NormalBoxFragmentCount 250
                set int AdvancedBoxFragmentCount 40
                set int FactoryNormalFragment 100
                set int LevelNormalRewardNum 100
                set int PiggyBank 480
                set int Day7ActivityLevelNum 36
                set text MapLevel {"currentMap":1,"currentLevel":3}
                set text ClearanceMapInfo {"keys":[0,1],"values":[10,3]}
                set text ClearanceMapRewardInfo {"keys":[0,1],"values":[{"receiveRewardLevel":[3,5,8,10]},{"receiveRewardLevel":[3]}]}
                set text FactoryMap {"curMap":2,"curLevel":20,"isDone":true}
                set text Barracks1-1 {"buildState":2,"speedLevel":10,"soldierLevel":3}
                set text ElementMachine1-1 {"buildState":2,"damageLevel":80,"criticalHitLevel":7}
                set text ElementMachine1-2 {"buildState":2,"damageLevel":12,"criticalHitLevel":2}
                set text SoldierLevelData {"keys":[65,0],"values":[{"level":4,"exp":60},{"level":10,"exp":0}]})"},
};

// The entries that count what the player has; none may go below zero.
inline constexpr const char* kBalances[] = {
    "AssetCoin",      "AssetDiamond",          "AssetAdCoupon",           "Energy",
    "NormalBoxCount", "AdvancedBoxCount",      "NormalBoxFragmentCount",  "AdvancedBoxFragmentCount",
    "PiggyBank",      "FactoryNormalFragment", "FactoryAdvancedFragment", "LevelNormalRewardNum",
};

// The warnings and errors of a log that tell of a fault of play. A missing translation is a fault of the
// wording, which play only finds by chance; it is counted.
inline std::string SeriousProblems(std::string_view problems, int& missingTerms) {
    std::string serious;
    while (!problems.empty()) {
        const std::string_view line = problems.substr(0, problems.find('\n'));
        problems.remove_prefix(std::min(problems.size(), line.size() + 1));
        if (line.starts_with("no term \"") && line.find("\" in ") != line.npos) {
            ++missingTerms;
        } else if (!line.empty()) {
            serious.append(line).append("\n");
        }
    }
    return serious;
}

// A test runs its long form when ZUMBLO_LONG_FORM is "PART/PARTS": that share of the rounds, so that
// several processes can split it. Otherwise its short form, the same on every run.
struct Form {
    bool isLong = false;
    int part = 0;
    int parts = 1;

    static Form Current() {
        Form form;
        const char* text = std::getenv("ZUMBLO_LONG_FORM");
        form.isLong = text && std::sscanf(text, "%d/%d", &form.part, &form.parts) == 2 && form.parts > 0;
        if (!form.isLong) form = Form{};
        return form;
    }
    // The rounds of this process, out of `count`, for a loop `for (r = First(); r < count; r += Step())`.
    int First() const { return part; }
    int Step() const { return parts; }
};

}  // namespace Saves
