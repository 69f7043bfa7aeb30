#pragma once

#include <string>
#include <string_view>

#include "drive/Driver.h"
#include "support/TempFolder.h"

// The real game on a save of its own, played through the test driver.
class BenchGame {
public:
    BenchGame();

    // Runs a script of driver commands; throws on the first that fails.
    std::string Do(std::string_view script);
    Drive::Session& Session() { return driver.session; }

    // The heaviest scene: a boss and `enemies` of its wave on both roads of a map, `soldiers` in battle, and
    // every barracks and machine of the first base built and working behind it. The units stand where they
    // were put, so that the scene stays as it is for as long as it is measured.
    void StageBossWave(int enemies, int soldiers);

private:
    TempFolder folder;
    Drive::Driver driver;
};

// The seconds since the steady clock's origin, and those that this thread has spent on a processor: on a busy
// machine the second leaves out the time that others took.
double Seconds();
double ThreadSeconds();
// The value below which `share` of them lie; sorts them.
double Percentile(std::vector<double>& values, double share);
