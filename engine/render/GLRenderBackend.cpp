/*
 * Draws the engine's view lists with OpenGL 3.3 or ES 3.0. beginFrame() frees released resources
 * and clears an off-screen frame, renderView() runs the shadow pass and then the view's items,
 * blit() copies a texture through a material, endFrame() totals the statistics and present()
 * copies the frame to the window. Meshes, textures and targets are created on first use, kept by
 * render id and refreshed when their version, size or generation changes. Cached GL state skips
 * repeated calls, so code that changes GL directly must keep that cache in step. All of it needs
 * the GL context current.
 */
#include "engine/render/GLRenderBackend.h"

#if defined(__ANDROID__)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "engine/app/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderResources.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace hm {

namespace {

// The fragment shader writes this 8 out by hand in its light arrays and its loop, so they have to
// change together. Lights past the eighth are dropped.
constexpr int kMaxLights = 8;
constexpr int kShadowMapSize = 2048;

// One program family for every shader: lighting, beam clipping and the depth-only shadow pass
// are the only variants; colour, texture and vertex colour are always applied (white when
// absent), which keeps the variant count, and so the compile time on a phone, small.
enum class ProgramKind { Unlit, Lit, Beam, Depth, Mask, Count };

// The attribute locations match those upload() sets. Texture coordinates are scaled by
// uMainTexST.xy and then moved by .zw, so (2, 2, 0.5, 0) turns u = 0.25 into 1.0. vShadowPos is
// the position in the light's clip space, left undivided for the fragment shader.
const char* kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uMainTexST;
uniform mat4 uShadowVP;
out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
out vec4 vShadowPos;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vUV = aUV * uMainTexST.xy + uMainTexST.zw;
  vShadowPos = uShadowVP * world;
  gl_Position = uViewProj * world;
}
)";

// The defines that build() puts in front pick the variant. LIT starts from ambient light, blended
// by the normal's height when uTrilight is 1, so n.y = 0.5 is halfway from equator to sky. Point
// and spot lights fade with distance: at 5 of range 10 the factor is 1 - 25/100 = 0.75, squared to
// about 0.56. Shadows apply to light 0 only, averaged over four samples, and a point outside the
// shadow map counts as lit.
const char* kFragmentBody = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;
in vec4 vShadowPos;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uEmission;
#ifdef LIT
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uTrilight;
uniform int uLightCount;
uniform vec4 uLightPos[8];
uniform vec4 uLightColor[8];
uniform vec4 uLightSpot[8];
uniform int uShadowOn;
uniform sampler2DShadow uShadowMap;
float shadowFactor() {
  vec3 p = vShadowPos.xyz / vShadowPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float s = 0.0;
  s += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * texel, p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * texel, p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * texel, p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * texel, p.z));
  return s * 0.25;
}
#endif
#ifdef BEAM_CLIP
uniform vec3 uOrigin;
uniform float uClipDistance;
#endif
#ifdef MASK_TINT
uniform sampler2D uMaskTex;
uniform float uMaskSize;
uniform vec4 uMaskColor;
#endif
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef BEAM_CLIP
  if (distance(vWorldPos, uOrigin) > uClipDistance) discard;
#endif
  vec4 albedo = texture(uMainTex, vUV) * uColor * vColor;
#ifdef MASK_TINT
  // The mask is stretched about the screen centre by the mask size; its alpha says how much of
  // the (premultiplied) tint covers the picture there.
  vec2 maskUV = clamp((vUV - 0.5) / max(uMaskSize, 0.001) + 0.5, 0.0, 1.0);
  float m = texture(uMaskTex, maskUV).a;
  albedo.rgb = albedo.rgb * (1.0 - m * uMaskColor.a) + m * uMaskColor.rgb;
  albedo.a = 1.0;
#endif
#ifdef LIT
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = uAmbientSky;
  if (uTrilight == 1)
    light = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
  for (int i = 0; i < 8; ++i) {
    if (i >= uLightCount) break;
    vec3 toLight;
    float atten = 1.0;
    if (uLightPos[i].w < 0.5) {
      toLight = uLightPos[i].xyz;
    } else {
      vec3 d = uLightPos[i].xyz - vWorldPos;
      float dist = length(d);
      toLight = d / max(dist, 1e-4);
      float r = clamp(1.0 - (dist * dist) / (uLightColor[i].a * uLightColor[i].a), 0.0, 1.0);
      atten = r * r;
      if (uLightPos[i].w > 1.5) {
        float c = dot(-toLight, uLightSpot[i].xyz);
        atten *= smoothstep(uLightSpot[i].w, mix(uLightSpot[i].w, 1.0, 0.2), c);
      }
    }
    float lambert = max(dot(n, toLight), 0.0);
    if (i == 0 && uShadowOn == 1) lambert *= shadowFactor();
    light += uLightColor[i].rgb * lambert * atten;
  }
  fragColor = vec4(albedo.rgb * light + uEmission, albedo.a);
#else
  fragColor = vec4(albedo.rgb + uEmission, albedo.a);
#endif
}
)";

const char* kDepthFragment = R"(
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// One interleaved vertex: 12 floats, 48 bytes. upload() takes the attribute offsets from these
// members, so a new member also needs an attribute there and a location in the vertex shader.
struct Vertex {
  float p[3];
  float n[3];
  float c[4];
  float uv[2];
};

struct SubRange {
  size_t offsetBytes;
  GLsizei count;
  GLenum mode;
};

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  uint64_t version = 0;
  std::vector<SubRange> subs;
  size_t bytes = 0;
};

struct GpuTexture {
  GLuint tex = 0;
  uint64_t version = 0;
  size_t bytes = 0;
};

// A frame buffer with its attachments; fbo 0 means not created. depth is a renderbuffer, except in
// the shadow target, where it is a texture so that the lit shader can sample it. generation is the
// render texture's value when this was made.
struct GpuTarget {
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;
  unsigned generation = 0;
};

struct Program {
  GLuint id = 0;
  // -1 marks a uniform that the program does not have. GL ignores uploads to location -1, so
  // drawItem() can set uniforms without checking which variant is bound.
  GLint uModel = -1, uViewProj = -1, uNormalMatrix = -1, uMainTexST = -1, uShadowVP = -1, uMainTex = -1, uColor = -1,
        uEmission = -1, uAmbientSky = -1, uAmbientEquator = -1, uAmbientGround = -1, uTrilight = -1,
        uLightCount = -1, uLightPos = -1, uLightColor = -1, uLightSpot = -1, uShadowOn = -1, uShadowMap = -1,
        uOrigin = -1, uClipDistance = -1, uMaskTex = -1, uMaskSize = -1, uMaskColor = -1;
  // Serial of the view whose uniforms this program last received; 0 matches none, as serials start
  // at 1.
  uint64_t viewSerial = 0;
};

void normalMatrix(const Matrix4x4& m, float out[9]) {
  // Inverse transpose of the upper 3x3, so non-uniform scale keeps normals perpendicular.
  const float a = m.m[0], b = m.m[4], c = m.m[8];
  const float d = m.m[1], e = m.m[5], f = m.m[9];
  const float g = m.m[2], h = m.m[6], i = m.m[10];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float D = -(b * i - c * h), E = a * i - c * g, F = -(a * h - b * g);
  const float G = b * f - c * e, H = -(a * f - c * d), I = a * e - b * d;
  float det = a * A + b * B + c * C;
  // A model scaled to zero along an axis has determinant 0; the floor keeps the division below
  // finite.
  if (std::fabs(det) < 1e-12f) det = 1e-12f;
  const float k = 1.0f / det;
  // Column-major: the inverse transpose has the cofactors in place.
  out[0] = A * k; out[1] = B * k; out[2] = C * k;
  out[3] = D * k; out[4] = E * k; out[5] = F * k;
  out[6] = G * k; out[7] = H * k; out[8] = I * k;
}

}  // namespace

// Holds the GL objects and cached state of the backend. stats must be set before drawing, as
// drawSub() and shadowPass() write through it without a check.
struct GLRenderBackend::Impl {
  bool es = false;
  std::string header;
  Program programs[static_cast<int>(ProgramKind::Count)];
  // Keyed by render id. References into an unordered_map survive the insertion of other entries,
  // so the pointers from meshFor() and targetFor() hold until beginFrame() erases the entry.
  std::unordered_map<uint64_t, GpuMesh> meshes;
  std::unordered_map<uint64_t, GpuTexture> textures;
  std::unordered_map<uint64_t, GpuTarget> targets;
  GpuTarget frame;
  GpuTarget shadow;  // depth texture in `depth`
  GpuMesh blitQuad;
  GLuint white = 0;
  uint64_t viewSerial = 0;
  FrameInfo info;
  bool haveFrame = false;
  RenderStats* stats = nullptr;
  std::string lastError;
  std::set<GLenum> reportedErrors;

  // Cached state.
  GLuint boundProgram = 0;
  // -1 stands for unknown, so after resetStateCache() the next setter reaches GL.
  int blend = -1;
  int depthTest = -1, depthWrite = -1, cull = -1;
  GLuint boundTexture = 0;

  // Shadow state for the current view.
  bool shadowsOn = false;
  // Worked out in setViewUniforms() when the lit program gets its view, which has to happen before
  // drawItem() reads it.
  bool shadowLight = false;  // the first light casts the shadow map of this view
  Matrix4x4 shadowVP;

  GLuint compile(GLenum type, const std::string& src) {
    GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint okv = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &okv);
    if (!okv) {
      char log[2048] = {0};
      glGetShaderInfoLog(s, sizeof(log) - 1, nullptr, log);
      lastError = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
      glDeleteShader(s);
      return 0;
    }
    return s;
  }

  // Compiles and links one variant into its slot in programs. The slot is filled only after
  // linking succeeds, so a failed build leaves id 0 there and the driver's log in lastError.
  bool build(ProgramKind kind) {
    std::string defines;
    if (kind == ProgramKind::Lit) defines = "#define LIT 1\n";
    if (kind == ProgramKind::Beam) defines = "#define BEAM_CLIP 1\n";
    if (kind == ProgramKind::Mask) defines = "#define MASK_TINT 1\n";
    // The header goes first because #version has to open the source, and the defines follow so
    // that the #ifdef blocks see them.
    GLuint vs = compile(GL_VERTEX_SHADER, header + defines + kVertexBody);
    GLuint fs = compile(GL_FRAGMENT_SHADER, header + defines + (kind == ProgramKind::Depth ? kDepthFragment : kFragmentBody));
    if (!vs || !fs) {
      if (vs) glDeleteShader(vs);
      if (fs) glDeleteShader(fs);
      return false;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    glLinkProgram(prog);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint okv = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &okv);
    if (!okv) {
      char log[2048] = {0};
      glGetProgramInfoLog(prog, sizeof(log) - 1, nullptr, log);
      lastError = std::string("link: ") + log;
      glDeleteProgram(prog);
      return false;
    }
    Program& p = programs[static_cast<int>(kind)];
    p.id = prog;
// Each Program member bears the name of its GLSL uniform, so the macro finds the location and
// stores it from one word. A name the linker dropped as unused gives -1.
#define HM_LOC(name) p.name = glGetUniformLocation(prog, #name)
    HM_LOC(uModel); HM_LOC(uViewProj); HM_LOC(uNormalMatrix); HM_LOC(uMainTexST); HM_LOC(uShadowVP);
    HM_LOC(uMainTex); HM_LOC(uColor); HM_LOC(uEmission); HM_LOC(uAmbientSky); HM_LOC(uAmbientEquator);
    HM_LOC(uAmbientGround); HM_LOC(uTrilight); HM_LOC(uLightCount); HM_LOC(uLightPos); HM_LOC(uLightColor);
    HM_LOC(uLightSpot); HM_LOC(uShadowOn); HM_LOC(uShadowMap); HM_LOC(uOrigin); HM_LOC(uClipDistance);
    HM_LOC(uMaskTex); HM_LOC(uMaskSize); HM_LOC(uMaskColor);
#undef HM_LOC
    // glUniform calls act on the program in use, so it is made current first. The sampler units
    // stay with the program and need setting only once.
    glUseProgram(prog);
    boundProgram = prog;
    if (p.uMainTex >= 0) glUniform1i(p.uMainTex, 0);
    if (p.uShadowMap >= 0) glUniform1i(p.uShadowMap, 1);
    if (p.uMaskTex >= 0) glUniform1i(p.uMaskTex, 2);
    return true;
  }

  void useProgram(const Program& p) {
    if (boundProgram != p.id) {
      glUseProgram(p.id);
      boundProgram = p.id;
    }
  }

  void setBlend(BlendMode m) {
    const int v = static_cast<int>(m);
    if (blend == v) return;
    blend = v;
    if (m == BlendMode::Opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      // Alpha blending also builds up the target's alpha: source 0.5 over 0.5 gives 0.5 + 0.5 *
      // 0.5 = 0.75. The other branch adds the colour scaled by its alpha and leaves the target's
      // alpha alone.
      if (m == BlendMode::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
  }

  // Test and write are cached apart. GL writes no depth from draws while the test is off, whatever
  // the mask says, but glClear() still obeys the mask.
  void setDepth(bool test, bool write) {
    if (depthTest != static_cast<int>(test)) {
      depthTest = test;
      if (test) glEnable(GL_DEPTH_TEST); else glDisable(GL_DEPTH_TEST);
    }
    if (depthWrite != static_cast<int>(write)) {
      depthWrite = write;
      glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
  }

  void setCull(CullMode m) {
    const int v = static_cast<int>(m);
    if (cull == v) return;
    cull = v;
    if (m == CullMode::Off) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(m == CullMode::Back ? GL_BACK : GL_FRONT);
    }
  }

  void setMaskUniforms(const Program& p, const Material& mat, GLuint targetColor) {
    static const int idMaskTex = Shader::propertyToID("_MaskTex");
    static const int idMaskSize = Shader::propertyToID("_MaskSize");
    static const int idMaskColor = Shader::propertyToID("_ColorItensity");
    const Color c = mat.getColor(idMaskColor);
    glUniform4f(p.uMaskColor, c.r, c.g, c.b, c.a);
    glUniform1f(p.uMaskSize, mat.getFloat(idMaskSize));
    const auto mask = mat.getTexture(idMaskTex);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, mask ? textureFor(mask.get(), targetColor) : white);
    glActiveTexture(GL_TEXTURE0);
  }

  // Code that binds to unit 0 by itself, as texture2D() and makeTarget() do, must set boundTexture
  // too, or this check would skip a bind that is needed.
  void bindTexture(GLuint t) {
    if (boundTexture == t) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t);
    boundTexture = t;
  }

  // Forgets what GL is believed to be set to, without touching GL. Needed when other code may have
  // changed the state, so it runs at the start and end of each frame.
  void resetStateCache() {
    boundProgram = 0;
    blend = depthTest = depthWrite = cull = -1;
    boundTexture = 0;
  }

  void freeMesh(GpuMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    m = GpuMesh{};
  }

  void freeTarget(GpuTarget& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) {
      // Told apart by address: only the shadow target's depth is a texture. Passing a copy of
      // shadow would hand a texture name to glDeleteRenderbuffers().
      if (&t == &shadow)
        glDeleteTextures(1, &t.depth);
      else
        glDeleteRenderbuffers(1, &t.depth);
    }
    t = GpuTarget{};
  }

  // Creates the buffers on the first call and refills them on later ones. The attribute layout and
  // the index buffer binding are stored in the vertex array, so later calls bind only that and the
  // vertex buffer, whose binding is not part of it.
  void upload(GpuMesh& g, const Mesh& mesh) {
    if (!g.vao) {
      glGenVertexArrays(1, &g.vao);
      glGenBuffers(1, &g.vbo);
      glGenBuffers(1, &g.ibo);
      glBindVertexArray(g.vao);
      glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
      const GLsizei stride = sizeof(Vertex);
      glEnableVertexAttribArray(0);
      glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, p)));
      glEnableVertexAttribArray(1);
      glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, n)));
      glEnableVertexAttribArray(2);
      glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, c)));
      glEnableVertexAttribArray(3);
      glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    } else {
      glBindVertexArray(g.vao);
      glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    const auto& pos = mesh.vertices();
    const auto& nrm = mesh.normals();
    const auto& col = mesh.colors();
    const auto& uvs = mesh.uv();
    std::vector<Vertex> verts(pos.size());
    for (size_t i = 0; i < pos.size(); ++i) {
      Vertex& v = verts[i];
      v.p[0] = pos[i].x; v.p[1] = pos[i].y; v.p[2] = pos[i].z;
      // An array whose length differs from the positions is ignored as a whole: normals become up,
      // colours white and coordinates zero.
      Vector3 n = nrm.size() == pos.size() ? nrm[i] : Vector3::up();
      v.n[0] = n.x; v.n[1] = n.y; v.n[2] = n.z;
      Color c = col.size() == pos.size() ? col[i] : Color::white();
      v.c[0] = c.r; v.c[1] = c.g; v.c[2] = c.b; v.c[3] = c.a;
      Vector2 t = uvs.size() == pos.size() ? uvs[i] : Vector2::zero();
      v.uv[0] = t.x; v.uv[1] = t.y;
    }
    const GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(), usage);
    std::vector<uint32_t> indices;
    g.subs.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
      const auto& idx = mesh.getIndices(s);
      // The offset is taken before this sub-mesh's indices are added: after a first sub-mesh of 6
      // indices the second starts at byte 24.
      g.subs.push_back({indices.size() * sizeof(uint32_t), static_cast<GLsizei>(idx.size()),
                        mesh.getTopology(s) == MeshTopology::Lines ? static_cast<GLenum>(GL_LINES)
                                                                   : static_cast<GLenum>(GL_TRIANGLES)});
      for (int i : idx) indices.push_back(static_cast<uint32_t>(i));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 usage);
    g.version = mesh.version();
    g.bytes = verts.size() * sizeof(Vertex) + indices.size() * sizeof(uint32_t);
  }

  GpuMesh* meshFor(const Mesh* mesh) {
    if (!mesh) return nullptr;
    GpuMesh& g = meshes[mesh->renderId()];
    if (g.version != mesh->version()) upload(g, *mesh);
    return &g;
  }

  void applySampler(const Texture& t, bool mipmaps) {
    GLint minF = GL_LINEAR, magF = GL_LINEAR;
    if (t.filterMode() == FilterMode::Point) minF = magF = GL_NEAREST;
    // A mipmap filter on a texture without mipmaps would make it incomplete, and it would sample
    // as black, so trilinear falls back to linear when there are none.
    if (mipmaps && t.filterMode() == FilterMode::Trilinear) minF = GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minF);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magF);
    const GLint wrap = t.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }

  GLuint texture2D(const Texture2D& t) {
    GpuTexture& g = textures[t.renderId()];
    // Pixels, mipmaps and sampler settings are sent together, only when the version differs;
    // otherwise the stored texture is returned as it is.
    if (g.version != t.version()) {
      if (!g.tex) glGenTextures(1, &g.tex);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, g.tex);
      boundTexture = g.tex;
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   t.getPixels32().data());
      const bool mips = t.filterMode() == FilterMode::Trilinear;
      if (mips) glGenerateMipmap(GL_TEXTURE_2D);
      applySampler(t, mips);
      g.version = t.version();
      g.bytes = static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4;
    }
    return g.tex;
  }

  // Gives the GPU side of a render texture, rebuilding it when its size or generation changed,
  // which loses the old contents. Creating one leaves its frame buffer bound, so renderView()
  // binds its target after this call.
  GpuTarget* targetFor(RenderTexture& rt) {
    GpuTarget& t = targets[rt.renderId()];
    if (t.fbo && (t.width != rt.width() || t.height != rt.height() || t.generation != rt.generation())) freeTarget(t);
    if (!t.fbo) {
      makeTarget(t, rt.width(), rt.height(), rt.depth());
      t.generation = rt.generation();
      glBindTexture(GL_TEXTURE_2D, t.color);
      applySampler(rt, false);
      boundTexture = t.color;
      rt.markCreated();
    }
    return &t;
  }

  // Makes a colour texture and, when depthBits is above 0, a depth buffer: 24 bits from 24 up,
  // otherwise 16. The pixels start undefined. It expects t to be empty, since it overwrites the
  // names without deleting them.
  bool makeTarget(GpuTarget& t, int w, int h, int depthBits) {
    t.width = w;
    t.height = h;
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenTextures(1, &t.color);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t.color);
    boundTexture = t.color;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (depthBits > 0) {
      glGenRenderbuffers(1, &t.depth);
      glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
      glRenderbufferStorage(GL_RENDERBUFFER, depthBits >= 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, w, h);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete) Debug::logError("OpenGL: a " + std::to_string(w) + "x" + std::to_string(h) + " frame buffer is incomplete");
    return complete;
  }

  // Built once, on the first view that needs shadows, and then kept until the backend goes. A
  // failure frees the target again, so fbo is 0 and the next such view makes another attempt.
  bool ensureShadowMap() {
    if (shadow.fbo) return true;
    glGenFramebuffers(1, &shadow.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadow.fbo);
    glGenTextures(1, &shadow.depth);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow.depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of comparing the reference depth with the stored one rather
    // than the depth itself, as sampler2DShadow requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow.depth, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    shadow.width = shadow.height = kShadowMapSize;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Debug::logError("OpenGL: the shadow map frame buffer is incomplete; shadows are off");
      freeTarget(shadow);
      return false;
    }
    return true;
  }

  // Finds the GL texture to sample: white for a null texture, the uploaded copy of a Texture2D, or
  // the colour attachment of a render texture. Whatever is not a Texture2D is cast to
  // RenderTexture unchecked, so a new kind of texture needs its own branch.
  GLuint textureFor(const Texture* t, GLuint currentTargetColor) {
    if (!t) return white;
    if (t->kind() == Texture::Kind::Texture2D) return texture2D(static_cast<const Texture2D&>(*t));
    auto& rt = const_cast<RenderTexture&>(static_cast<const RenderTexture&>(*t));
    GpuTarget* g = targetFor(rt);
    // Sampling the texture being drawn into is undefined; show white instead.
    return g->color == currentTargetColor ? white : g->color;
  }

  // An out-of-range or empty sub-mesh draws nothing. The caller has set program, uniforms and
  // state; only the vertex array is bound here. Line sub-meshes count as a draw call but add no
  // triangles.
  void drawSub(const GpuMesh& g, int subMesh) {
    if (subMesh < 0 || subMesh >= static_cast<int>(g.subs.size())) return;
    const SubRange& r = g.subs[static_cast<size_t>(subMesh)];
    if (r.count == 0) return;
    glBindVertexArray(g.vao);
    glDrawElements(r.mode, r.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(r.offsetBytes));
    ++stats->drawCalls;
    if (r.mode == GL_TRIANGLES) stats->triangles += r.count / 3;
  }

  // Sends what is the same for the whole view, once per program and view. The program must already
  // be in use, since glUniform writes to the current one. Changing the view data without raising
  // viewSerial would leave the old values in place.
  void setViewUniforms(Program& p, const ViewDrawList& view) {
    if (p.viewSerial == viewSerial) return;
    p.viewSerial = viewSerial;
    glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, view.viewProjection.data());
    const FrameLighting& L = info.lighting;
    // Only the lit variant has uAmbientSky, so the others skip the light work.
    if (p.uAmbientSky >= 0) {
      glUniform3f(p.uAmbientSky, L.ambientSky.r, L.ambientSky.g, L.ambientSky.b);
      glUniform3f(p.uAmbientEquator, L.ambientEquator.r, L.ambientEquator.g, L.ambientEquator.b);
      glUniform3f(p.uAmbientGround, L.ambientGround.r, L.ambientGround.g, L.ambientGround.b);
      glUniform1i(p.uTrilight, L.trilight ? 1 : 0);
      float pos[kMaxLights * 4] = {0}, col[kMaxLights * 4] = {0}, spot[kMaxLights * 4] = {0};
      const int n = std::min(kMaxLights, static_cast<int>(L.lights.size()));
      for (int i = 0; i < n; ++i) {
        const LightData& l = L.lights[static_cast<size_t>(i)];
        const bool dir = l.type == LightType::Directional;
        // A directional light sends the direction towards the light, the others their position.
        // The fourth value tells the shader which: 0 directional, 1 point, 2 spot.
        Vector3 v = dir ? -l.direction.normalized() : l.position;
        pos[i * 4] = v.x; pos[i * 4 + 1] = v.y; pos[i * 4 + 2] = v.z;
        pos[i * 4 + 3] = dir ? 0.0f : (l.type == LightType::Point ? 1.0f : 2.0f);
        col[i * 4] = l.color.r * l.intensity; col[i * 4 + 1] = l.color.g * l.intensity;
        // The range travels in the alpha slot. The shader divides by its square, so it is kept
        // above zero.
        col[i * 4 + 2] = l.color.b * l.intensity; col[i * 4 + 3] = std::max(l.range, 1e-3f);
        Vector3 d = l.direction.normalized();
        spot[i * 4] = d.x; spot[i * 4 + 1] = d.y; spot[i * 4 + 2] = d.z;
        // The cosine of half the cone angle: 30 degrees gives cos(15), about 0.966. The shader
        // fades the light in from there to about 0.973, a fifth of the way to 1.
        spot[i * 4 + 3] = std::cos(l.spotAngle * 0.5f * 3.14159265f / 180.0f);
      }
      glUniform1i(p.uLightCount, n);
      glUniform4fv(p.uLightPos, kMaxLights, pos);
      glUniform4fv(p.uLightColor, kMaxLights, col);
      glUniform4fv(p.uLightSpot, kMaxLights, spot);
      // Shadows belong to the first light, which is a directional one when any exists.
      shadowLight = shadowsOn && n > 0 && L.lights[0].type == LightType::Directional && L.lights[0].shadows;
      glUniform1i(p.uShadowOn, shadowLight ? 1 : 0);
      glUniformMatrix4fv(p.uShadowVP, 1, GL_FALSE, shadowVP.data());
    }
  }

  void drawItem(const DrawItem& item, const ViewDrawList& view, GLuint targetColor) {
    GpuMesh* g = meshFor(item.mesh);
    if (!g) return;
    const Material* mat = item.material;
    const Shader* shader = mat && mat->shader() ? mat->shader() : Shader::errorShader();
    const ShaderDesc& d = shader->desc();
    // Lit wins over beam clipping, and beam clipping over the mask tint. An item uses one variant,
    // so a shader that sets several flags gets only the first.
    ProgramKind kind = d.lit ? ProgramKind::Lit
                              : (d.beamClip ? ProgramKind::Beam : (d.maskTint ? ProgramKind::Mask : ProgramKind::Unlit));
    Program& p = programs[static_cast<int>(kind)];
    if (!p.id) return;
    useProgram(p);
    setViewUniforms(p, view);
    setBlend(d.blend);
    setDepth(d.zTest && view.depthTest, d.zWrite && view.depthTest);
    setCull(d.cull);
    if (item.scissor) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(item.scissorRect.x), static_cast<GLint>(item.scissorRect.y),
                static_cast<GLsizei>(std::max(0.0f, item.scissorRect.width)),
                static_cast<GLsizei>(std::max(0.0f, item.scissorRect.height)));
    }

    static const int idColor = Shader::propertyToID("_Color");
    static const int idTint = Shader::propertyToID("_TintColor");
    static const int idMainTex = Shader::propertyToID("_MainTex");
    static const int idAlpha = Shader::propertyToID("_Alpha");
    static const int idEmission = Shader::propertyToID("_EmissionColor");
    static const int idOrigin = Shader::propertyToID("_origin");
    static const int idClip = Shader::propertyToID("_clippingDistance");

    Color c = Color::white();
    Color e = Color::black();
    Vector4 st{1, 1, 0, 0};
    const Texture* tex = item.mainTexture;
    if (mat) {
      // The tint is doubled, so a mid grey of 0.5 leaves the texture's colour unchanged: 0.5 * 2 =
      // 1.
      if (d.tintColor)
        c = mat->getColor(idTint) * 2.0f;
      else if (shader->hasProperty(idColor))
        c = mat->getColor(idColor);
      if (shader->hasProperty(idAlpha)) c.a *= mat->getFloat(idAlpha);
      if (shader->hasProperty(idEmission)) e = mat->getColor(idEmission);
      st = mat->mainTextureDrawST();
      // The item's own texture, when set, wins over the material's. A shader that is not textured
      // samples white instead, so its colour comes through unchanged.
      if (!tex && d.textured) tex = mat->getTexture(idMainTex).get();
    }
    if (shader == Shader::errorShader()) c = Color(1, 0, 1, 1);
    glUniform4f(p.uColor, c.r, c.g, c.b, c.a);
    glUniform3f(p.uEmission, e.r, e.g, e.b);
    glUniform4f(p.uMainTexST, st.x, st.y, st.z, st.w);
    if (kind == ProgramKind::Beam && mat) {
      Vector4 o = mat->getVector(idOrigin);
      glUniform3f(p.uOrigin, o.x, o.y, o.z);
      glUniform1f(p.uClipDistance, mat->getFloat(idClip));
    }
    // Overrides the value from setViewUniforms(), because items can refuse shadows one by one. It
    // is set for every lit item, or the last item's choice would stay.
    if (kind == ProgramKind::Lit) glUniform1i(p.uShadowOn, shadowLight && item.receiveShadows ? 1 : 0);
    if (kind == ProgramKind::Mask && mat) setMaskUniforms(p, *mat, targetColor);
    bindTexture(d.textured ? textureFor(tex, targetColor) : white);
    glUniformMatrix4fv(p.uModel, 1, GL_FALSE, item.model.data());
    float nm[9];
    normalMatrix(item.model, nm);
    glUniformMatrix3fv(p.uNormalMatrix, 1, GL_FALSE, nm);
    drawSub(*g, item.subMesh);
    if (item.scissor) glDisable(GL_SCISSOR_TEST);
  }

  // Renders the casters' depth from the light into the shadow map and leaves it on texture unit 1.
  // shadowsOn is cleared first and set only near the end, so each early return leaves the view
  // without shadows. The caller has to bind its own target and viewport afterwards.
  void shadowPass(const ViewDrawList& view) {
    shadowsOn = false;
    if (!view.shadows || view.shadowCasters.empty() || !programs[static_cast<int>(ProgramKind::Depth)].id) return;
    if (!ensureShadowMap()) return;
    Program& p = programs[static_cast<int>(ProgramKind::Depth)];
    glBindFramebuffer(GL_FRAMEBUFFER, shadow.fbo);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    // Depth writes have to be on before the clear, as glClear() obeys the depth mask.
    setDepth(true, true);
    glClear(GL_DEPTH_BUFFER_BIT);
    setBlend(BlendMode::Opaque);
    setCull(CullMode::Off);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, by 2 times the slope plus 4 smallest depth
    // steps. Without it, lit surfaces would shadow themselves in stripes.
    glPolygonOffset(2.0f, 4.0f);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    useProgram(p);
    glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, view.shadowViewProjection.data());
    for (const DrawItem& item : view.shadowCasters) {
      GpuMesh* g = meshFor(item.mesh);
      if (!g) continue;
      glUniformMatrix4fv(p.uModel, 1, GL_FALSE, item.model.data());
      glBindVertexArray(g->vao);
      if (item.subMesh >= 0 && item.subMesh < static_cast<int>(g->subs.size())) {
        const SubRange& r = g->subs[static_cast<size_t>(item.subMesh)];
        if (r.count > 0 && r.mode == GL_TRIANGLES) {
          glDrawElements(r.mode, r.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(r.offsetBytes));
          ++stats->shadowDrawCalls;
        }
      }
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow.depth);
    glActiveTexture(GL_TEXTURE0);
    shadowVP = view.shadowViewProjection;
    shadowsOn = true;
    p.viewSerial = 0;
  }

  bool ensureFrame(int w, int h) {
    if (frame.fbo && (frame.width != w || frame.height != h)) freeTarget(frame);
    if (!frame.fbo) return makeTarget(frame, w, h, 24);
    return true;
  }

  // Reads a target's colour into out, which is resized to fit, and then binds the frame, whatever
  // was bound before. Returns false when the target has no frame buffer. glReadPixels() into
  // memory waits for the GPU to finish, so it is slow in the middle of a frame.
  bool readTarget(const GpuTarget& t, PixelImage& out, bool opaque) {
    if (!t.fbo || t.width <= 0 || t.height <= 0) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    out.width = t.width;
    out.height = t.height;
    out.rgba.assign(static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    out.flipVertically();
    if (opaque)
      for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    glBindFramebuffer(GL_FRAMEBUFFER, frame.fbo);
    return true;
  }
};

// Needs a current context. Each failure stores a message in error_ and returns early, and ok_
// turns true only on the last line; renderView(), blit(), present() and the two reads check it. GL
// objects stored in Impl before a failure are still freed by the destructor.
GLRenderBackend::GLRenderBackend() : impl_(std::make_unique<Impl>()) {
  impl_->stats = &stats_;
  const char* ver = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* ren = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!ver) {
    error_ = "no current OpenGL context";
    return;
  }
  version_ = ver;
  renderer_ = ren ? ren : "OpenGL";
  es_ = version_.find("OpenGL ES") != std::string::npos;
  int major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  if (major < 3 || (!es_ && major == 3 && minor < 3)) {
    error_ = "OpenGL " + version_ + " is older than 3.3 (ES 3.0)";
    return;
  }
  impl_->es = es_;
  // The shader bodies are the same for both. ES also needs default precisions, as it has none for
  // floats in fragment shaders or for shadow samplers.
  impl_->header = es_ ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n"
                      : "#version 330 core\n";
  for (ProgramKind k : {ProgramKind::Unlit, ProgramKind::Lit, ProgramKind::Beam, ProgramKind::Depth, ProgramKind::Mask})
    if (!impl_->build(k)) {
      error_ = "shader build failed: " + impl_->lastError;
      return;
    }
  // A white texel for everything untextured.
  glGenTextures(1, &impl_->white);
  glBindTexture(GL_TEXTURE_2D, impl_->white);
  const uint8_t px[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Quad covering clip space for blits.
  {
    auto q = Mesh::create("BlitQuad");
    q->setVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    q->setUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    q->setTriangles({0, 1, 2, 0, 2, 3});
    impl_->upload(impl_->blitQuad, *q);
  }
  // Front faces wind clockwise in this engine.
  glFrontFace(GL_CW);
  ok_ = true;
}

// Frees the GL objects by hand, so the context still has to be current when the backend is
// destroyed. impl_ goes after this body, and destroying it alone would free no GL object.
GLRenderBackend::~GLRenderBackend() {
  Impl& m = *impl_;
  for (auto& [id, g] : m.meshes) m.freeMesh(g);
  for (auto& [id, t] : m.textures)
    if (t.tex) glDeleteTextures(1, &t.tex);
  for (auto& [id, t] : m.targets) m.freeTarget(t);
  m.freeTarget(m.frame);
  m.freeTarget(m.shadow);
  m.freeMesh(m.blitQuad);
  if (m.white) glDeleteTextures(1, &m.white);
  for (auto& p : m.programs)
    if (p.id) glDeleteProgram(p.id);
}

void GLRenderBackend::beginFrame(const FrameInfo& frame) {
  Impl& m = *impl_;
  // An id does not say what kind of resource it was, so it is tried in each map. Doing this at the
  // start of a frame keeps a GPU copy alive through the rest of the frame in which it was
  // released.
  for (uint64_t id : RenderResources::takeReleased()) {
    if (auto it = m.meshes.find(id); it != m.meshes.end()) {
      m.freeMesh(it->second);
      m.meshes.erase(it);
    }
    if (auto it = m.textures.find(id); it != m.textures.end()) {
      if (it->second.tex) glDeleteTextures(1, &it->second.tex);
      m.textures.erase(it);
    }
    if (auto it = m.targets.find(id); it != m.targets.end()) {
      m.freeTarget(it->second);
      m.targets.erase(it);
    }
  }
  m.info = frame;
  // Another layer (the debug GUI) may have changed GL state since our last frame.
  m.resetStateCache();
  ++stats_.frames;
  stats_.views = stats_.drawCalls = stats_.triangles = stats_.shadowDrawCalls = stats_.blits = 0;
  stats_.textureViews = 0;
  m.ensureFrame(std::max(1, frame.width), std::max(1, frame.height));
  glBindFramebuffer(GL_FRAMEBUFFER, m.frame.fbo);
  glViewport(0, 0, m.frame.width, m.frame.height);
  glDisable(GL_SCISSOR_TEST);
  // These go straight to GL because the cache was just reset; the first setDepth() will set the
  // mask again. Without them, a mask left off by another layer would make the clear below do
  // nothing.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Front faces wind clockwise in this engine; another layer may have changed it.
  glFrontFace(GL_CW);
  m.haveFrame = true;
}

void GLRenderBackend::renderView(const ViewDrawList& view) {
  if (!ok_) return;
  Impl& m = *impl_;
  ++stats_.views;
  ++m.viewSerial;
  // The shadow pass runs before the target is bound, because it binds its own frame buffer and
  // viewport.
  m.shadowPass(view);
  GpuTarget* target = &m.frame;
  if (view.target) {
    target = m.targetFor(*view.target);
    view.target->markRendered();
    ++stats_.textureViews;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
  const GLint x = static_cast<GLint>(std::lround(view.pixelRect.x));
  const GLint y = static_cast<GLint>(std::lround(view.pixelRect.y));
  const GLsizei w = static_cast<GLsizei>(std::lround(view.pixelRect.width));
  const GLsizei h = static_cast<GLsizei>(std::lround(view.pixelRect.height));
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  GLbitfield clear = 0;
  if (view.clearFlags == CameraClearFlags::Skybox || view.clearFlags == CameraClearFlags::SolidColor)
    clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  else if (view.clearFlags == CameraClearFlags::Depth)
    clear = GL_DEPTH_BUFFER_BIT;
  if (clear) {
    // Only the camera's rect is cleared, so side-by-side cameras keep each other's pixels.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
    // The last item may have turned depth writes off, and the clear would then skip the depth
    // buffer. The depth test keeps its current state.
    m.setDepth(m.depthTest == 1, true);
    glClear(clear);
    glDisable(GL_SCISSOR_TEST);
  }
  for (const DrawItem& item : view.items) m.drawItem(item, view, target->color);
  m.shadowsOn = false;
  m.shadowLight = false;
}

// Draws source over the whole target with a material, or as a plain copy when there is none. A
// null dest means the frame, and a null source samples white. A lit shader gets no lighting here,
// as the choice of variant below leaves Lit out.
void GLRenderBackend::blit(const Texture* source, RenderTexture* dest, const Material* material) {
  if (!ok_) return;
  Impl& m = *impl_;
  ++stats_.blits;
  GpuTarget* target = dest ? m.targetFor(*dest) : &m.frame;
  glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
  glViewport(0, 0, target->width, target->height);
  glDisable(GL_SCISSOR_TEST);
  static Shader* copyShader = Shader::find("Hidden/BlitCopy");
  static Material copyMaterial(copyShader);
  const Material* mat = material ? material : &copyMaterial;
  ViewDrawList v;
  v.depthTest = false;
  // Makes setViewUniforms() send v's matrix to the program; the next view raises the serial again
  // and so replaces it.
  ++m.viewSerial;
  // The quad is already in clip space.
  GpuMesh& g = m.blitQuad;
  const Shader* shader = mat->shader() ? mat->shader() : Shader::errorShader();
  const ShaderDesc& d = shader->desc();
  ProgramKind kind = d.beamClip ? ProgramKind::Beam : (d.maskTint ? ProgramKind::Mask : ProgramKind::Unlit);
  Program& p = m.programs[static_cast<int>(kind)];
  m.useProgram(p);
  m.setViewUniforms(p, v);
  if (kind == ProgramKind::Mask) m.setMaskUniforms(p, *mat, target->color);
  m.setBlend(d.blend);
  m.setDepth(false, false);
  m.setCull(CullMode::Off);
  static const int idColor = Shader::propertyToID("_Color");
  static const int idMainTex = Shader::propertyToID("_MainTex");
  Color c = shader->hasProperty(idColor) ? mat->getColor(idColor) : Color::white();
  Vector4 st = mat->getTextureST(idMainTex);
  glUniform4f(p.uColor, c.r, c.g, c.b, c.a);
  glUniform3f(p.uEmission, 0, 0, 0);
  glUniform4f(p.uMainTexST, st.x, st.y, st.z, st.w);
  m.bindTexture(m.textureFor(source, target->color));
  const Matrix4x4 id = Matrix4x4::identity();
  glUniformMatrix4fv(p.uModel, 1, GL_FALSE, id.data());
  float nm[9];
  normalMatrix(id, nm);
  glUniformMatrix3fv(p.uNormalMatrix, 1, GL_FALSE, nm);
  m.drawSub(g, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, m.frame.fbo);
}

void GLRenderBackend::endFrame() {
  Impl& m = *impl_;
  // Leave the frame bound with a full viewport: whatever draws after the render phase (the debug
  // GUI) lands in the frame too.
  glBindFramebuffer(GL_FRAMEBUFFER, m.frame.fbo);
  glViewport(0, 0, m.frame.width, m.frame.height);
  glBindVertexArray(0);
  glUseProgram(0);
  m.resetStateCache();
  size_t tb = 0;
  for (auto& [id, t] : m.textures) tb += t.bytes;
  for (auto& [id, t] : m.targets) tb += static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4;
  stats_.textureBytes = tb;
  stats_.gpuMeshes = m.meshes.size();
  stats_.gpuTextures = m.textures.size() + m.targets.size();
  // A GL error is a bug here; say so once per kind instead of every frame.
  for (GLenum err = glGetError(); err != GL_NO_ERROR; err = glGetError())
    if (m.reportedErrors.insert(err).second) {
      char hex[16];
      std::snprintf(hex, sizeof(hex), "0x%04X", static_cast<unsigned>(err));
      Debug::logError(std::string("OpenGL error ") + hex + " during a frame");
    }
}

bool GLRenderBackend::readFrame(PixelImage& out) {
  if (!ok_ || !impl_->haveFrame) return false;
  return impl_->readTarget(impl_->frame, out, true);
}

// Looks the target up rather than creating it, so a texture with no GPU side gives false. Alpha is
// kept as drawn, while readFrame() forces it to 255.
bool GLRenderBackend::readRenderTexture(RenderTexture& texture, PixelImage& out) {
  if (!ok_) return false;
  auto it = impl_->targets.find(texture.renderId());
  if (it == impl_->targets.end()) return false;
  return impl_->readTarget(it->second, out, false);
}

// Copies the frame to the window, which is frame buffer 0. The scissor also applies to blits, so
// it is turned off first. Equal sizes copy pixel for pixel; otherwise the linear filter stretches
// the picture to fit, without keeping its proportions. Swapping the window's buffers is left to
// the caller.
void GLRenderBackend::present(int width, int height) {
  Impl& m = *impl_;
  if (!ok_ || !m.frame.fbo || width <= 0 || height <= 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m.frame.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, m.frame.width, m.frame.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                    m.frame.width == width && m.frame.height == height ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, m.frame.fbo);
}

}  // namespace hm
