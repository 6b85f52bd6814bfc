#include "drafting/QORTechnologicalResults.h"

#include "feature/QORISpecUpdate.h"
#include "feature/QORStartUp.h"
#include "knowledge/QORICkeParm.h"
#include "runtime/QORDictionary.h"

namespace {

constexpr std::string_view kDraftingCatalog = "Drafting.feat";
constexpr std::string_view kTechnologicalResult = "TechnologicalResult";

const QORUnicodeString strGenerator = "Generator";
const QORUnicodeString strValues = "Values";

class QORETechnologicalResultBuild final : public QORExtension<QORIBuild> {
public:
    QORResult Build() override {
        QORListValQORUnicodeString values;
        if (const QORISpecScan_var generator = QORSpecAttribute{Self(), strGenerator}.GetSpecObject()) {
            for (const auto& parameter : QORThoseAnswering<QORICkeParm>(generator->Scan()))
                values.Append(parameter->Name() + "=" + parameter->AsString());
        }
        QORSpecAttribute{Self(), strValues}.SetStrings(values);
        return QORResult::Ok;
    }
};

const auto registration =
    QORRegister<QORETechnologicalResultBuild>("QORETechnologicalResultBuild").On(kTechnologicalResult).As<QORIBuild>();

}  // namespace

QORISpecObject_var QORCreateTechnologicalResult(const QORISpecObject_var& generator) {
    auto result = QORCreateFeature(generator->GetFeatContainer(), kDraftingCatalog, kTechnologicalResult);
    QORSpecAttribute{result, strGenerator}.SetSpecObject(generator);
    return result;
}

QORListValQORUnicodeString QORTechnologicalValuesOf(const QORISpecObject_var& result) {
    return QORSpecAttribute{result, strValues}.GetStrings();
}

void QORForceCorrespondingTechnologicalResultsToBeRebuilt(const QORISpecObject_var& generator) {
    for (const auto& link : generator->ListPointing()) {
        if (link.GetOwner().IsAKindOf(kTechnologicalResult)) link.GetOwner()->SetUpToDate(false);
    }
}
