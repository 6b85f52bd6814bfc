#pragma once

#include "feature/QORISpecUpdate.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORMfGraphServices.h"

class QORI3DGeometricalElement : public QORInterface {};

class QORIMfScopeAccess : public QORInterface {
public:
    virtual QORBrpScope_var GetScope() = 0;
};

/// All that an ordinary geometrical feature answers, for a type that does some of it its own way.
class QORMf3DGeometricalElement : public QORSpecUpdateAdapter,
                                  public QORISpecObject,
                                  public QORIMechanicalFeature,
                                  public QORIGeometricalElement,
                                  public QORI3DGeometricalElement,
                                  public QORIMfScopeAccess,
                                  public QORISlaveGeometry {
public:
    using QORSpecUpdateAdapter::Update;

    QORIPrtPart_var GetPart() const override { return QORPartOf(Self()); }
    QORISpecObject_var GetNext() const override;
    QORBody_var GetBodyResult() const override { return QORBodyOf(Self()); }
    QORBrpScope_var GetScope() override;
    bool IsSlave() const override { return false; }
    QORISpecObject_var IsSlaveTo() const override { return nullptr; }

private:
    QORBaseUnknown& Carrier() const override { return GetImpl(); }
};

/// What a feature does with the solid before it.
class QORIInputDescription : public QORInterface {
public:
    enum class FeatureType { Creation = 0, Modification = 1 };

    virtual QORResult GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) = 0;
    virtual QORResult GetMainInput(QORBaseUnknown_var& input) = 0;
    virtual FeatureType GetFeatureType() = 0;
    /// Appends the features that only give it dimensions; by default there are none to tell.
    virtual QORResult GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var& /*features*/) {
        return QORResult::NotImplemented;
    }
};
using QORIInputDescription_var = QORHandle<QORIInputDescription>;

class QORIMfResultBehaviour : public QORInterface {
public:
    /// Whether the faces of the result stand for those of features inside it.
    virtual QORResult IsBridge(bool& bridge) = 0;
};
using QORIMfResultBehaviour_var = QORHandle<QORIMfResultBehaviour>;
