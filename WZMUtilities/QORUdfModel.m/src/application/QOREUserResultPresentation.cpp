/*
 * Decides how a user result and its outputs appear in the tree: their icons and aliases, which
 * children are shown, hidden or kept apart, and whether an output can be deleted. The icon and the
 * white box state are read from the spec instance, while the delegating output classes pass the
 * request on to the internal output. The navigation object builds the child list in a fixed order:
 * the white box node, the published parameters, then the direct children. It keeps two things
 * between calls, the flag for the callbacks and the reusable white box node.
 */
#include "Messages.h"
#include "WZMUtilities/QOREUserResult.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "application/SpecLink.h"
#include "feature/QORIDescendants.h"
#include "knowledge/QORICkeParm.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMmiKnowledgeServices.h"
#include "presentation/Icons.h"
#include "presentation/Identificators.h"
#include "presentation/QORUdfFeatureVirtualNode.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfKeys.h"
#include "templates/QORUserServices.h"

namespace {

using Objects = QORListValQORBaseUnknown_var;

bool IsOutputOf(const QORBaseUnknown_var& child) { return QORMmiUdfServices::IsAUserFeatureOutput(child); }

}  // namespace

QORResult QOREUserResultIcon::GetIconName(QORUnicodeString& name) {
    const QORISpecObject_var spec = SpecLinkOf(Self());
    name = QORSpecAttribute{spec, strUdfIcon}.GetString();
    // The default fills in for an empty icon name before the link is judged, so even a Fail comes
    // with a name.
    if (name.IsEmpty()) name = kUserFeatureIcon;
    return OkOrFail(spec != nullptr);
}

// Writes to the spec instance and not to the result, which is where GetIconName reads it back.
// Setting an empty name therefore brings the default icon back.
QORResult QOREUserResultIcon::SetIconName(const QORUnicodeString& name) {
    const QORSpecAttribute icon{SpecLinkOf(Self()), strUdfIcon};
    if (!icon) return QORResult::Fail;
    icon.SetString(name);
    return QORResult::Ok;
}

// Outputs and copied parameters stand apart from the result; any other child, and a null one, goes
// with its father.
QORChildStatus QOREUserResultVisibleChild::VisibilityChildStatus(const QORBaseUnknown_var& child) {
    if (child && (IsOutputOf(child) || Succeeded(QORUserServicesResult::IsUserResultParameters(Self(), child))))
        return QORChildStatus::Apart;
    return QORChildStatus::WithFather;
}

bool QOREUserResultVisibleChild::HideChild(const QORBaseUnknown_var& child) {
    // The spec instance, its components and the parameters that the result copies are never shown by themselves.
    return child && (Succeeded(QORUserServices::IsHiddenSpecInstance(child)) ||
                     Succeeded(QORUserServicesResult::IsUserResultParameters(Self(), child)));
}

bool QOREUserResultVisibleChild::IsAnalysedApart(const QORUnicodeString& attribute) {
    return attribute == QORUdfKeys::strUserFeatureOutputs;
}

QORResult QOREUserResultOutputIcon::GetIconName(QORUnicodeString& name) {
    name = kOutputIcon;
    return QORResult::Ok;
}

// The internal output is looked up on each call, so nothing can go stale here. Without one the
// call fails and name is left alone.
QORResult QOREUserResultOutputIconDeleg::GetIconName(QORUnicodeString& name) {
    const QORIIcon_var internal = QORUserServicesResult::GetInternalOutput(Self());
    return internal ? internal->GetIconName(name) : QORResult::Fail;
}

QORResult QOREUserResultOutputIconDeleg::SetIconName(const QORUnicodeString& name) {
    const QORIIcon_var internal = QORUserServicesResult::GetInternalOutput(Self());
    return internal ? internal->SetIconName(name) : QORResult::Fail;
}

QORUnicodeString QOREUserResultOutputAliasDeleg::GetAlias() {
    const QORIAlias_var internal = QORUserServicesResult::GetInternalOutput(Self());
    // The interface has no result code, so a missing internal output shows up as an empty alias.
    return internal ? internal->GetAlias() : QORUnicodeString{};
}

// The refusal depends neither on the selection, which is ignored, nor on the state of the output.
bool QOREUserResultOutputCCPable::CanBeDeleted(const QORListValQORBaseUnknown_var&, QORUnicodeString& message) {
    message = msg::kImpossibleDeleteUDF();
    return false;
}

QORISpecObject_var QOREUserResultOutputSlaveGeometry::IsSlaveTo() const {
    return QORISpecObject_var(Self())->GetFather();
}

// The node is created once and refilled by AddWhiteBoxChildren, so the tree meets the same node
// object at each expansion.
QOREUserResultNavigateObject::QOREUserResultNavigateObject()
    : whiteBox_{QORMake<QORUdfFeatureVirtualNode>("For Debug Only", "")} {}

QOREUserResultNavigateObject::~QOREUserResultNavigateObject() = default;

QOROptionalTexts QOREUserResultNavigateObject::GetIdentificators() { return IdentificatorsOf(Self()); }

// std::exchange raises the flag before CreateCallBacks runs, so the callbacks are requested only
// once per navigation object, even if that call leads back here. The result of the white box step
// is ignored on purpose of order: whatever it returns, parameters and direct children are still
// added.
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
    // Starting from BlackBox means that a call which leaves box unset is taken as closed, and the
    // components stay hidden.
    QORUdfBlackBox box = QORUdfBlackBox::BlackBox;
    spec->GetBlackBox(box);
    if (box != QORUdfBlackBox::WhiteBox || !whiteBox_) return QORResult::False;
    QOROptionalObjects components;
    if (Failed(spec->GetComponents(components))) return QORResult::Fail;
    // The node outlives the call, so without this the components would be listed again at each
    // expansion. It comes after GetComponents has succeeded, so a failure does not empty the node.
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
        // The activity parameter is left out even if it is shown. Without an activity the second
        // test excludes nothing.
        if (parameter->IsShown() && !(activity && parameter == activity)) children.Append(parameter);
    }
}

void QOREUserResultNavigateObject::AddDirectChildren(Objects& children) const {
    const QORIDescendants_var descendants = Self();
    if (!descendants) return;
    for (const auto& child : descendants->GetDirectChildren()) {
        if (child.IsAKindOfAny({"QORMmrRGE", kGeometricalSubElement})) continue;
        // A child with its own filter decides for itself, and the output test is then not applied,
        // so an output whose filter agrees does appear here. Outputs without a filter are left
        // out.
        if (const QORINavigateFilter_var filter = child) {
            if (filter->IsShownUnder(Self())) children.Append(child);
        } else if (!QORMmiUdfServices::IsAUserFeatureOutput(child)) {
            children.Append(child);
        }
    }
}

namespace {

const auto navigation = QORRegister<QOREUserResultNavigateObject>("QOREUserResultNavigateObject")
                            .On(kNullLateType)
                            .As<QORINavigateObject>();
const auto icon = QORRegister<QOREUserResultIcon>("QOREUserResultIcon").On(kNullLateType).As<QORIIcon>();
const auto activity = QORRegister<QOREUserResultMechProperties>("QOREUserResultMechProperties")
                          .On(kNullLateType)
                          .As<QORIMechanicalProperties>();
// One class serves three interfaces, so the visibility, hiding and analysis answers for a result
// come from the same place and should be changed together.
const auto children = QORRegister<QOREUserResultVisibleChild>("QOREUserResultVisibleChild")
                          .On(kNullLateType)
                          .As<QORISpecVisibleChild, QORILqeHideFeatures, QORIMfAnalyseComponent>();
const auto outputIcon =
    QORRegister<QOREUserResultOutputIcon>("QOREUserResultOutputIcon").On(kNullLateType).As<QORIIcon>();
const auto outputIconDeleg =
    QORRegister<QOREUserResultOutputIconDeleg>("QOREUserResultOutputIconDeleg").On(kNullLateType).As<QORIIcon>();
const auto outputAlias =
    QORRegister<QOREUserResultOutputAliasDeleg>("QOREUserResultOutputAliasDeleg").On(kNullLateType).As<QORIAlias>();
const auto outputDeletion =
    QORRegister<QOREUserResultOutputCCPable>("QOREUserResultOutputCCPable").On(kNullLateType).As<QORICCPable>();
const auto slave = QORRegister<QOREUserResultOutputSlaveGeometry>("QOREUserResultOutputSlaveGeometry")
                       .On(kNullLateType)
                       .As<QORISlaveGeometry>();

}  // namespace
