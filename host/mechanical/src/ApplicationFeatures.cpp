/*
 * Gives the feature types named in the registrations their answers to a handful of interfaces. The
 * extensions hold no state: each answer is read from the feature at the moment of the call, from
 * its attributes, its alias, its components or its place in the graph. The constants at the end
 * bind each class to a type name and an interface during static initialisation, so a renamed type
 * or a new interface has to be followed up there.
 */
#include "feature/QORIAlias.h"
#include "feature/QORIDescendants.h"
#include "feature/QORIExtendable.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORICst.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "view/QORINavigateObject.h"

// The little that the types of Applications.feat answer.

namespace {

class QOREConstraint final : public QORExtension<QORICst, QORIDimCst> {
public:
    // Any stored number other than Measuring reads as Driving, so a further mode would need a case
    // of its own here.
    Mode GetMode() const override {
        return QORSpecAttribute{Self(), "Mode"}.GetInteger() == static_cast<int>(Mode::Measuring) ? Mode::Measuring
                                                                                                  : Mode::Driving;
    }
    QORICst_var GetConstraint() const override { return Self(); }
};

class QOREFeatureWithASet final : public QORExtension<QORIMmiGeometricalFeatureWithASet> {
public:
    QORISpecObject_var GetSet() const override { return QORSpecAttribute{Self(), "Set"}.GetSpecObject(); }
    bool IsSetPrivate() const override { return QORSpecAttribute{Self(), "SetIsPrivate"}.GetBoolean(); }
};

/// A material placed on a feature shows the material that it applies.
class QOREPositionedMaterialInTree final : public QORExtension<QORINavigateObject> {
public:
    QOROptionalTexts GetIdentificators() override { return QORListValQORUnicodeString{QORAliasOf(Self())}; }
    QOROptionalObjects GetChildren() override {
        return QORListValQORBaseUnknown_var{QORISpecObject_var(Self())->ListComponents()};
    }
};

class QORESlaveGeometry final : public QORExtension<QORISlaveGeometry> {
public:
    // Derived from IsSlaveTo, so that the two answers cannot disagree.
    bool IsSlave() const override { return IsSlaveTo() != nullptr; }
    QORISpecObject_var IsSlaveTo() const override { return QORMfGraphServices::BelongsTo3DGeometricalElement(Self()); }
};

// The initialiser is run for the declaration it makes; nothing in this file reads the reference.
[[maybe_unused]] const QORLateType& measureContainer = QORLateType::Declare("contmeasure", kFeatureContainer);

const auto constraints = QORRegister<QOREConstraint>("QOREConstraint").On("Constraint").As<QORICst>();
// The same class serves two types, but each registration publishes one interface: QORICst on
// Constraint, QORIDimCst on DimensionConstraint.
const auto dimensions = QORRegister<QOREConstraint>("QOREConstraint").On("DimensionConstraint").As<QORIDimCst>();
const auto withSets = QORRegister<QOREFeatureWithASet>("QOREFeatureWithASet")
                          .On("GeometricalFeatureWithASet")
                          .As<QORIMmiGeometricalFeatureWithASet>();
const auto slaves = QORRegister<QORESlaveGeometry>("QORESlaveGeometry").On("SlaveGeometry").As<QORISlaveGeometry>();
const auto sketchElements =
    QORRegister<QORMarker<QORISketchElement>>("QORESketchElement").On("SketchElement").As<QORISketchElement>();
const auto sketchConstraints =
    QORRegister<QORMarker<QORI2DConstraint>>("QORE2DConstraint").On("Constraint2D").As<QORI2DConstraint>();
const auto materials =
    QORRegister<QORMarker<QORIExtension>>("QOREMaterialExtension").On("MaterialExtension").As<QORIExtension>();
const auto positionedMaterials = QORRegister<QOREPositionedMaterialInTree>("QOREPositionedMaterialInTree")
                                     .On("PositionedMaterial")
                                     .As<QORINavigateObject>();
// One adapter answers for three types, so a change to this registration touches all of them.
const auto functional = QORRegister<QORDescendantsAdapter>("QORDescendantsAdapter")
                            .On(kFunctionalElement, "MainFunctionalSetSolid", "ShePart")
                            .As<QORIDescendants>();

}  // namespace
