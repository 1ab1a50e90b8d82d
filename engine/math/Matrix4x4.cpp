/*
 * Builds, multiplies and takes apart column-major 4x4 transforms. TRS writes the scaled rotation
 * axes into the first three columns and the position into the fourth; lossyScale and rotation read
 * those columns back, and lookAt goes through TRS too. glm does the determinant and the inverse,
 * over copies that keep the element order. No state is kept between calls.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"
#include "engine/math/UnitQuaternion.h"

#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>
#include <cstring>

namespace hm {

namespace {

glm::mat4 toGlm(const Matrix4x4& a) { return glm::make_mat4(a.m); }

// The raw copy relies on glm::mat4 being 16 packed floats in the same column-major order as m.
Matrix4x4 fromGlm(const glm::mat4& g) {
    Matrix4x4 r;
    std::memcpy(r.m, glm::value_ptr(g), sizeof r.m);
    return r;
}

} // namespace

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
    Vector3 r = multiplyPoint3x4(p);
    // The bottom row gives w. An affine matrix has w = 1 here, while one from perspective has w =
    // -p.z, so the division does the foreshortening.
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    if (w == 0.0f) return r;
    return r / w;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The element formulas below hold only for a unit quaternion; any other length would leak into
    // the scale.
    Quaternion q = detail::unitQuaternion(rotation);
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Scale multiplies whole columns because it acts before the rotation. With 90 degrees about Y
    // and scale.x = 2, yy = wy = 0.5, so column 0 becomes (0, 0, -2).
    r.m[0] = (1 - 2 * (yy + zz)) * scale.x;
    r.m[1] = 2 * (xy + wz) * scale.x;
    r.m[2] = 2 * (xz - wy) * scale.x;
    r.m[3] = 0;
    r.m[4] = 2 * (xy - wz) * scale.y;
    r.m[5] = (1 - 2 * (xx + zz)) * scale.y;
    r.m[6] = 2 * (yz + wx) * scale.y;
    r.m[7] = 0;
    r.m[8] = 2 * (xz + wy) * scale.z;
    r.m[9] = 2 * (yz - wx) * scale.z;
    r.m[10] = (1 - 2 * (xx + yy)) * scale.z;
    r.m[11] = 0;
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    r.m[15] = 1;
    return r;
}

float Matrix4x4::determinant() const { return glm::determinant(toGlm(*this)); }

Matrix4x4 Matrix4x4::inverse() const {
    glm::mat4 g = toGlm(*this);
    float det = glm::determinant(g);
    // The test is for exactly 0, so a tiny determinant still gets inverted. One that underflows
    // counts as singular: a uniform scale of 1e-16 gives 1e-48, which is 0 in a float.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    return fromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r.m[row * 4 + c] = m[c * 4 + row];
    return r;
}

bool Matrix4x4::isIdentity() const { return *this == identity(); }

// Lengths carry no sign, so a scale of (-2, 1, 1) reads back as (2, 1, 1).
Vector3 Matrix4x4::lossyScale() const {
    return {Vector3{m[0], m[1], m[2]}.magnitude(), Vector3{m[4], m[5], m[6]}.magnitude(),
            Vector3{m[8], m[9], m[10]}.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    Vector3 f{m[8], m[9], m[10]};
    Vector3 u{m[4], m[5], m[6]};
    // lookRotation would log an error for a zero forward, so collapsed axes are caught first. It
    // also normalises its input, which is what removes the scale. Column 0 is not consulted, so a
    // mirrored X goes unnoticed.
    if (f.sqrMagnitude() == 0 || u.sqrMagnitude() == 0) return Quaternion::identity();
    return Quaternion::lookRotation(f, u);
}

Matrix4x4 Matrix4x4::perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    Matrix4x4 r = zero();
    float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    // Negative when zFar > zNear. For near 1 and far 3, m[10] = -2 and m[14] = -3, so z = -1 maps
    // to -1 and z = -3 to (6 - 3) / 3 = 1.
    float depth = zNear - zFar;
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (zFar + zNear) / depth;
    r.m[11] = -1.0f;
    r.m[14] = 2.0f * zFar * zNear / depth;
    return r;
}

Matrix4x4 Matrix4x4::ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // Starts from identity, so m[15] stays 1 and w is 1 for points. With left 0 and right 800, x =
    // 0 lands on -1 and x = 800 on 1.
    Matrix4x4 r;
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    r.m[10] = -2.0f / (zFar - zNear);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::lookAt(Vector3 from, Vector3 to, Vector3 up) {
    Vector3 dir = to - from;
    // Coinciding points have no direction; identity is chosen here so that lookRotation does not
    // log an error.
    Quaternion q = dir.sqrMagnitude() > 0 ? Quaternion::lookRotation(dir, up) : Quaternion::identity();
    return TRS(from, q, Vector3::one());
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Each result column is the columns of `a` scaled by one column of `b`: four rows side by
    // side, which the compiler turns into vector operations. The sum keeps its order and its
    // leading 0 (0 + -0 is +0), so every element comes out as the plain triple loop gave it.
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        const float b0 = b.m[c * 4], b1 = b.m[c * 4 + 1], b2 = b.m[c * 4 + 2], b3 = b.m[c * 4 + 3];
        float col[4];
        for (int row = 0; row < 4; ++row)
            col[row] = (((0.0f + a.m[row] * b0) + a.m[4 + row] * b1) + a.m[8 + row] * b2) + a.m[12 + row] * b3;
        for (int row = 0; row < 4; ++row) r.m[c * 4 + row] = col[row];
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

// A NaN element makes a matrix unequal even to itself, while +0 and -0 match.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

} // namespace hm
