#pragma once

#include <vector>

#include "engine/platform/Random.h"

namespace Zumblo {

// Decides the order of the pieces, by their template indices: shuffled rounds of every piece, with the long
// one forced in at intervals once a talent asks for it.
class PieceBag {
public:
    static constexpr int kLongPiece = 0;
    static constexpr int kClassicCount = 7;
    static constexpr int kInnovationCount = 14;

    explicit PieceBag(std::uint64_t seed = 1) : randomBlock(seed) {}

    // A run opens with the long piece, and goes on with what the last one left in the bag.
    void BeginRun();
    // From now on every `interval`th piece is the long one.
    void BeginCounting(int interval);
    int Take();
    // What the preview shows, as decided by the last `Take`.
    int Preview() const { return isCounting && zumbloICounter == 1 ? kLongPiece : nextZumbloIndex; }

    // Holds from the next round.
    bool isClassic = true;

private:
    int Draw();
    void Refill();

    Engine::RandomStream randomBlock;
    std::vector<int> bag;
    int nextZumbloIndex = kLongPiece;
    bool isCounting = false;
    int longInterval = 0;
    int zumbloICounter = 0;
};

}  // namespace Zumblo
