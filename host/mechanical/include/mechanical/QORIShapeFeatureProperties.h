#pragma once

#include "feature/QORISpecObject.h"
#include "geometry/QORMath.h"

/// The part of a solid feature's properties that the modeler's own commands use. The defaults are those of a feature
/// without a sketch of its own to edit.
class QORIShapeFeaturePropertiesPro : public QORInterface {
public:
    /// Tells the feature which sketch the user is editing.
    virtual QORResult SetEditedSketch(const QORBaseUnknown_var& /*sketch*/) { return QORResult::Ok; }
    /// Whether the feature stands on one sketch that the user can edit from it.
    virtual bool HasEditableSketch() { return false; }
};

/// What a solid feature does to its body, and what it stands on.
class QORIShapeFeatureProperties : public QORIShapeFeaturePropertiesPro {
public:
    /// These two bracket a change of the feature's definition by the user.
    virtual QORResult BeginEdit() { return QORResult::Ok; }
    virtual QORResult EndEdit() { return QORResult::Ok; }
    /// "Add" or "Remove".
    virtual QORUnicodeString GetBooleanKind() = 0;
    virtual QORListValQORISpecObject_var GetSketches() = 0;
    /// The selections of faces and edges below it.
    virtual QORListValQORISpecObject_var GetBRepFeatures() = 0;
    virtual bool IsPatternable() = 0;
};
using QORIShapeFeatureProperties_var = QORHandle<QORIShapeFeatureProperties>;

class QORIPrtPatternable : public QORInterface {
public:
    virtual bool IsPatternable() = 0;
    /// What a pattern of the feature repeats.
    virtual QORResult GetPatternableElement(QORBaseUnknown_var& element) = 0;
};
using QORIPrtPatternable_var = QORHandle<QORIPrtPatternable>;
