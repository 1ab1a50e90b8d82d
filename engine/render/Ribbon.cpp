#include "engine/render/Ribbon.h"

#include "engine/render/Mesh.h"

namespace hm {

namespace {
// Hundreds of strips are rebuilt a frame (every shot's trail). They are built in these arrays and
// swapped into the mesh, which hands back its previous ones: once the arrays have grown, a
// rebuild allocates and frees nothing.
struct Scratch {
  std::vector<Vector3> looped;
  std::vector<float> along;
  std::vector<Vector3> verts;
  std::vector<Vector3> norms;
  std::vector<Color> cols;
  std::vector<Vector2> uvs;
  std::vector<int> tris;
};
}  // namespace

void Ribbon::build(Mesh& mesh, const std::vector<Vector3>& pointsIn, float startWidth, float endWidth, Color startColor,
                   Color endColor) const {
  static thread_local Scratch s;
  // The points are copied only to close a loop.
  s.looped.clear();
  if (loop && pointsIn.size() > 2) {
    s.looped.assign(pointsIn.begin(), pointsIn.end());
    s.looped.push_back(pointsIn.front());
  }
  const std::vector<Vector3>& points = s.looped.empty() ? pointsIn : s.looped;
  const size_t n = points.size();
  if (n < 2) {
    mesh.clear();
    return;
  }

  std::vector<float>& along = s.along;
  along.assign(n, 0.0f);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector3::distance(points[i - 1], points[i]);
  const float total = along[n - 1] > 1e-6f ? along[n - 1] : 1.0f;

  std::vector<Vector3>& verts = s.verts;
  std::vector<Color>& cols = s.cols;
  std::vector<Vector2>& uvs = s.uvs;
  std::vector<Vector3>& norms = s.norms;
  verts.clear();
  cols.clear();
  uvs.clear();
  norms.clear();
  verts.reserve(n * 2);
  cols.reserve(n * 2);
  uvs.reserve(n * 2);
  norms.reserve(n * 2);
  Vector3 lastSide = Vector3::right();
  for (size_t i = 0; i < n; ++i) {
    Vector3 tangent = (i + 1 < n ? points[i + 1] - points[i] : points[i] - points[i - 1]);
    if (i > 0 && i + 1 < n) tangent = points[i + 1] - points[i - 1];
    tangent = tangent.normalized();
    Vector3 toViewer = useViewDirection ? -viewDirection : (eye - points[i]);
    Vector3 side = Vector3::cross(tangent, toViewer).normalized();
    // A segment pointing straight at the viewer has no side; keep the previous one.
    if (side.sqrMagnitude() < 0.5f) side = lastSide;
    lastSide = side;
    const float t = along[i] / total;
    const float half = (startWidth + (endWidth - startWidth) * t) * 0.5f;
    const Color c = Color::lerp(startColor, endColor, t);
    verts.push_back(points[i] - side * half);
    verts.push_back(points[i] + side * half);
    cols.push_back(c);
    cols.push_back(c);
    uvs.push_back({t, 0});
    uvs.push_back({t, 1});
    Vector3 nrm = toViewer.normalized();
    norms.push_back(nrm);
    norms.push_back(nrm);
  }
  std::vector<int>& tris = s.tris;
  tris.clear();
  tris.reserve((n - 1) * 12);
  for (size_t i = 0; i + 1 < n; ++i) {
    int a = static_cast<int>(i * 2), b = a + 1, c = a + 2, d = a + 3;
    // Both windings, so the strip shows from either side whatever the material's culling.
    tris.insert(tris.end(), {a, b, d, a, d, c, a, d, b, a, c, d});
  }
  mesh.swapInGeometry(verts, norms, cols, uvs, tris);
}

}  // namespace hm
