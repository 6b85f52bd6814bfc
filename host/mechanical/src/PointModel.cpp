#include "document/QORDocument.h"
#include "knowledge/QORCkeInstanceAdapter.h"
#include "knowledge/QORIType.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMmiKnowledgeServices.h"
#include "mechanical/QORPartModeller.h"

namespace {

/// A point as rules see it: its attributes are its coordinates.
class QOREPointInstance final : public QORCkeInstanceAdapter {
    QORListValQORISpecObject_var OwnChildren() const override { return QORISpecObject_var(Self())->ListComponents(); }
};

/// The knowledge type "Point" makes points: at the origin, at the current feature of the part of the document that is
/// given as the father. A part document is its own part's father.
class QORPointModel final : public QORExtension<QORIInstanciation> {
public:
    static bool IsPointType(const QORBaseUnknown_var& type) { return QORIType_var(type)->Name() == kPointType; }

    QORResult InstanciateObject(const QORBaseUnknown_var& father, const QORUnicodeString& name,
                                QORIInstance_var& instance) override {
        const QORDocument_var document = father;
        if (!document || document->GetType() != kPartDocument) return QORResult::Fail;
        const QORISpecObject_var point = QORPartModeller{document}.AddPoint({0, 0, 0});
        if (!name.IsEmpty()) point->SetName(name);
        instance = point;
        AdviseInstanciated(instance);
        return QORResult::Ok;
    }

    void AdviseInstanciated(const QORIInstance_var& instance) override {
        QOREvents::Raise(Self(), kInstanciated, instance);
    }
};

const auto instances =
    QORRegister<QOREPointInstance>("QOREPointInstance").On(kPoint).As<QORIInstance, QORIInstanceAttributes>();
const auto model = QORRegister<QORPointModel>("QORPointModel")
                       .On(kKnowledgeType)
                       .AsWhen<QORIInstanciation>(&QORPointModel::IsPointType);

}  // namespace
