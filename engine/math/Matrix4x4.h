#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace hm {

// A 4x4 float matrix stored column-major (m[column * 4 + row]), the layout OpenGL
// and glm use, so it can be uploaded as is. Transforms act on column vectors:
// (A * B) applied to p is A(B(p)).
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() {
        Matrix4x4 r;
        for (float& v : r.m) v = 0;
        return r;
    }

    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr const float* data() const { return m; }

    constexpr Vector4 getColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    constexpr Vector4 getRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    constexpr void setColumn(int c, Vector4 v) {
        m[c * 4] = v.x; m[c * 4 + 1] = v.y; m[c * 4 + 2] = v.z; m[c * 4 + 3] = v.w;
    }
    constexpr void setRow(int r, Vector4 v) { m[r] = v.x; m[4 + r] = v.y; m[8 + r] = v.z; m[12 + r] = v.w; }
    constexpr Vector3 getPosition() const { return {m[12], m[13], m[14]}; }

    // Full projective transform of a point (divides by w; w == 0 leaves it undivided).
    Vector3 multiplyPoint(Vector3 p) const;
    // Affine transform of a point: the bottom row is taken as (0, 0, 0, 1). Faster.
    constexpr Vector3 multiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Direction: rotation and scale only, no translation.
    constexpr Vector3 multiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static constexpr Matrix4x4 translate(Vector3 v) {
        Matrix4x4 r;
        r.m[12] = v.x; r.m[13] = v.y; r.m[14] = v.z;
        return r;
    }
    static constexpr Matrix4x4 scale(Vector3 v) {
        Matrix4x4 r;
        r.m[0] = v.x; r.m[5] = v.y; r.m[10] = v.z;
        return r;
    }
    static Matrix4x4 rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }

    // A singular matrix (a zero scale, say) has no inverse: the result is the zero matrix.
    Matrix4x4 inverse() const;
    static Matrix4x4 inverse(const Matrix4x4& a) { return a.inverse(); }
    Matrix4x4 transpose() const;
    static Matrix4x4 transpose(const Matrix4x4& a) { return a.transpose(); }
    float determinant() const;
    bool isIdentity() const;
    // Rotation part of an affine matrix (scale removed).
    Quaternion rotation() const;
    // Per-axis scale of an affine matrix (lengths of the basis columns).
    Vector3 lossyScale() const;

    // OpenGL clip-space projections: the view looks down -Z, depth maps to [-1, 1].
    static Matrix4x4 perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The object-to-world matrix of something standing at `from` whose +Z faces `to`
    // (not a view matrix: a camera's view matrix is its inverse, with Z flipped for GL).
    static Matrix4x4 lookAt(Vector3 from, Vector3 to, Vector3 up);
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
// Exact, element by element.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

} // namespace hm
