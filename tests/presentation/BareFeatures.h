#pragma once

#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORPartModeller.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"

/// A template feature with nothing in it, and without father. Such a user feature counts as a reference.
inline QORISpecObject_var Bare(const QORPartModeller& part, std::string_view type, const QORUnicodeString& name = {}) {
    return QORCreateFeature(part.Container(), "QORUdfDesign.feat", type, name);
}

/// A user feature in a set or body, where it counts as a placed instance.
inline QORISpecObject_var BareInstance(const QORPartModeller& part, const QORISpecObject_var& set,
                                       const QORUnicodeString& name = {}) {
    auto instance = Bare(part, kUdfFeature, name);
    QORIDescendants_var(set)->Append(instance);
    return instance;
}

inline QORISpecObject_var BareOutput(const QORPartModeller& part, const QORISpecObject_var& userFeature) {
    auto output = Bare(part, kUdfFeatureOutput, "Output");
    QORSpecAttribute{userFeature, strUdfOutputsElts}.SetSpecObject(output);
    return output;
}

inline QORIUdfFeatureSet_var TemplateSet(const QORPartModeller& part, QORUdfSetKind kind) {
    return QORIUdfFactory_var(part.Container())->GetOrCreateTemplateSet(kind);
}
