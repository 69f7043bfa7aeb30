/*
 * Turns the scene's visuals into vertices, indices and batches. During the walk, Add cuts polygons
 * into triangles and gathers them into runs that share a sort key and a texture. Build then sorts
 * the runs, assigns each to a batch and copies the indices over in batch order. The vertices stay
 * where they were added, since only the indices decide the order of drawing.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Painter.h"
#include "engine/render/View.h"

namespace Engine {
namespace {

// How many batches back a run may move. More would rarely join anything, and each costs a test per run.
constexpr int kLookBack = 16;

// Edges that only touch count too, so that rounding can never let two runs share a pixel unseen.
bool Touches(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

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

    // Has to be stable: runs with equal keys keep the order in which they were painted.
    std::ranges::stable_sort(runs, std::less<>(), &Run::sort);
    pending.clear();
    batchOfRun.clear();
    for (const Run& run : runs) {
        int batch = FindBatch(run);
        if (batch < 0) {
            batch = static_cast<int>(pending.size());
            pending.push_back({run.batch.texture, run.bounds, 0});
        } else {
            pending[batch].bounds = pending[batch].bounds.Union(run.bounds);
        }
        pending[batch].indexCount += run.batch.indexCount;
        batchOfRun.push_back(batch);
    }

    // Each batch takes its runs in their order of drawing.
    batches.clear();
    // The totals counted above fix where each batch starts: counts of 6, 3 and 9 give 0, 6 and 9.
    int first = 0;
    for (const Pending& each : pending) {
        batches.push_back({each.texture, first, 0});
        first += each.indexCount;
    }
    indices.resize(unsortedIndices.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        // The batch's indexCount starts at 0 and grows with each copy, so it also marks where the
        // next run goes.
        Batch& batch = batches[batchOfRun[i]];
        const auto first = unsortedIndices.begin() + runs[i].batch.firstIndex;
        std::copy_n(first, runs[i].batch.indexCount, indices.begin() + batch.firstIndex + batch.indexCount);
        batch.indexCount += runs[i].batch.indexCount;
    }
}

// Walks from the newest batch back. A match may overlap the run, which is drawn after what the
// batch already holds. Any other batch that touches the run ends the search, because joining an
// older one would put the run beneath it. The answer -1 asks for a new batch.
int DrawList::FindBatch(const Run& run) const {
    const int oldest = std::max(0, static_cast<int>(pending.size()) - kLookBack);
    for (int batch = static_cast<int>(pending.size()) - 1; batch >= oldest; --batch) {
        if (pending[batch].texture == run.batch.texture) return batch;
        if (Touches(pending[batch].bounds, run.bounds)) return -1;
    }
    return -1;
}

// The corners must not be empty, since a new run takes its first bounds from corners[0]. Only the
// latest run can be extended, so alternating textures start a new run each time.
void DrawList::Add(const SortKey& sort, Texture* texture, std::span<const Vertex> corners) {
    if (runs.empty() || runs.back().batch.texture != texture || runs.back().sort != sort) {
        runs.push_back({sort,
                        {texture, static_cast<int>(unsortedIndices.size()), 0},
                        {corners[0].position, corners[0].position}});
    }
    Run& run = runs.back();
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const Vertex& corner : corners) run.bounds = run.bounds.Union({corner.position, corner.position});
    // A fan around the first corner, which fits convex shapes only: four corners give the
    // triangles 0 1 2 and 0 2 3.
    for (int corner = 2; corner < std::ssize(corners); ++corner) {
        unsortedIndices.insert(unsortedIndices.end(), {first, first + corner - 1, first + corner});
        run.batch.indexCount += 3;
    }
}

}  // namespace Engine
