#pragma once

#include "feature/QORISpecUpdate.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORMechanicalTypes.h"

/// The build of a modelling feature. A type says how its body is computed; all else is done here.
class GeometryBuild : public QORExtension<QORIBuild> {
public:
    QORResult Build() final;

protected:
    virtual QORBody_var Compute() const = 0;
    /// What stands in for the result while the feature is inactive.
    virtual QORBody_var InactiveResult() const { return nullptr; }

    QORSpecAttribute Attribute(const QORUnicodeString& name) const { return {Self(), name}; }

    // These read an input, and throw an error that names it when it is missing or of the wrong kind.
    QORBody_var Input(const QORUnicodeString& name) const;
    QORBody_var Input(const QORUnicodeString& name, QORBodyKind kind) const;
    QORMathPoint PointInput(const QORUnicodeString& name) const { return Input(name, QORBodyKind::Point)->GetCentre(); }
    QORMathPlane PlaneInput(const QORUnicodeString& name) const;
    QORMathVector DirectionInput(const QORUnicodeString& name) const;
    double Number(const QORUnicodeString& name) const;

private:
    QORISpecObject_var InputFeature(const QORUnicodeString& name) const;
    [[noreturn]] void RefuseInput(const QORUnicodeString& name) const;
};
