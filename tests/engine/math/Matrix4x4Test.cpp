#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

using hm::Matrix4x4;
using hm::Quaternion;
using hm::Vector3;
using hm::Vector4;

namespace {

::testing::AssertionResult nearMatrix(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-5f) {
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
    EXPECT_TRUE(hm::near3(m.multiplyPoint(p), m.multiplyPoint3x4(p)));
    EXPECT_TRUE(hm::near3(m.multiplyVector(p), rot * Vector3::scale(p, scale)));
    EXPECT_TRUE(hm::near3(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4(p)), p));
    EXPECT_EQ(m.getPosition(), pos);
    EXPECT_TRUE(hm::near3(m.lossyScale(), scale));
    EXPECT_TRUE(hm::sameRotation(m.rotation(), rot));
}

TEST(Matrix4x4, ProductComposesRightToLeft) {
    Matrix4x4 t = Matrix4x4::translate({10, 0, 0});
    Matrix4x4 s = Matrix4x4::scale({2, 2, 2});
    EXPECT_EQ((t * s).multiplyPoint3x4({1, 1, 1}), (Vector3{12, 2, 2}));
    EXPECT_EQ((s * t).multiplyPoint3x4({1, 1, 1}), (Vector3{22, 2, 2}));
    Vector4 h = (t * s) * Vector4{1, 1, 1, 1};
    EXPECT_EQ(h, (Vector4{12, 2, 2, 1}));
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {1, 0, 1});
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
    EXPECT_EQ(flat.determinant(), 0.0f);
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::translate({5, 6, 7});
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
    EXPECT_NEAR(p.multiplyPoint({0, 0, -0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.multiplyPoint({0, 0, -100.0f}).z, 1.0f, 1e-4f);
    // The top edge of the frustum at distance d is d * tan(30 deg).
    float d = 10.0f;
    EXPECT_NEAR(p.multiplyPoint({0, d * std::tan(30.0f * 3.14159265f / 180.0f), -d}).y, 1.0f, 1e-4f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheCube) {
    Matrix4x4 o = Matrix4x4::ortho(-4, 4, -2, 2, 0.1f, 10.0f);
    EXPECT_TRUE(hm::near3(o.multiplyPoint({4, 2, -10.0f}), {1, 1, 1}));
    EXPECT_TRUE(hm::near3(o.multiplyPoint({-4, -2, -0.1f}), {-1, -1, -1}));
}

TEST(Matrix4x4, LookAtFacesTheTarget) {
    Matrix4x4 m = Matrix4x4::lookAt({1, 0, 0}, {1, 0, 10}, Vector3::up());
    EXPECT_TRUE(hm::near3(m.multiplyVector(Vector3::forward()), Vector3::forward()));
    EXPECT_EQ(m.getPosition(), (Vector3{1, 0, 0}));
    Matrix4x4 side = Matrix4x4::lookAt({0, 0, 0}, {5, 0, 0}, Vector3::up());
    EXPECT_TRUE(hm::near3(side.multiplyVector(Vector3::forward()), Vector3::right()));
}
