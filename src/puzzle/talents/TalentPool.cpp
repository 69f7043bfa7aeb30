/*
 * Draws the talents for the picker in two steps: it gathers the positions of those that have picks
 * left and are not too fine for the level's progress, and then draws among them at random.
 */
#include "puzzle/talents/TalentPool.h"

#include "core/utils/RandomSequence.h"
#include "engine/platform/Random.h"
#include "engine/records/Table.h"

namespace Zumblo::Talent {

namespace {

constexpr float kBoutiqueProgress = 0.4f;
constexpr float kEpicProgress = 0.6f;

// Both bounds count as reached: 0.4 of the waves already allows Boutique and 0.6 allows Epic,
// which is the highest limit.
Quality QualityLimit(float waveProgress) {
    if (waveProgress >= kEpicProgress) return Quality::Epic;
    return waveProgress >= kBoutiqueProgress ? Quality::Boutique : Quality::Common;
}

}  // namespace

const TalentPool& TalentPool::Shipped() { return Engine::LoadTable<TalentPool>("GameData/TalentPool"); }

std::vector<int> TalentPool::RandomTalent(int count, float waveProgress) const {
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(talentList); ++i) {
        const TalentInfo& talent = talentList[i];
        if (talent.maxLevel > 0 && talent.quality <= QualityLimit(waveProgress)) candidates.push_back(i);
    }

    // For 3 cards and 5 candidates, three different ones are drawn. With only 2 candidates each
    // card draws for itself, so a talent comes up more than once.
    std::vector<int> drawn;
    const int total = static_cast<int>(candidates.size());
    if (total >= count) {
        for (const int i : Utils::GetRandomSequence(0, total, count)) drawn.push_back(candidates[i]);
    } else if (total > 0) {
        while (std::ssize(drawn) < count) drawn.push_back(Engine::Random::Pick(candidates));
    }
    return drawn;
}

}  // namespace Zumblo::Talent
