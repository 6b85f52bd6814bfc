#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMf3DGeometricalElement.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A solid user feature modifies the solid before it, when there is one.
class QOREUdfFeatureInputDescription final : public QORExtension<QORIInputDescription> {
public:
    QORResult GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) override {
        const QORBaseUnknown_var previous = Previous();
        if (previous) features.Append(previous);
        return OkOrFail(previous != nullptr);
    }

    QORResult GetMainInput(QORBaseUnknown_var& input) override {
        input = Previous();
        return OkOrFail(input != nullptr);
    }

    FeatureType GetFeatureType() override { return Previous() ? FeatureType::Modification : FeatureType::Creation; }

private:
    /// For the first solid inside another user feature, that is the solid before the outer one.
    QORBaseUnknown_var Previous() const {
        const QORIShapeFeatureBody_var solid = Self();
        return solid ? solid->GetPreviousShapeFeature() : nullptr;
    }
};

const auto registration = QORRegister<QOREUdfFeatureInputDescription>("QOREUdfFeatureInputDescription")
                              .On(kUdfFeature, kUdfFeatureOutput)
                              .As<QORIInputDescription>();

}  // namespace
