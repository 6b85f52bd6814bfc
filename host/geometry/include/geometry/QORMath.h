/*
 * Small value types for vector arithmetic and oriented planes.
 */
#pragma once

#include <cmath>

/// A position or a displacement, in millimetres.
struct QORMathVector {
    double x = 0;
    double y = 0;
    double z = 0;

    friend QORMathVector operator+(QORMathVector a, QORMathVector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend QORMathVector operator-(QORMathVector a, QORMathVector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend QORMathVector operator*(QORMathVector a, double k) { return {a.x * k, a.y * k, a.z * k}; }
    // Compares coordinates exactly, without a tolerance.
    friend bool operator==(const QORMathVector&, const QORMathVector&) = default;

    double Dot(QORMathVector other) const { return x * other.x + y * other.y + z * other.z; }
    // Right-handed: the x axis crossed with the y axis gives the z axis.
    QORMathVector Cross(QORMathVector other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    double Norm() const { return std::sqrt(Dot(*this)); }
};
using QORMathPoint = QORMathVector;

/// An oriented plane; `normal` has length 1.
struct QORMathPlane {
    QORMathPoint origin;
    QORMathVector normal{0, 0, 1};

    // Relies on the unit normal. With the default plane, (1, 2, 5) is 5 along the normal and lands
    // on (1, 2, 0).
    QORMathPoint Project(QORMathPoint point) const { return point - normal * (point - origin).Dot(normal); }
};
