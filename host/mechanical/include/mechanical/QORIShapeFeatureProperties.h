#pragma once

#include "feature/QORISpecObject.h"
#include "geometry/QORMath.h"

/// The part of a solid feature's properties that the modeler's own commands use.
class QORIShapeFeaturePropertiesPro : public QORInterface {
public:
    /// Tells the feature which sketch the user is editing.
    virtual QORResult SetEditedSketch(const QORBaseUnknown_var& sketch) = 0;
    /// Whether the feature stands on one sketch that the user can edit from it.
    virtual bool HasEditableSketch() = 0;
    virtual QORMathPlane GetSketchPlane() = 0;
};

/// What a solid feature does to its body, and what it stands on.
class QORIShapeFeatureProperties : public QORIShapeFeaturePropertiesPro {
public:
    /// These two bracket a change of the feature's definition by the user.
    virtual QORResult BeginEdit() = 0;
    virtual QORResult EndEdit() = 0;
    /// "Add" or "Remove".
    virtual QORUnicodeString GetBooleanKind() = 0;
    virtual QORListValQORISpecObject_var GetSketches() = 0;
    /// The selections of faces and edges below it.
    virtual QORListValQORISpecObject_var GetBRepFeatures() = 0;
    virtual bool IsPatternable() = 0;
};
using QORIShapeFeatureProperties_var = QORHandle<QORIShapeFeatureProperties>;
