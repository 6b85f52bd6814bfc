#pragma once

#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"

class QORIShapeFeatureBody;
using QORIShapeFeatureBody_var = QORHandle<QORIShapeFeatureBody>;

/// A solid feature as a link in the chain of its body.
///
/// Its input plug holds the solid feature before it, or designates that feature's output plug when it has one.
class QORIShapeFeatureBody : public QORInterface {
public:
    /// The feature that carries this one's solid.
    virtual QORISpecObject_var GetResultFeature() = 0;
    /// Missing when there is none.
    virtual QORSpecAttribute GetOutputPlug() = 0;
    virtual QORSpecAttribute GetInputPlug() = 0;
    /// Null, or a missing plug, leaves the input plug without value.
    virtual void SetInputFeature(const QORISpecObject_var& feature) = 0;
    virtual void ConnectInputPlug(const QORSpecAttribute& plug) = 0;

    virtual QORIShapeFeatureBody_var GetNextShapeFeature() = 0;
    virtual QORIShapeFeatureBody_var GetPreviousShapeFeature() = 0;
};

/// A solid feature cannot go where it was asked to.
class QORMfErrInvalidDestination : public QORError {
public:
    using QORError::QORError;
};

/// Moves a solid feature within and between bodies. A destination is a body, for its end, or a feature in one, for
/// the place after it. A refusal throws `QORMfErrInvalidDestination`.
class QORIPrtProceduralView : public QORInterface {
public:
    virtual void MoveInBody(const QORISpecObject_var& destination) = 0;
    /// Closes the chain around the feature, which stays a child of its body.
    virtual void RemoveFromBody() = 0;
    /// Without a destination, at the part's current feature.
    virtual void InsertInBody(const QORISpecObject_var& destination) = 0;
};
using QORIPrtProceduralView_var = QORHandle<QORIPrtProceduralView>;

/// The behaviour that all solid features share; a type with other plugs than "ResultIN" overrides those.
class QORShapeFeatureAdapter : public QORExtension<QORIShapeFeatureBody, QORIPrtProceduralView> {
public:
    QORISpecObject_var GetResultFeature() override { return Self(); }
    QORSpecAttribute GetOutputPlug() override { return {}; }
    QORSpecAttribute GetInputPlug() override;
    void SetInputFeature(const QORISpecObject_var& feature) override;
    void ConnectInputPlug(const QORSpecAttribute& plug) override;
    QORIShapeFeatureBody_var GetNextShapeFeature() override;
    QORIShapeFeatureBody_var GetPreviousShapeFeature() override;

    void MoveInBody(const QORISpecObject_var& destination) override;
    void RemoveFromBody() override;
    void InsertInBody(const QORISpecObject_var& destination) override;
};
