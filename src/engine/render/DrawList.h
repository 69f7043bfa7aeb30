#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Visual.h"

namespace Engine {

class Texture;

// One frame as triangles in drawing order, in as few batches as that order allows: a run of triangles joins
// an earlier batch of its texture when it overlaps nothing drawn since, which leaves every pixel as it was.
// It needs no window.
class DrawList {
public:
    struct Vertex {
        // A screen point.
        Vec2 position;
        // Premultiplied; an alpha of 0 adds light.
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };
    struct Batch {
        Texture* texture;
        int firstIndex;
        int indexCount;
    };

    // Paints the current scene.
    void Build();
    // Adds a convex polygon.
    void Add(const SortKey& sort, Texture* texture, std::span<const Vertex> corners);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    struct Run {
        SortKey sort;
        Batch batch;
        // In screen points.
        Rect bounds;
    };
    struct Pending {
        Texture* texture;
        Rect bounds;
        int indexCount;
    };

    // Answers the batch, among the last few, that the run can join without changing the picture.
    int FindBatch(const Run& run) const;

    std::vector<Vertex> vertices;
    std::vector<int> unsortedIndices;
    std::vector<Run> runs;
    std::vector<Pending> pending;
    // The pending batch of each run, and the runs in the order of their batches.
    std::vector<int> batchOfRun;
    std::vector<int> runOrder;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace Engine
