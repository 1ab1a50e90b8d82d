/*
 * Keeps indexed geometry in CPU arrays and guards the agreement between them: attributes are empty
 * or as long as vertices_, indices stay inside the vertices, and topologies_ runs parallel to
 * subMeshes_. Vertices have to go in first, because attributes and index lists are checked against
 * the current vertex count. The single-array setters check before they store, so a refused call
 * leaves the mesh as it was, whereas swapInArrays swaps first and then drops what does not fit.
 * Changes end in changed(), whose counter together with renderId_ identifies a particular state of
 * the mesh.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/render/RenderResources.h"

namespace hm {

namespace {
// Gives getTriangles something that outlives the call to return by reference when the sub-mesh
// does not exist.
const std::vector<int> kNoTriangles;

// An empty array passes, as it means the attribute is absent; that is also how a setter removes
// one.
template <class T>
bool attributeFits(const std::vector<T>& a, size_t vertexCount, const char* what, const std::string& mesh) {
  if (a.empty() || a.size() == vertexCount) return true;
  Debug::logError("Mesh \"" + mesh + "\": " + what + " has " + std::to_string(a.size()) +
                  " entries for " + std::to_string(vertexCount) + " vertices; ignored");
  return false;
}

// Whether indices of `topology` can be drawn from `vertexCount` vertices; says why not.
bool indicesFit(const std::vector<int>& indices, MeshTopology topology, int vertexCount, const std::string& mesh) {
  const size_t per = topology == MeshTopology::Triangles ? 3 : 2;
  if (indices.size() % per != 0) {
    Debug::logError("Mesh \"" + mesh + "\": " + std::to_string(indices.size()) + " indices is not a multiple of " +
                    std::to_string(per) + "; ignored");
    return false;
  }
  // The largest index taken as unsigned (a negative one is huge): one pass without branches over
  // the hundreds of meshes rebuilt every frame (trails, interface batches); the index named in the
  // error is looked for only when there is one.
  unsigned largest = 0;
  // A negative index wraps to a huge value, -1 to 4294967295, so one comparison catches both ends
  // of the range. With 4 vertices a largest index of 3 passes and 4 fails.
  for (int i : indices) largest = std::max(largest, static_cast<unsigned>(i));
  if (largest < static_cast<unsigned>(std::max(vertexCount, 0))) return true;
  for (int i : indices)
    if (i < 0 || i >= vertexCount) {
      Debug::logError("Mesh \"" + mesh + "\": triangle index " + std::to_string(i) + " is outside the " +
                      std::to_string(vertexCount) + " vertices; ignored");
      return false;
    }
  // Reached only by an empty list on a mesh without vertices: largest stays 0, which is not below
  // 0, yet no index is out of range.
  return true;
}
}  // namespace

Mesh::Mesh() : Mesh(std::string("Mesh")) {}
Mesh::Mesh(std::string name) : Object(std::move(name)), renderId_(RenderResources::nextId()) {}
// The copy gets a fresh renderId_ and its version_ starts at 1, so nothing cached under the
// source's id is taken for it. The enable_shared_from_this base is default-built, as the copy has
// its own ownership.
Mesh::Mesh(const Mesh& other)
    : Object(other),
      std::enable_shared_from_this<Mesh>(),
      vertices_(other.vertices_),
      normals_(other.normals_),
      colors_(other.colors_),
      uv_(other.uv_),
      tangents_(other.tangents_),
      subMeshes_(other.subMeshes_),
      topologies_(other.topologies_),
      bounds_(other.bounds_),
      dynamic_(other.dynamic_),
      renderId_(RenderResources::nextId()) {}
Mesh::~Mesh() { RenderResources::released(renderId_); }

// Gives -1 when there are no indices, which lets setVertices accept any array then, even an empty
// one.
int Mesh::maxIndex() const {
  int m = -1;
  for (auto& s : subMeshes_)
    for (int i : s) m = std::max(m, i);
  return m;
}

void Mesh::setVertices(std::vector<Vector3> v) {
  if (maxIndex() >= static_cast<int>(v.size())) {
    Debug::logError("Mesh \"" + name() + "\": the triangles refer to vertex " + std::to_string(maxIndex()) +
                    " but only " + std::to_string(v.size()) + " vertices were given; ignored");
    return;
  }
  // Has to be read before the move, while vertices_ still holds the old array. With an equal count
  // the other attributes are kept, so a mesh can be deformed without resending uv or colours;
  // normals are then the old ones until recalculated.
  const bool sameCount = v.size() == vertices_.size();
  vertices_ = std::move(v);
  // Attributes sized for the old vertex count no longer describe these vertices.
  if (!sameCount) {
    normals_.clear();
    colors_.clear();
    uv_.clear();
    tangents_.clear();
  }
  // Replaces any box given through setBounds. It also calls changed() itself, so version_ rises by
  // more than one here; compare versions for equality, not by distance.
  recalculateBounds();
  changed();
}

void Mesh::setNormals(std::vector<Vector3> n) {
  if (!attributeFits(n, vertices_.size(), "normals", name())) return;
  normals_ = std::move(n);
  changed();
}

void Mesh::setColors(std::vector<Color> c) {
  if (!attributeFits(c, vertices_.size(), "colors", name())) return;
  colors_ = std::move(c);
  changed();
}

std::vector<Color32> Mesh::colors32() const {
  std::vector<Color32> out;
  out.reserve(colors_.size());
  for (auto& c : colors_) out.emplace_back(c);
  return out;
}

void Mesh::setColors32(const std::vector<Color32>& c) {
  std::vector<Color> v;
  v.reserve(c.size());
  for (auto& x : c) v.push_back(static_cast<Color>(x));
  setColors(std::move(v));
}

void Mesh::setUV(std::vector<Vector2> uv) {
  if (!attributeFits(uv, vertices_.size(), "uv", name())) return;
  uv_ = std::move(uv);
  changed();
}

void Mesh::setTangents(std::vector<Vector4> t) {
  if (!attributeFits(t, vertices_.size(), "tangents", name())) return;
  tangents_ = std::move(t);
  changed();
}

// Shrinking drops the last index lists but leaves vertices and bounds alone. Both arrays are
// resized together because they are read with the same index.
void Mesh::setSubMeshCount(int count) {
  if (count < 0) {
    Debug::logError("Mesh \"" + name() + "\": a negative sub-mesh count is ignored");
    return;
  }
  subMeshes_.resize(static_cast<size_t>(count));
  topologies_.resize(static_cast<size_t>(count), MeshTopology::Triangles);
  changed();
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> out;
  for (size_t i = 0; i < subMeshes_.size(); ++i)
    if (topologies_[i] == MeshTopology::Triangles) out.insert(out.end(), subMeshes_[i].begin(), subMeshes_[i].end());
  return out;
}

void Mesh::setTriangles(std::vector<int> triangles) {
  // The old lists are put aside rather than checked afterwards, since the overload called below
  // only replaces sub-mesh 0 and would leave the others. If it refuses the input, both arrays are
  // moved back.
  auto saved = std::move(subMeshes_);
  auto savedTopologies = std::move(topologies_);
  subMeshes_.clear();
  topologies_.clear();
  if (!setTriangles(std::move(triangles), 0)) {
    subMeshes_ = std::move(saved);
    topologies_ = std::move(savedTopologies);
  }
}

MeshTopology Mesh::getTopology(int subMesh) const {
  // Out of range answers quietly with Triangles, unlike getTriangles, which logs an error.
  if (subMesh < 0 || subMesh >= subMeshCount()) return MeshTopology::Triangles;
  return topologies_[static_cast<size_t>(subMesh)];
}

const std::vector<int>& Mesh::getTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Debug::logError("Mesh \"" + name() + "\": no sub-mesh " + std::to_string(subMesh));
    return kNoTriangles;
  }
  return subMeshes_[static_cast<size_t>(subMesh)];
}

bool Mesh::setTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds) {
  return setIndices(std::move(triangles), MeshTopology::Triangles, subMesh, calculateBounds);
}

bool Mesh::setIndices(std::vector<int> triangles, MeshTopology topology, int subMesh, bool calculateBounds) {
  if (subMesh < 0) {
    Debug::logError("Mesh \"" + name() + "\": sub-mesh index " + std::to_string(subMesh) + " is negative");
    return false;
  }
  // Checked before any growth, so a refused list does not leave extra empty sub-meshes behind.
  if (!indicesFit(triangles, topology, vertexCount(), name())) return false;
  // Gaps are filled with empty triangle lists: setting sub-mesh 3 on a mesh with one sub-mesh
  // gives four, of which 1 and 2 are empty.
  if (subMesh >= subMeshCount()) {
    subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
    topologies_.resize(static_cast<size_t>(subMesh) + 1, MeshTopology::Triangles);
  }
  subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
  topologies_[static_cast<size_t>(subMesh)] = topology;
  if (calculateBounds) recalculateBounds();
  changed();
  return true;
}

int Mesh::triangleCount() const {
  size_t n = 0;
  for (size_t i = 0; i < subMeshes_.size(); ++i)
    if (topologies_[i] == MeshTopology::Triangles) n += subMeshes_[i].size();
  return static_cast<int>(n / 3);
}

// The box is taken as given and lasts until something recalculates it, such as setVertices or
// setIndices with calculateBounds on. Set it after those calls, or pass false.
void Mesh::setBounds(const Bounds& b) {
  bounds_ = b;
  changed();
}

void Mesh::clear(bool) {
  vertices_.clear();
  normals_.clear();
  colors_.clear();
  uv_.clear();
  tangents_.clear();
  subMeshes_.clear();
  topologies_.clear();
  bounds_ = Bounds();
  changed();
}

void Mesh::swapInGeometry(std::vector<Vector3>& vertices, std::vector<Color>& colors, std::vector<Vector2>& uv,
                          std::vector<int>& triangles) {
  swapInArrays(vertices, nullptr, colors, uv, triangles);
}

void Mesh::swapInGeometry(std::vector<Vector3>& vertices, std::vector<Vector3>& normals, std::vector<Color>& colors,
                          std::vector<Vector2>& uv, std::vector<int>& triangles) {
  swapInArrays(vertices, &normals, colors, uv, triangles);
}

void Mesh::swapInArrays(std::vector<Vector3>& vertices, std::vector<Vector3>* normals, std::vector<Color>& colors,
                        std::vector<Vector2>& uv, std::vector<int>& triangles) {
  // The vertices go in first because the checks below measure against their new count. After each
  // swap the caller's array holds the mesh's former content, so it has to be cleared before
  // refilling.
  vertices_.swap(vertices);
  if (normals) {
    normals_.swap(*normals);
    if (!attributeFits(normals_, vertices_.size(), "normals", name())) normals_.clear();
  } else {
    normals_.clear();
  }
  tangents_.clear();
  colors_.swap(colors);
  if (!attributeFits(colors_, vertices_.size(), "colors", name())) colors_.clear();
  uv_.swap(uv);
  if (!attributeFits(uv_, vertices_.size(), "uv", name())) uv_.clear();
  // With exactly one sub-mesh the list is left in place, so the swap below hands its storage back
  // to the caller.
  if (subMeshes_.size() != 1) {
    subMeshes_.resize(1);
    topologies_.assign(1, MeshTopology::Triangles);
  }
  topologies_[0] = MeshTopology::Triangles;
  subMeshes_[0].swap(triangles);
  if (!indicesFit(subMeshes_[0], MeshTopology::Triangles, vertexCount(), name())) {
    // Kept for the caller to refill, as the refused setter would leave the mesh without triangles.
    triangles.swap(subMeshes_[0]);
    subMeshes_.clear();
    topologies_.clear();
  }
  recalculateBounds();
  changed();
}

// Adds each triangle's face vector to its three corners and normalises the sums. Faces that share
// a vertex index are therefore smoothed together, and a hard edge needs separate vertices at the
// same position. Line sub-meshes contribute nothing.
void Mesh::recalculateNormals() {
  std::vector<Vector3> n(vertices_.size(), Vector3::zero());
  for (size_t si = 0; si < subMeshes_.size(); ++si) {
    if (topologies_[si] != MeshTopology::Triangles) continue;
    const auto& s = subMeshes_[si];
    for (size_t t = 0; t + 2 < s.size(); t += 3) {
      Vector3 a = vertices_[static_cast<size_t>(s[t])];
      Vector3 b = vertices_[static_cast<size_t>(s[t + 1])];
      Vector3 c = vertices_[static_cast<size_t>(s[t + 2])];
      // Area-weighted: the unnormalised cross product; clockwise faces point it outward.
      Vector3 f = Vector3::cross(b - a, c - a);
      for (size_t k = 0; k < 3; ++k) n[static_cast<size_t>(s[t + k])] += f;
    }
  }
  for (auto& v : n) v = v.normalized();
  normals_ = std::move(n);
  changed();
}

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
  } else {
    // Starting from the first vertex instead of zero keeps the origin out of the box: x values 5
    // and 7 give 5..7, not 0..7.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (auto& v : vertices_) {
      lo = Vector3::min(lo, v);
      hi = Vector3::max(hi, v);
    }
    bounds_.setMinMax(lo, hi);
  }
  changed();
}

// Works in two passes: the first filters the instances and notes which attributes occur, the
// second emits vertices and triangles into local arrays. The members are replaced only at the end,
// so if no piece is usable the mesh ends up empty.
void Mesh::combineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes, bool useMatrices) {
  struct Piece {
    const Mesh* mesh;
    const std::vector<int>* tris;
    Matrix4x4 m;
  };
  // The flags must be complete before any vertex is written. If only the third piece has colours,
  // the first two still need white entries, or cols would be shorter than verts.
  std::vector<Piece> pieces;
  bool anyNormals = false, anyColors = false, anyUV = false, anyTangents = false;
  for (size_t i = 0; i < combine.size(); ++i) {
    const auto& ci = combine[i];
    if (!ci.mesh) {
      Debug::logError("Mesh \"" + name() + "\": combine instance " + std::to_string(i) + " has no mesh; skipped");
      continue;
    }
    if (ci.mesh.get() == this) {
      Debug::logError("Mesh \"" + name() + "\": cannot combine a mesh into itself; skipped");
      continue;
    }
    if (ci.subMeshIndex < 0 || ci.subMeshIndex >= ci.mesh->subMeshCount()) {
      Debug::logError("Mesh \"" + name() + "\": combine instance " + std::to_string(i) + " asks for sub-mesh " +
                      std::to_string(ci.subMeshIndex) + " of \"" + ci.mesh->name() + "\", which has " +
                      std::to_string(ci.mesh->subMeshCount()) + "; skipped");
      continue;
    }
    if (ci.mesh->getTopology(ci.subMeshIndex) != MeshTopology::Triangles) {
      Debug::logError("Mesh \"" + name() + "\": combine instance " + std::to_string(i) + " is not made of triangles; skipped");
      continue;
    }
    // Pointers into the source meshes are enough, since combine keeps those meshes alive during
    // the call and this mesh, whose arrays are replaced, was excluded above.
    pieces.push_back({ci.mesh.get(), &ci.mesh->subMeshes_[static_cast<size_t>(ci.subMeshIndex)],
                      useMatrices ? ci.transform : Matrix4x4::identity()});
    anyNormals |= !ci.mesh->normals_.empty();
    anyColors |= !ci.mesh->colors_.empty();
    anyUV |= !ci.mesh->uv_.empty();
    anyTangents |= !ci.mesh->tangents_.empty();
  }

  std::vector<Vector3> verts, norms;
  std::vector<Color> cols;
  std::vector<Vector2> uvs;
  std::vector<Vector4> tans;
  // Sized by accepted pieces, not by instances: when the second of three is skipped and pieces
  // stay separate, the third becomes sub-mesh 1. Code that pairs materials with instances has to
  // allow for that.
  std::vector<std::vector<int>> subs(mergeSubMeshes ? (pieces.empty() ? 0 : 1) : pieces.size());
  for (size_t p = 0; p < pieces.size(); ++p) {
    const Piece& pc = pieces[p];
    const Mesh& src = *pc.mesh;
    // A negative determinant means the transform turns the piece inside out, as a scale of (-1, 1,
    // 1) does with determinant -1.
    const bool mirror = pc.m.determinant() < 0;
    // Keeps normals perpendicular under uneven scale. With scale (2, 1, 1), normal (1, 1, 0)
    // becomes (0.5, 1, 0) and the surface direction (1, -1, 0) becomes (2, -1, 0); their dot
    // product is 1 - 1 = 0.
    const Matrix4x4 normalM = pc.m.inverse().transpose();
    // Only the vertices the chosen sub-mesh uses, so unrelated sub-meshes add nothing.
    std::vector<int> remap(src.vertices_.size(), -1);
    auto& out = subs[mergeSubMeshes ? 0 : p];
    const auto& tris = *pc.tris;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      int idx[3];
      for (int k = 0; k < 3; ++k) {
        int vi = tris[t + static_cast<size_t>(k)];
        int& r = remap[static_cast<size_t>(vi)];
        // First use of this source vertex within the piece: it is appended and its new index
        // remembered. If verts holds 20 entries, source vertex 7 becomes 20, and later triangles
        // reuse that. The table is made anew per piece, so vertices are not shared between pieces.
        if (r < 0) {
          r = static_cast<int>(verts.size());
          verts.push_back(pc.m.multiplyPoint3x4(src.vertices_[static_cast<size_t>(vi)]));
          if (anyNormals)
            norms.push_back(src.normals_.empty() ? Vector3::up()
                                                 : normalM.multiplyVector(src.normals_[static_cast<size_t>(vi)]).normalized());
          if (anyColors) cols.push_back(src.colors_.empty() ? Color::white() : src.colors_[static_cast<size_t>(vi)]);
          if (anyUV) uvs.push_back(src.uv_.empty() ? Vector2::zero() : src.uv_[static_cast<size_t>(vi)]);
          if (anyTangents) {
            Vector4 tg = src.tangents_.empty() ? Vector4(1, 0, 0, 1) : src.tangents_[static_cast<size_t>(vi)];
            // A tangent lies along the surface, so it moves with the matrix itself and not with
            // normalM. Its w carries a sign rather than a length, and a mirroring transform
            // reverses it.
            Vector3 d = pc.m.multiplyVector(Vector3(tg.x, tg.y, tg.z)).normalized();
            tans.emplace_back(d.x, d.y, d.z, mirror ? -tg.w : tg.w);
          }
        }
        idx[k] = r;
      }
      out.push_back(idx[0]);
      // Swapping the last two corners undoes the reversal a mirroring transform causes: (0, 1, 2)
      // is written as (0, 2, 1).
      out.push_back(mirror ? idx[2] : idx[1]);
      out.push_back(mirror ? idx[1] : idx[2]);
    }
  }
  vertices_ = std::move(verts);
  normals_ = std::move(norms);
  colors_ = std::move(cols);
  uv_ = std::move(uvs);
  tangents_ = std::move(tans);
  subMeshes_ = std::move(subs);
  topologies_.assign(subMeshes_.size(), MeshTopology::Triangles);
  recalculateBounds();
  changed();
}

}  // namespace hm
