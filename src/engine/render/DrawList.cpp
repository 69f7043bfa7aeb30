#include "engine/render/DrawList.h"

#include "engine/render/Painter.h"
#include "engine/render/View.h"

namespace Engine {

void DrawList::Build() {
    vertices.clear();
    unsortedIndices.clear();
    runs.clear();
    View::Walk([this](Node& node, const ViewState& state) {
        Painter painter(*this, state, node.Transform());
        for (Visual* visual : node.Visuals()) {
            if (visual->IsEnabled()) Guarded([&] { visual->Paint(painter); });
        }
    });

    std::ranges::stable_sort(runs, std::less<>(), &Run::sort);
    indices.clear();
    batches.clear();
    for (const auto& [sort, batch] : runs) {
        if (batches.empty() || batches.back().texture != batch.texture) {
            batches.push_back({batch.texture, static_cast<int>(indices.size()), 0});
        }
        const auto first = unsortedIndices.begin() + batch.firstIndex;
        indices.insert(indices.end(), first, first + batch.indexCount);
        batches.back().indexCount += batch.indexCount;
    }
}

void DrawList::Add(const SortKey& sort, Texture* texture, std::span<const Vertex> corners) {
    if (runs.empty() || runs.back().batch.texture != texture || runs.back().sort != sort) {
        runs.push_back({sort, {texture, static_cast<int>(unsortedIndices.size()), 0}});
    }
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (int corner = 2; corner < std::ssize(corners); ++corner) {
        unsortedIndices.insert(unsortedIndices.end(), {first, first + corner - 1, first + corner});
        runs.back().batch.indexCount += 3;
    }
}

}  // namespace Engine
