#pragma once

#include "feature/QORIContainer.h"

enum class QOROriginPlane { XY = 1, YZ = 2, ZX = 3 };

/// The root feature of a part. Its children are its three origin planes, then its bodies and sets.
class QORIPrtPart : public QORInterface {
public:
    /// Where new features go: into it when it is a body or set, else after it. The main body once it is deleted.
    virtual QORISpecObject_var GetCurrentFeature() const = 0;
    virtual QORISpecObject_var GetMainBody() const = 0;
    virtual QORISpecObject_var GetOriginPlane(QOROriginPlane plane) const = 0;
    /// The groups of the part's own parameters and of its relations.
    virtual QORISpecObject_var GetParameterSet() const = 0;
    virtual QORISpecObject_var GetRelationSet() const = 0;
};
using QORIPrtPart_var = QORHandle<QORIPrtPart>;

class QORIPrtManagement : public QORInterface {
public:
    virtual void SetCurrentFeature(const QORISpecObject_var& feature) = 0;
};
using QORIPrtManagement_var = QORHandle<QORIPrtManagement>;

/// The container of a part's features.
class QORIPrtContainer : public QORInterface {
public:
    virtual QORIPrtPart_var GetPart() const = 0;
};
using QORIPrtContainer_var = QORHandle<QORIPrtContainer>;

/// The part of a part container or of any feature in one; else null.
QORIPrtPart_var QORPartOf(const QORBaseUnknown_var& object);
