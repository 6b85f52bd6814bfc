#pragma once

#include <numbers>

#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORPartModeller.h"

/// Updates a feature and answers the centre of its result.
QORMathPoint PositionOf(const QORISpecObject_var& feature);

QORISpecObject_var Named(const QORISpecObject_var& feature, const QORUnicodeString& name);

/// Points that close in on "End" from "Start", each half way from the one before, in an unordered set "Chain".
/// The two input points lie in a set of their own.
struct Chain {
    static constexpr QORMathPoint kStart{0, 0, 0};
    static constexpr QORMathPoint kEnd{1024, 0, 0};

    explicit Chain(QORPartModeller inPart = {}, int length = 10);

    /// Where the tenth point lies, given the first ratio.
    static QORMathPoint LastPoint(QORMathPoint start, QORMathPoint end, double ratio = 0.5) {
        return end + (start - end) * ((1 - ratio) / 512);
    }

    const QORISpecObject_var& Last() const { return points.Last(); }
    QORICkeParm_var Ratio() const { return QORCke_GetParm(points[1], "Ratio"); }

    QORPartModeller part;
    QORISpecObject_var start, end, set;
    QORListValQORISpecObject_var points;
};

/// A new part with a plate of 200 x 200 x 10 mm, "Plate", and an unordered set "Inputs" for what stands on it.
struct Plate : QORPartModeller {
    static constexpr double kVolume = 400'000;

    Plate();

    /// A plane 10 mm above the xy plane, and a point in it. Making them leaves the current feature as it is.
    QORISpecObject_var TopPlane() const;
    QORISpecObject_var PointAt(double x, double y) const;
    /// A fresh pick of the plate's top face.
    QORIBRepAccess_var TopFace() const;

    QORISpecObject_var pad, inputs;
};

/// A pad "BossPad" of radius 6 and height 8 on `support`, drilled from its top by a pocket "BossPocket" of radius 2
/// whose depth is the formula Height + 10.
struct Boss {
    Boss(const QORPartModeller& part, const QORBaseUnknown_var& support, const QORISpecObject_var& centre);

    /// What a boss adds to the plate.
    static double Volume(double height) { return std::numbers::pi * (32 * height - 40); }

    QORICkeParm_var Height() const { return QORCke_GetParm(pad, "Height"); }
    QORListValQORISpecObject_var Features() const { return {padSketch, pad, pocketSketch, pocket, formula}; }

    QORISpecObject_var padSketch, pad, pocketSketch, pocket, formula;
};
