#include "WZMUtilities/QOREUserResult.h"
#include "application/SpecLink.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORMechanicalTypes.h"
#include "templates/QORUdfKeys.h"
#include "templates/QORUserServices.h"

namespace {

/// Whether a result may be copied in `format`: with its links always, as a result only in the kinds that its import
/// formats offer.
bool IsCopyAllowed(const QORBaseUnknown_var& result, const QORFormat& format) {
    if (format.GetName() == QORFormat::kLinked) return true;
    const QORIMmiImportFormat_var imports = result;
    if (!imports) return false;
    const auto kinds = imports->GetAvailableFormats();
    return std::ranges::any_of(kinds, [&](QORMmiImportKind kind) {
        return (kind == QORMmiImportKind::WithLink && format.GetName() == QORFormat::kResult) ||
               (kind == QORMmiImportKind::WithoutLink && format.GetName() == QORFormat::kResultWithoutLink);
    });
}

}  // namespace

void QOREUserResultCutAndPastable::BoundaryExtract(QORListValQORISpecObject_var& objects, const QORFormat* format) {
    // The spec instance goes wherever the result goes.
    if (const auto spec = SpecLinkOf(Self())) objects.Append(spec);
    if (!format) return;
    if (!IsCopyAllowed(Self(), *format)) {
        objects.RemoveAll();
        return;
    }
    ObjectCCP_SPEC::BoundaryExtract(objects, format);
}

void QOREUserResultCutAndPastable::Update(const QORBaseUnknown_Associations& table, const QORPathElement& target) {
    const QORISpecObject_var copy = Self();
    QORUserServicesAttributes::UnsetAttributeValue({copy, QORMechanicalKeys::strResultIN});
    // The link may still name the spec instance of the source.
    const QORSpecAttribute link{copy, QORUdfKeys::strUserFeatureSpecLink};
    const QORISpecObject_var linked = link.GetSpecObject();
    if (!linked) throw QORError{"The copied user feature has lost the hidden copy of its template."};
    const QORISpecObject_var own = table.IsAssociatedTo(linked);
    if (own) link.SetSpecObject(own);
    if (Failed(QORUserServicesInputs::ReportInputsSpec(own ? own : linked, copy)))
        throw QORError{"The copied user feature cannot take the inputs of the hidden copy of its template."};
    ObjectCCP_SPEC::Update(table, target);
}

namespace {

const auto clipboard = QORRegister<QOREUserResultCutAndPastable>("QOREUserResultCutAndPastable")
                           .On(kNullLateType)
                           .As<QORICutAndPastable>();

}  // namespace
