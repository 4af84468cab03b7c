/*
 * Builds, converts, blends and applies rotations held as quaternions. The Euler conversions work
 * in double and narrow to float at the end, while the blends work in float and normalise their
 * result. Input without a direction or length gives identity in the builders and a zero vector in
 * eulerAngles. Angle, the blends and vector rotation expect unit quaternions. Because q and -q
 * rotate alike, Angle and the blends allow for the sign of the dot product and so take the shorter
 * way.
 */
#include "platform/base/Quaternion.h"

#include <cassert>
#include <cmath>

#include "platform/base/Mathf.h"

namespace platform {

namespace {

constexpr double kDegToRadD = 3.14159265358979323846 / 180.0;
constexpr double kRadToDegD = 180.0 / 3.14159265358979323846;

// An angle in degrees wrapped into [0, 360). Values that round to 360 in float become 0,
// so readers that compare against 360 or subtract it above 180 see a proper range.
float WrapDegrees(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r < 0.0) r += 360.0;
    const float f = static_cast<float>(r);
    return f >= 360.0f ? 0.0f : f;
}

// Hamilton product. The operand order matters, and the result is not normalised, so long chains of
// products drift from unit length.
Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

}  // namespace

float& Quaternion::operator[](int i) {
    assert(i >= 0 && i < 4 && "Quaternion index out of range");
    switch (i) {
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: return i <= 0 ? x : w;
    }
}

float Quaternion::operator[](int i) const { return const_cast<Quaternion&>(*this)[i]; }

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Built in double so that whole-degree inputs give quaternions as exact as float allows.
    const double hx = xDeg * kDegToRadD * 0.5;
    const double hy = yDeg * kDegToRadD * 0.5;
    const double hz = zDeg * kDegToRadD * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qY * qX * qZ expanded: roll first, then pitch, then yaw.
    const double qx = cy * sx * cz + sy * cx * sz;
    const double qy = sy * cx * cz - cy * sx * sz;
    const double qz = cy * cx * sz - sy * sx * cz;
    const double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (n < 1e-30) return Vector3::zero();
    qx /= n; qy /= n; qz /= n; qw /= n;

    // The rotation matrix entries that R = Ry * Rx * Rz exposes.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // m12 = -sin(pitch); cos(pitch) is taken from the other entries because asin is badly
    // conditioned near +-90 degrees.
    const double sinX = -m12;
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double ex, ey, ez;
    // cosX is a square root, so pitch stays within -90..90 and yaw and roll take up the rest. For
    // Euler(100, 0, 0), sinX = 0.985 and cosX = 0.174 give 80, while m22 = m11 = -0.174 put yaw
    // and roll at 180.
    if (cosX > 1e-5) {
        ex = std::atan2(sinX, cosX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; keep it all in yaw.
        ex = sinX > 0.0 ? 1.5707963267948966 : -1.5707963267948966;
        // With pitch at +90 only yaw minus roll can be recovered: Euler(90, 30, 10) reads back as
        // (90, 20, 0). At -90 it is their sum.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    return {WrapDegrees(ex * kRadToDegD), WrapDegrees(ey * kRadToDegD), WrapDegrees(ez * kRadToDegD)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    const double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (len < 1e-20) return identity();
    const double half = angleDeg * kDegToRadD * 0.5;
    // Dividing by len normalises the axis, so it may have other lengths: (0, 2, 0) with 90 degrees
    // still gives y = 0.7071.
    const double s = std::sin(half) / len;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const double cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angleDeg = static_cast<float>(2.0 * std::acos(cw) * kRadToDegD);
    const double s = std::sqrt(1.0 - cw * cw);
    // s is the sine of the half angle. Near 0 or 360 degrees it is too small to divide by, and the
    // choice of axis hardly matters.
    if (s < 1e-6) {
        axis = Vector3::right();
    } else {
        axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
    }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    // Swapping the operands would negate both r and u and turn the result upside down.
    Vector3 r = Vector3::Cross(upwards, f);
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    const Vector3 u = Vector3::Cross(f, r);
    // Columns are the rotated right, up and forward axes.
    const glm::mat3 m(r.x, r.y, r.z, u.x, u.y, u.z, f.x, f.y, f.z);
    return Normalize(fromGlm(glm::quat_cast(m)));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any perpendicular axis, preferring the one
        // that keeps a level direction level (turning round about up).
        Vector3 axis = Vector3::Cross(a, Vector3::right());
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up());
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // s is twice the cosine of the half angle, so c / s is the axis times its sine. For
    // perpendicular directions d = 0, s = 1.414 and both parts are 0.707. It nears 0 for opposite
    // directions, which is why they are handled above.
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return Normalize({c.x / s, c.y / s, c.z / s, s * 0.5f});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    if (n <= 0.0f) return identity();
    // Conjugate over squared length, which also inverts a quaternion that is not of unit length:
    // (0, 0, 0, 2) gives w = 2 / 4 = 0.5.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float d = Dot(a, b);
    Quaternion end = b;
    // Negating b leaves its rotation unchanged but brings it onto the same side as a, so the blend
    // follows the shorter arc.
    if (d < 0.0f) {
        d = -d;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa, wb;
    // sinTheta goes to 0 as the ends meet. Below about 3.6 degrees of rotation the plain blend is
    // close enough and avoids that division.
    if (d > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        const float theta = std::acos(Mathf::Min(d, 1.0f));
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sb = Dot(a, b) < 0.0f ? -t : t;
    const float sa = 1.0f - t;
    return Normalize({a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Ends 90 degrees apart with a step of 30 give t = 1/3. Min stops the turn at to, and the
    // unclamped form lets a negative step through as a negative t.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // The dot of two unit quaternions is the cosine of half the angle between them, hence the
    // doubling below. Angles under about 0.16 degrees come out as 0, and RotateTowards then
    // finishes on to.
    if (d > 1.0f - kEpsilon) return 0.0f;
    return std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    // Epsilon is the smallest positive float, so only a length of exactly 0 ends here. Components
    // near 1e-23 get there as well, because their squares vanish.
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) { return Multiply(a, b); }

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v' = v + 2w(u x v) + 2u x (u x v), u the vector part; assumes a unit quaternion.
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    // For a 90 degree yaw and v = (0, 0, 1), t is (1.414, 0, 0); the middle term adds (1, 0, 0)
    // and the last (0, 0, -1), leaving (1, 0, 0).
    return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace platform
