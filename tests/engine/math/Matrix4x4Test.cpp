/*
 * Checks that Matrix4x4 builds, multiplies, inverts and projects under one set of conventions:
 * column-major storage, column vectors, and products that apply the right operand first. Most
 * tests build a matrix from translation, rotation and scale, then compare its effect on points
 * with the same steps done by hand. Two tests compare raw bytes instead of using a tolerance, so a
 * reordered sum in the product or in TRS can fail them even when the result is mathematically
 * equal.
 */
#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using hm::Matrix4x4;
using hm::Quaternion;
using hm::Vector3;
using hm::Vector4;

namespace {

::testing::AssertionResult nearMatrix(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-5f) {
    // The tolerance is absolute, so it suits elements of moderate size. The first element beyond
    // it ends the comparison and is reported by its storage index, column * 4 + row.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > eps)
            return ::testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Matrix4x4, TRSTimesItsInverseIsIdentity) {
    struct Case {
        Vector3 t;
        Vector3 euler;
        Vector3 s;
    };
    // No scale component is zero, since that would leave no inverse. The -1 in the last case
    // mirrors an axis, which the inverse has to undo as well.
    const Case cases[] = {
        {{1, 2, 3}, {10, 20, 30}, {2, 3, 4}},
        {{-50, 0, 7}, {0, 180, 0}, {1, 1, 1}},
        {{0, 0, 0}, {90, 45, -30}, {0.5f, -1, 2}},
    };
    for (const Case& c : cases) {
        Matrix4x4 m = Matrix4x4::TRS(c.t, Quaternion::euler(c.euler), c.s);
        EXPECT_TRUE(nearMatrix(m * m.inverse(), Matrix4x4::identity()));
        EXPECT_TRUE(nearMatrix(m.inverse() * m, Matrix4x4::identity()));
    }
}

TEST(Matrix4x4, TRSScalesThenRotatesThenTranslates) {
    Vector3 pos{1, 2, 3}, scale{2, 3, 4};
    Quaternion rot = Quaternion::euler(10, 20, 30);
    Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    Vector3 p{1, -1, 0.5f};
    EXPECT_TRUE(hm::near3(m.multiplyPoint3x4(p), rot * Vector3::scale(p, scale) + pos));
    // With a bottom row of 0 0 0 1 the resulting w is 1, so the full transform and the 3x4
    // shortcut agree. They part ways for projections.
    EXPECT_TRUE(hm::near3(m.multiplyPoint(p), m.multiplyPoint3x4(p)));
    // Vectors are directions, so the translation is left out.
    EXPECT_TRUE(hm::near3(m.multiplyVector(p), rot * Vector3::scale(p, scale)));
    EXPECT_TRUE(hm::near3(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4(p)), p));
    EXPECT_EQ(m.getPosition(), pos);
    EXPECT_TRUE(hm::near3(m.lossyScale(), scale));
    EXPECT_TRUE(hm::sameRotation(m.rotation(), rot));
}

TEST(Matrix4x4, ProductComposesRightToLeft) {
    Matrix4x4 t = Matrix4x4::translate({10, 0, 0});
    Matrix4x4 s = Matrix4x4::scale({2, 2, 2});
    // Scaling first gives 2 + 10 = 12 on x; translating first, on the next line, gives (1 + 10) *
    // 2 = 22.
    EXPECT_EQ((t * s).multiplyPoint3x4({1, 1, 1}), (Vector3{12, 2, 2}));
    EXPECT_EQ((s * t).multiplyPoint3x4({1, 1, 1}), (Vector3{22, 2, 2}));
    Vector4 h = (t * s) * Vector4{1, 1, 1, 1};
    EXPECT_EQ(h, (Vector4{12, 2, 2, 1}));
}

// World matrices feed the seeded runs' end states, which are compared bit for bit: the product
// must give every element exactly as a plain sum over k in order (starting from 0) does, signed
// zeros, infinities and NaNs included.
TEST(Matrix4x4, ProductMatchesTheTextbookSumBitForBit) {
    auto textbook = [](const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r = Matrix4x4::zero();
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                // Starting from +0 matters for the bits: +0 plus -0 is +0, so a sum begun this way
                // cannot end as -0, whereas one begun with the first product could.
                float s = 0;
                for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
                r.m[c * 4 + row] = s;
            }
        return r;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Matrix4x4 a, b;
    };
    Matrix4x4 negZeros = Matrix4x4::zero();
    for (float& v : negZeros.m) v = -0.0f;
    Matrix4x4 specials = Matrix4x4::TRS({1, 2, 3}, Quaternion::euler(10, 20, 30), {2, 2, 2});
    specials.m[1] = inf;
    specials.m[6] = nan;
    specials.m[11] = -0.0f;
    // The last case leaves the float range both ways: 1e30 * 1e10 and 3e38 * 2 overflow to
    // infinity, and 1e-30 * 1e-20 underflows to zero.
    const Case cases[] = {
        {"two placements", Matrix4x4::TRS({1, -2, 3}, Quaternion::euler(0, 37, 0), {1, 1, 1}),
         Matrix4x4::TRS({0.1f, 0.7f, -5}, Quaternion::euler(-80, 0, 12), {0.3f, 1.7f, 0.3f})},
        {"negative zeros: 0 + -0 is +0", negZeros, negZeros},
        {"a projection after a view", Matrix4x4::perspective(60, 1.5f, 0.3f, 500),
         Matrix4x4::TRS({-10, 14, -10}, Quaternion::euler(35, 45, 0), {1, 1, -1}).inverse()},
        {"infinities and NaNs", specials, Matrix4x4::TRS({4, 5, 6}, Quaternion::euler(1, 2, 3), {1, -1, 1})},
        {"huge and tiny", Matrix4x4::scale({1e30f, 1e-30f, 3e38f}), Matrix4x4::scale({1e10f, 1e-20f, 2})},
    };
    for (const Case& k : cases) {
        const Matrix4x4 got = k.a * k.b, want = textbook(k.a, k.b);
        // Bytes are compared because == would accept -0 for +0 and reject a NaN against an
        // identical NaN.
        EXPECT_EQ(std::memcmp(got.m, want.m, sizeof got.m), 0) << k.name;
    }
}

// TRS takes any rotation, unit or not: it is made unit exactly as Quaternion::normalize does it
// (a near-zero one turning into no rotation), so a matrix from a raw quaternion equals the one
// from its normalized form worked out by the formula.
TEST(Matrix4x4, TRSNormalizesTheRotationAsQuaternionNormalizeDoes) {
    struct Case {
        const char* name;
        Quaternion q;
    };
    // The short quaternion has length 0.0025 and is still scaled up to unit length, while the last
    // one, at about 1.4e-14, is replaced by the identity.
    const Case cases[] = {
        {"unit", Quaternion::euler(12, -40, 75)},
        {"long", {0.3f, -1.2f, 2.5f, 4.0f}},
        {"short", {1e-3f, 2e-3f, -5e-4f, 1e-3f}},
        {"nearly zero: no rotation", {1e-14f, 0, 0, 1e-14f}},
    };
    const Vector3 t(1, -2, 3), sc(2, 0.5f, -1);
    for (const Case& k : cases) {
        const Quaternion n = Quaternion::normalize(k.q);
        const float xx = n.x * n.x, yy = n.y * n.y, zz = n.z * n.z;
        const float xy = n.x * n.y, xz = n.x * n.z, yz = n.y * n.z;
        const float wx = n.w * n.x, wy = n.w * n.y, wz = n.w * n.z;
        // Elements are listed column by column: three rotation columns, each times its own scale
        // component, then the translation. The grouping of the products is part of the
        // expectation, since another order may round differently.
        const float want[16] = {(1 - 2 * (yy + zz)) * sc.x, 2 * (xy + wz) * sc.x, 2 * (xz - wy) * sc.x, 0,
                                2 * (xy - wz) * sc.y, (1 - 2 * (xx + zz)) * sc.y, 2 * (yz + wx) * sc.y, 0,
                                2 * (xz + wy) * sc.z, 2 * (yz - wx) * sc.z, (1 - 2 * (xx + yy)) * sc.z, 0,
                                t.x, t.y, t.z, 1};
        const Matrix4x4 got = Matrix4x4::TRS(t, k.q, sc);
        EXPECT_EQ(std::memcmp(got.m, want, sizeof want), 0) << k.name;
    }
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    // A y scale of 0 flattens space into a plane, so the determinant is 0 and points cannot be
    // recovered. The inverse then reports this as the zero matrix.
    Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {1, 0, 1});
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
    EXPECT_EQ(flat.determinant(), 0.0f);
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::translate({5, 6, 7});
    // Column 3, row 0 is stored at 3 * 4 + 0 = 12, while the call operator takes the row first.
    EXPECT_EQ(m.m[12], 5.0f);
    EXPECT_EQ(m(0, 3), 5.0f);
    EXPECT_EQ(m.getColumn(3), (Vector4{5, 6, 7, 1}));
    EXPECT_EQ(m.getRow(0), (Vector4{1, 0, 0, 5}));
    EXPECT_EQ(m.transpose().getColumn(0), (Vector4{1, 0, 0, 5}));
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_FALSE(m.isIdentity());
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToClipDepth) {
    Matrix4x4 p = Matrix4x4::perspective(60.0f, 16.0f / 9.0f, 0.3f, 100.0f);
    // The camera looks along -Z, so points in front have negative z although near and far are
    // given as positive distances. multiplyPoint divides by w, which brings the depth to -1 at
    // near and 1 at far.
    EXPECT_NEAR(p.multiplyPoint({0, 0, -0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.multiplyPoint({0, 0, -100.0f}).z, 1.0f, 1e-4f);
    // The top edge of the frustum at distance d is d * tan(30 deg).
    float d = 10.0f;
    EXPECT_NEAR(p.multiplyPoint({0, d * std::tan(30.0f * 3.14159265f / 180.0f), -d}).y, 1.0f, 1e-4f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheCube) {
    Matrix4x4 o = Matrix4x4::ortho(-4, 4, -2, 2, 0.1f, 10.0f);
    // The far plane at z = -10 maps to +1 and the near plane at z = -0.1 to -1, the same depth
    // direction as in the perspective matrix.
    EXPECT_TRUE(hm::near3(o.multiplyPoint({4, 2, -10.0f}), {1, 1, 1}));
    EXPECT_TRUE(hm::near3(o.multiplyPoint({-4, -2, -0.1f}), {-1, -1, -1}));
}

TEST(Matrix4x4, LookAtFacesTheTarget) {
    // The result places an object at the first point with its +Z axis towards the second. It is
    // not a view matrix, which would map the world into that object's space.
    Matrix4x4 m = Matrix4x4::lookAt({1, 0, 0}, {1, 0, 10}, Vector3::up());
    EXPECT_TRUE(hm::near3(m.multiplyVector(Vector3::forward()), Vector3::forward()));
    EXPECT_EQ(m.getPosition(), (Vector3{1, 0, 0}));
    Matrix4x4 side = Matrix4x4::lookAt({0, 0, 0}, {5, 0, 0}, Vector3::up());
    EXPECT_TRUE(hm::near3(side.multiplyVector(Vector3::forward()), Vector3::right()));
}
