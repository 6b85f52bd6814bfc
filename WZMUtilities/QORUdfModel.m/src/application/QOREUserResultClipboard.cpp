#include "WZMUtilities/QOREUserResult.h"
#include "feature/QORIDescendants.h"
#include "knowledge/QORICkeParm.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMmiKnowledgeServices.h"
#include "presentation/Identificators.h"
#include "presentation/QORUdfFeatureVirtualNode.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfKeys.h"
#include "templates/QORUserServices.h"

namespace {

using Objects = QORListValQORBaseUnknown_var;

QORISpecObject_var SpecLinkOf(const QORBaseUnknown_var& result) {
    return QORSpecAttribute{result, QORUdfKeys::strUserFeatureSpecLink}.GetSpecObject();
}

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

QOREUserResultNavigateObject::QOREUserResultNavigateObject()
    : whiteBox_{QORMake<QORUdfFeatureVirtualNode>("For Debug Only", "")} {}

QOREUserResultNavigateObject::~QOREUserResultNavigateObject() = default;

QOROptionalTexts QOREUserResultNavigateObject::GetIdentificators() { return IdentificatorsOf(Self()); }

QOROptionalObjects QOREUserResultNavigateObject::GetChildren() {
    // A result that the tree shows keeps its parameters coupled.
    if (!std::exchange(coupled_, true)) QORUserServicesResult::CreateCallBacks(Self());
    Objects children;
    AddWhiteBoxChildren(children);
    AddPublishedParameters(children);
    AddDirectChildren(children);
    return children;
}

QORResult QOREUserResultNavigateObject::AddWhiteBoxChildren(Objects& children) {
    const QORIUdfFeatureUser_var spec = SpecLinkOf(Self());
    if (!spec) return QORResult::Fail;
    QORUdfBlackBox box = QORUdfBlackBox::BlackBox;
    spec->GetBlackBox(box);
    if (box != QORUdfBlackBox::WhiteBox || !whiteBox_) return QORResult::False;
    QOROptionalObjects components;
    if (Failed(spec->GetComponents(components))) return QORResult::Fail;
    whiteBox_->RemoveAllChildren();
    for (const auto& component : QOROrEmpty(components)) whiteBox_->AddChild(component, 0);
    children.Append(whiteBox_);
    return QORResult::Ok;
}

void QOREUserResultNavigateObject::AddPublishedParameters(Objects& children) const {
    const QORIParmPublisher_var publisher = Self();
    if (!publisher) return;
    const QORICkeParm_var activity = QORMmrActivityServices::GetParameter(Self());
    for (const auto& parameter : QORPublished<QORICkeParm>(publisher, QORVisitDepth::DirectChildren)) {
        if (parameter->IsShown() && !(activity && parameter == activity)) children.Append(parameter);
    }
}

void QOREUserResultNavigateObject::AddDirectChildren(Objects& children) const {
    const QORIDescendants_var descendants = Self();
    if (!descendants) return;
    for (const auto& child : descendants->GetDirectChildren()) {
        if (child.IsAKindOfAny({"QORMmrRGE", kGeometricalSubElement})) continue;
        if (const QORINavigateFilter_var filter = child) {
            if (filter->IsShownUnder(Self())) children.Append(child);
        } else if (!QORMmiUdfServices::IsAUserFeatureOutput(child)) {
            children.Append(child);
        }
    }
}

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

const auto navigation = QORRegister<QOREUserResultNavigateObject>("QOREUserResultNavigateObject")
                            .On(kNullLateType)
                            .As<QORINavigateObject>();
const auto clipboard = QORRegister<QOREUserResultCutAndPastable>("QOREUserResultCutAndPastable")
                           .On(kNullLateType)
                           .As<QORICutAndPastable>();

}  // namespace
