#pragma once

#include "feature/QORISpecObject.h"
#include "geometry/QORBody.h"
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
    /// All solid features before this one, and after it, nearest first.
    QORList<QORIShapeFeatureBody_var> ListPreviousShapeFeatures();
    QORList<QORIShapeFeatureBody_var> ListNextShapeFeatures();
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
    /// Adds to `features` the solid features that this one cannot be moved before, because of its selections.
    virtual void ListBRepSupports(QORListValQORISpecObject_var& features) = 0;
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
    void ListBRepSupports(QORListValQORISpecObject_var& features) override;
    void RemoveFromBody() override;
    void InsertInBody(const QORISpecObject_var& destination) override;
};

/// The results of a solid feature, as the modeler's own commands read and write them.
class QORIShapeFeatureBodyPro : public QORInterface {
public:
    virtual QORSpecAttribute GetOutputPlug() = 0;
    /// These two answer `False` for a feature whose result cannot be added to or removed piecemeal.
    virtual QORResult AddResult(const QORBaseUnknown_var& result) = 0;
    virtual QORResult RemoveResults() = 0;
    /// Answers `False` for null.
    virtual QORResult SetResult(const QORBaseUnknown_var& result) = 0;
    virtual QORResult SetResults(const QORListValQORBaseUnknown_var& results) = 0;
    virtual void SetInputFeature(const QORISpecObject_var& feature) = 0;
    virtual void ConnectInputPlug(const QORSpecAttribute& plug) = 0;
};

/// What enters a solid feature and what leaves it.
class QORIShapeInOutAccess : public QORInterface {
public:
    virtual QORISpecObject_var GetInputFeature() = 0;
    virtual QORISpecObject_var GetResultFeature() = 0;
    virtual QORBody_var GetInputBody() = 0;
    virtual QORBody_var GetResultBody() = 0;
    virtual QORSpecAttribute GetInputPlug() = 0;
    virtual QORSpecAttribute GetOutputPlug() = 0;
    virtual void AppendInputPlugs(QORSpecAttributes& plugs) = 0;
    virtual void AppendOutputPlugs(QORSpecAttributes& plugs) = 0;
};
using QORIShapeInOutAccess_var = QORHandle<QORIShapeInOutAccess>;

/// The plugs of a solid feature, for connecting it to another.
class QORIShapeInOutPlugs : public QORInterface {
public:
    virtual void AppendInputPlugs(QORSpecAttributes& plugs) = 0;
    virtual void AppendOutputPlugs(QORSpecAttributes& plugs) = 0;
    virtual void AppendPlugs(QORSpecAttributes& inputs, QORSpecAttributes& outputs) = 0;
    /// The plugs that would meet if `next` followed this feature.
    virtual void AppendPlugsTowards(const QORISpecObject_var& next, QORSpecAttributes& inputs,
                                    QORSpecAttributes& outputs) = 0;
    /// Makes the selections below the feature find their cells anew, now that it has other neighbours.
    virtual void ResetBRepFeatures() = 0;
};
using QORIShapeInOutPlugs_var = QORHandle<QORIShapeInOutPlugs>;
