/*
 * Welds in one pass: each vertex is put in a spatial bucket, compared with the vertices already
 * kept there, and either folded into one of them or kept itself. A replacement table from old to
 * new indices then rewrites the triangles. The first vertex met is the one that stays, so the
 * result depends on vertex order.
 */
#include "game/citymap/MeshTools.h"

#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/app/Debug.h"

namespace hm::game {

void MeshTools::AutoWeld(Mesh& target) const {
    // Written as a negated comparison so that NaN is refused too.
    if (!(bucketStep > 0.0f)) {
        Debug::logError("MeshTools.AutoWeld: bucketStep must be above 0");
        return;
    }
    const std::vector<Vector3> vertices = target.vertices();
    const std::vector<int> triangles = target.triangles();
    constexpr float kMax = std::numeric_limits<float>::max();
    Vector3 min(kMax, kMax, kMax);
    Vector3 max(-kMax, -kMax, -kMax);
    for (const Vector3& v : vertices) {
        min = Vector3(std::fmin(min.x, v.x), std::fmin(min.y, v.y), std::fmin(min.z, v.z));
        max = Vector3(std::fmax(max.x, v.x), std::fmax(max.y, v.y), std::fmax(max.z, v.z));
    }
    // The extra one gives a vertex on the far face a cell of its own: an extent of 1 with a step
    // of 0.25 has indices 0 to 4, so 5 cells.
    auto cells = [this](float extent) { return static_cast<long>(std::floor(extent / bucketStep)) + 1; };
    // With no vertices min and max still hold their start values, and the extent would be
    // meaningless.
    const long bx = vertices.empty() ? 1 : cells(max.x - min.x);
    const long by = vertices.empty() ? 1 : cells(max.y - min.y);
    const long bz = vertices.empty() ? 1 : cells(max.z - min.z);
    // Buckets are kept sparse: a fine step over a large mesh would otherwise allocate billions.
    std::unordered_map<long long, std::vector<int>> buckets;
    std::vector<Vector3> kept;
    std::vector<int> replacement(vertices.size(), 0);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& v = vertices[i];
        const long ix = static_cast<long>(std::floor((v.x - min.x) / bucketStep));
        const long iy = static_cast<long>(std::floor((v.y - min.y) / bucketStep));
        const long iz = static_cast<long>(std::floor((v.z - min.z) / bucketStep));
        // Unique per cell because iy stays below by and iz below bz: with by = 3 and bz = 4, cell
        // (1, 2, 3) gives 23 and (2, 0, 0) gives 24.
        const long long key = (static_cast<long long>(ix) * by + iy) * bz + iz;
        (void)bx;
        std::vector<int>& bucket = buckets[key];
        int found = -1;
        for (int k : bucket) {
            const Vector3 d = kept[static_cast<std::size_t>(k)] - v;
            // Takes the first kept vertex in range, not the nearest. A threshold of 0.01 means a
            // distance of 0.1; at 0 even identical vertices stay apart.
            if (d.x * d.x + d.y * d.y + d.z * d.z < threshold) {
                found = k;
                break;
            }
        }
        if (found < 0) {
            found = static_cast<int>(kept.size());
            kept.push_back(v);
            bucket.push_back(found);
        }
        replacement[i] = found;
    }
    std::vector<int> remapped;
    remapped.reserve(triangles.size());
    // An index outside the vertex list becomes 0. Triangles whose corners were welded together
    // stay in the list, so the count does not change.
    for (int index : triangles)
        remapped.push_back(index >= 0 && static_cast<std::size_t>(index) < replacement.size() ? replacement[static_cast<std::size_t>(index)] : 0);
    target.clear();
    target.setVertices(std::move(kept));
    target.setTriangles(std::move(remapped));
    target.recalculateNormals();
}

} // namespace hm::game
