#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace hm {

class Mesh;

enum class MeshTopology { Triangles, Lines };

// One piece of a mesh combine: which mesh (and which of its sub-meshes) and where it goes.
struct CombineInstance {
  std::shared_ptr<Mesh> mesh;
  int subMeshIndex = 0;
  Matrix4x4 transform;
};

// Triangles with per-vertex attributes, split into sub-meshes (one material each). Front faces
// wind clockwise seen from outside, as everywhere in this left-handed engine. Every setter checks
// its input against the rest of the mesh and refuses (with a logged error) what would make the
// mesh unreadable, so a back end can upload any mesh without bounds checks of its own.
class Mesh : public Object, public std::enable_shared_from_this<Mesh> {
 public:
  Mesh();
  explicit Mesh(std::string name);
  // A copy has its own identity and GPU mirror.
  Mesh(const Mesh& other);
  ~Mesh() override;

  static std::shared_ptr<Mesh> create(std::string name = "Mesh") { return std::make_shared<Mesh>(std::move(name)); }

  // Vertex attributes. Optional arrays (normals, colours, uv) are either empty or one per vertex.
  const std::vector<Vector3>& vertices() const { return vertices_; }
  // Refused when the triangles refer past the new count (clear() first to rebuild a mesh).
  void setVertices(std::vector<Vector3> v);
  const std::vector<Vector3>& normals() const { return normals_; }
  void setNormals(std::vector<Vector3> n);
  const std::vector<Color>& colors() const { return colors_; }
  void setColors(std::vector<Color> c);
  std::vector<Color32> colors32() const;
  void setColors32(const std::vector<Color32>& c);
  const std::vector<Vector2>& uv() const { return uv_; }
  void setUV(std::vector<Vector2> uv);
  const std::vector<Vector4>& tangents() const { return tangents_; }
  void setTangents(std::vector<Vector4> t);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // Sub-meshes. Setting the count keeps existing index lists and adds empty ones.
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void setSubMeshCount(int count);
  // Every sub-mesh's triangles one after another.
  std::vector<int> triangles() const;
  // Replaces everything with one sub-mesh holding these triangles.
  void setTriangles(std::vector<int> triangles);
  const std::vector<int>& getTriangles(int subMesh) const;
  // Grows the sub-mesh count when needed. Refused when the length is not a multiple of 3 or an
  // index is outside the vertices.
  bool setTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds = true);
  int triangleCount() const;
  // Index lists of either topology; lines take pairs of indices.
  bool setIndices(std::vector<int> indices, MeshTopology topology, int subMesh, bool calculateBounds = true);
  const std::vector<int>& getIndices(int subMesh) const { return getTriangles(subMesh); }
  MeshTopology getTopology(int subMesh) const;

  const Bounds& bounds() const { return bounds_; }
  void setBounds(const Bounds& b);

  // Empties the mesh. keepVertexLayout is accepted for familiarity; attribute arrays are simply
  // emptied either way.
  void clear(bool keepVertexLayout = true);
  // The whole mesh at once, as clear() and the setters of vertices, colours, uv and one sub-mesh
  // of triangles would leave it, checked the same way. The arrays are swapped in: the caller gets
  // the mesh's old ones back to refill, so a mesh rebuilt every frame (the UI's batches) allocates
  // nothing once its arrays have grown.
  void swapInGeometry(std::vector<Vector3>& vertices, std::vector<Color>& colors, std::vector<Vector2>& uv,
                      std::vector<int>& triangles);
  // The same with normals, as setNormals would leave them (strips built every frame: trails).
  void swapInGeometry(std::vector<Vector3>& vertices, std::vector<Vector3>& normals, std::vector<Color>& colors,
                      std::vector<Vector2>& uv, std::vector<int>& triangles);
  void recalculateNormals();
  void recalculateBounds();
  // A hint that the mesh changes often; back ends upload it with a streaming usage.
  void markDynamic() { dynamic_ = true; }
  bool isDynamic() const { return dynamic_; }

  // Merges the given pieces into this mesh (replacing its content). With mergeSubMeshes every
  // piece goes into one sub-mesh, otherwise each piece becomes its own. With useMatrices each
  // piece is moved by its transform (normals by its inverse transpose, and a mirroring
  // transform flips the winding so faces stay front-facing). Missing pieces are skipped with a
  // logged error; optional attributes missing on some pieces get defaults.
  void combineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true, bool useMatrices = true);

  // Back-end bookkeeping: identity and a counter bumped on every change.
  uint64_t renderId() const { return renderId_; }
  uint64_t version() const { return version_; }

 private:
  void changed() { ++version_; }
  // Null normals: the mesh has none.
  void swapInArrays(std::vector<Vector3>& vertices, std::vector<Vector3>* normals, std::vector<Color>& colors,
                    std::vector<Vector2>& uv, std::vector<int>& triangles);
  int maxIndex() const;

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Color> colors_;
  std::vector<Vector2> uv_;
  std::vector<Vector4> tangents_;
  std::vector<std::vector<int>> subMeshes_;
  std::vector<MeshTopology> topologies_;
  Bounds bounds_;
  bool dynamic_ = false;
  uint64_t renderId_;
  uint64_t version_ = 1;
};

}  // namespace hm
