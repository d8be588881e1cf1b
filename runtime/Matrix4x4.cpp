/*
 * Builds, multiplies and inverts affine transforms. TRS and InverseAffine write only the top three
 * rows and rely on a new matrix starting as the identity for the bottom row 0, 0, 0, 1.
 */
#include "Matrix4x4.h"

#include <cmath>

namespace rt {

// Each column of the rotation is multiplied by one scale component, so scale acts before rotation.
// The quaternion must have unit length. A quarter turn about z (z = w = 0.7071) with s.x = 2 sends
// the x axis to (0, 2, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r;
    r.m[0][0] = (1 - 2 * (y * y + z * z)) * s.x;
    r.m[0][1] = (2 * (x * y - w * z)) * s.y;
    r.m[0][2] = (2 * (x * z + w * y)) * s.z;
    r.m[1][0] = (2 * (x * y + w * z)) * s.x;
    r.m[1][1] = (1 - 2 * (x * x + z * z)) * s.y;
    r.m[1][2] = (2 * (y * z - w * x)) * s.z;
    r.m[2][0] = (2 * (x * z - w * y)) * s.x;
    r.m[2][1] = (2 * (y * z + w * x)) * s.y;
    r.m[2][2] = (1 - 2 * (x * x + y * y)) * s.z;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] + m[i][3] * o.m[3][j];
    return r;
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    const auto& a = m;
    float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    // A uniform scale of 1e-7 has determinant 1e-21 and yields the identity; 1e-6 gives 1e-18 and
    // is inverted.
    if (std::fabs(det) < 1e-20f) return Identity();
    float inv = 1.0f / det;
    Matrix4x4 r;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = c01 * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = c02 * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    Vector3 t{a[0][3], a[1][3], a[2][3]};
    // Needs the inverted linear part already in r. Scale 2 with translation 6 inverts to scale 0.5
    // with translation -3.
    Vector3 it = r.MultiplyVector(t);
    r.m[0][3] = -it.x;
    r.m[1][3] = -it.y;
    r.m[2][3] = -it.z;
    return r;
}

}  // namespace rt
