#include "puzzle/board/PieceBag.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Zumblo {

void PieceBag::BeginRun() {
    isCounting = false;
    nextZumbloIndex = kLongPiece;
}

void PieceBag::BeginCounting(int interval) {
    isCounting = true;
    zumbloICounter = longInterval = std::max(interval, 1);
}

int PieceBag::Take() {
    const int drawn = std::exchange(nextZumbloIndex, Draw());
    if (!isCounting || --zumbloICounter > 0) return drawn;
    // The piece that was hidden behind the long one's preview is skipped.
    zumbloICounter = longInterval;
    return kLongPiece;
}

int PieceBag::Draw() {
    if (bag.empty()) Refill();
    const auto entry = bag.begin() + randomBlock.Range(0, static_cast<int>(bag.size()));
    const int index = *entry;
    bag.erase(entry);
    return index;
}

// Draws are uniform, so the round needs no shuffle of its own.
void PieceBag::Refill() {
    bag.resize(isClassic ? kClassicCount : kInnovationCount);
    std::iota(bag.begin(), bag.end(), 0);
}

}  // namespace Zumblo
