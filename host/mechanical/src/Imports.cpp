#include "Messages.h"
#include "document/QORIExternalLink.h"
#include "feature/QORStartUp.h"
#include "geometry/QORTopoOperators.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORInputServices.h"
#include "mechanical/QORMechanicalTypes.h"

namespace {

using namespace QORMechanicalKeys;

class QOREImport final : public QORExtension<QORIMechanicalImportInternal, QORAttributeExternalLink> {
public:
    static bool IsExternal(const QORBaseUnknown_var& import) {
        const QORSpecAttribute source{import, strSource};
        return QORLeadsOutOfDocument(source) || QORLeadsOutOfDocument({source.GetSpecObject(), strSupport});
    }

    QORISpecObject_var GetImportedObject() const override { return LinkAttribute().GetSpecObject(); }

    State GetState() const override {
        const auto source = GetImportedObject();
        return !source ? State::SourceMissing : source->IsUpToDate() ? State::Synchronized : State::SourceOutOfDate;
    }

private:
    QORSpecAttribute LinkAttribute() const override { return {Self(), strSource}; }
};

bool GivesASolid(const QORBaseUnknown_var& source) {
    return QORIsASolid(source) || source.Answers<QORIMechanicalTool>();
}

const auto registration = QORRegister<QOREImport>("QOREImport")
                              .On(kImport, kSolidImport)
                              .As<QORIMechanicalImportInternal>()
                              .AsWhen<QORIExternalLink>(QOREImport::IsExternal);

}  // namespace

QORISpecObject_var QORMfImportServices::CreateImport(const QORBaseUnknown_var& source,
                                                     const QORIContainer_var& container) {
    const auto import = QORCreateFeature(container, kMechanicalCatalog, GivesASolid(source) ? kSolidImport : kImport);
    QORSetInput({import, strSource}, source);
    return import;
}

QORISpecObject_var QORMfImportServices::CreateDatum(const QORISpecObject_var& source,
                                                    const QORIContainer_var& container) {
    source->Update();
    const QORBody_var body = QORBodyOf(source);
    if (!body) throw QORError{kInputWithoutResult(strSource, source->GetDisplayName())};
    QORBytes shape = QORTopoOperators::Write(*body);
    const auto datum = QORCreateFeature(container, kMechanicalCatalog, GivesASolid(source) ? kSolidDatum : kDatum);
    QORSpecAttribute{datum, strShape}.SetBytes(std::move(shape));
    return datum;
}

QORResult QORMfImportServices::DuplicateResult(const QORISpecObject_var& copy, const QORISpecObject_var& source) {
    if (!copy || !source) return QORResult::Fail;
    const QORBody_var body = QORBodyOf(source);
    if (body) copy->SetImplementationValue({QORTopoOperators::Adopt(*body, copy->GetTag())});
    return OkOrFalse(body != nullptr);
}

QORMmrDatumServices::Status QORMmrDatumServices::GetDatumStatus(const QORISpecObject_var& feature) {
    if (feature.Answers<QORIMechanicalImportInternal>())
        return feature.Answers<QORIExternalLink>() ? Status::ExternalImport : Status::Import;
    return feature.IsAKindOfAny({kDatum, kSolidDatum}) ? Status::Datum : Status::HasHistory;
}
