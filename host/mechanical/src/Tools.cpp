#include "feature/QORISpecUpdate.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"

namespace {

const QORUnicodeString strFirstShape = "FirstShape";
const QORUnicodeString strLastShape = "LastShape";
const QORUnicodeString strVisuState = "VisuState";
const QORUnicodeString strSetType = "SetType";

class QOREBody final
    : public QORExtension<QORIBasicTool, QORIMechanicalTool, QORIMfTool, QORIMechanicalVisu, QORIBuild> {
public:
    bool IsOrdered() const override { return true; }

    QORISpecObject_var GetOperatingFeature() const override {
        const auto father = QORISpecObject_var(Self())->GetFather();
        return father.Answers<QORIPrtBooleanOperation>() ? father : nullptr;
    }

    QORISpecObject_var GetFirstShapeFeature() const override {
        return QORSpecAttribute{Self(), strFirstShape}.GetSpecObject();
    }
    QORISpecObject_var GetLastShapeFeature() const override {
        return QORSpecAttribute{Self(), strLastShape}.GetSpecObject();
    }
    void SetFirstShapeFeature(const QORISpecObject_var& feature) override { SetEnd(strFirstShape, feature); }
    void SetLastShapeFeature(const QORISpecObject_var& feature) override { SetEnd(strLastShape, feature); }

    int GetVisuState() const override { return QORSpecAttribute{Self(), strVisuState}.GetInteger(); }
    void SetVisuState(int state) override {
        if (state != GetVisuState()) QORSpecAttribute{Self(), strVisuState}.SetInteger(state);
    }

    QORResult Build() override {
        const QORIShapeFeatureBody_var last = GetLastShapeFeature();
        QORISpecObject_var(Self())->SetImplementationValue(last ? last->GetResultFeature()->GetImplementationValue()
                                                                : QORListValQORBaseUnknown_var{});
        return QORResult::Ok;
    }

private:
    void SetEnd(const QORUnicodeString& name, const QORISpecObject_var& feature) const {
        const QORSpecAttribute end{Self(), name};
        feature ? end.SetSpecObject(feature) : end.Unset();
    }
};

class QOREGeometricalSet final : public QORExtension<QORIBasicTool, QORIWZMTool> {
public:
    bool IsOrdered() const override { return GetType() == QORSetType::Ordered; }

    QORSetType GetType() const override {
        return QORSpecAttribute{Self(), strSetType}.GetInteger() == 0 ? QORSetType::Unordered : QORSetType::Ordered;
    }
    void SetType(QORSetType type) override { QORSpecAttribute{Self(), strSetType}.SetInteger(static_cast<int>(type)); }
};

class QOREBooleanOperation final : public QORExtension<QORIPrtBooleanOperation> {
public:
    QORISpecObject_var GetOperand() const override {
        return QORSpecAttribute{Self(), QORMechanicalKeys::strOperand}.GetSpecObject();
    }
};

const auto bodies = QORRegister<QOREBody>("QOREBody")
                        .On(kMechanicalTool)
                        .As<QORIBasicTool, QORIMechanicalTool, QORIMfTool, QORIMechanicalVisu, QORIBuild>();
const auto sets = QORRegister<QOREGeometricalSet>("QOREGeometricalSet").On(kWZMTool).As<QORIBasicTool, QORIWZMTool>();
const auto operations =
    QORRegister<QOREBooleanOperation>("QOREBooleanOperation").On(kBooleanOperation).As<QORIPrtBooleanOperation>();

}  // namespace
