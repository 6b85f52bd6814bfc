/*
 * Gives user features and their results default behaviour that concrete types inherit. The builder
 * side derives start-up and catalogue names from one type word, looks the start-up up and
 * instantiates it in a container. The result side holds little of its own: it finds the internal
 * output or the spec instance through QORUserServicesResult and passes the question on, and it
 * answers Fail itself when no internal output offers the wanted interface. Update, dirty marking
 * and the list of children also work on the outputs that the strUserFeatureOutputs attribute links
 * to.
 */
#include "WZMUtilities/QORUserFeatureAdapters.h"

#include "WZMUtilities/QOREUserResult.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "templates/QORUdfKeys.h"
#include "templates/QORUserServicesDrafting.h"
#include "view/QORINavigateObject.h"

namespace {

const QORUnicodeString strFtrList = "_FtrList";

/// `prefix` + type + `suffix`; empty when the builder has no type word.
QORUnicodeString NameOfType(const QORUnicodeString& type, const char* prefix, const char* suffix) {
    // Without this test an empty type would still give a plausible name such as
    // "UserFeatureOutput". The empty name is what FindStartUpByNameInCatalog recognises and
    // refuses.
    if (type.IsEmpty()) return {};
    return QORUnicodeString{prefix} + type + suffix;
}

// The return converts the output to the wanted interface, so the handle is null both when there is
// no internal output and when that output does not offer the interface.
template <class Interface>
QORHandle<Interface> InternalOutputAnswering(const QORBaseUnknown_var& result) {
    return QORUserServicesResult::GetInternalOutput(result);
}

// Lets the three yes-or-no questions below share one null test. The result code of the internal
// output comes back unchanged, so a caller cannot tell its Fail from that of a missing output.
template <class Ask>
QORResult AskInternalBehaviour(const QORBaseUnknown_var& result, Ask ask) {
    const QORIMf3DBehavior_var behaviour = InternalOutputAnswering<QORIMf3DBehavior>(result);
    return behaviour ? ask(*behaviour) : QORResult::Fail;
}

}  // namespace

// With the type "Rib" the three names are "UserFeatureRib" for the feature, "UserFeatureRibOutput"
// for its output and "QORUserFeatureRib.feat" for the catalogue that is searched for both. The
// catalogue and its start-ups must be named to match, or nothing is found.
QORUnicodeString QORUserFeatureBuilderAdapter::GetStartupName() { return NameOfType(GetType(), "UserFeature", ""); }

QORUnicodeString QORUserFeatureBuilderAdapter::GetOutputStartupName() {
    return NameOfType(GetType(), "UserFeature", "Output");
}

QORUnicodeString QORUserFeatureBuilderAdapter::GetCatalogName() {
    return NameOfType(GetType(), "QORUserFeature", ".feat");
}

QORResult QORUserFeatureBuilderAdapter::CreateApplicativeUserFeature(const QORIContainer_var& container,
                                                                     QORBaseUnknown_var& feature) {
    return InstanciateApplicativeFeature(container, feature, GetStartupName());
}

QORResult QORUserFeatureBuilderAdapter::CreateApplicativeUserFeatureOutput(const QORIContainer_var& container,
                                                                           QORBaseUnknown_var& feature) {
    return InstanciateApplicativeFeature(container, feature, GetOutputStartupName());
}

// The pointer is overwritten in any case: after a Fail it is null and not what the caller had put
// there.
QORResult QORUserFeatureBuilderAdapter::GetApplicativeStartup(const QORStartUp*& startup) {
    startup = FindStartUpByNameInCatalog(GetStartupName(), GetCatalogName());
    return OkOrFail(startup != nullptr);
}

const QORStartUp* QORUserFeatureBuilderAdapter::FindStartUpByNameInCatalog(const QORUnicodeString& startup,
                                                                           const QORUnicodeString& catalog) {
    // Both names come out empty when the builder has no type word, and then no catalogue is read
    // at all.
    if (startup.IsEmpty() || catalog.IsEmpty()) return nullptr;
    const auto* startups = QORStartUp::ReadCatalog(catalog.Utf8());
    if (!startups) return nullptr;
    // The late type name must match exactly, letter case included, and the first match wins. The
    // pointer handed back is the one in the catalogue's list, so the caller does not own it.
    const auto found = std::ranges::find_if(
        *startups, [&](const QORStartUp* candidate) { return candidate->GetLateType().GetName() == startup.Utf8(); });
    return found == startups->end() ? nullptr : *found;
}

QORResult QORUserFeatureBuilderAdapter::InstanciateApplicativeFeature(const QORIContainer_var& container,
                                                                      QORBaseUnknown_var& feature,
                                                                      const QORUnicodeString& startup) {
    // The two early returns leave the caller's feature as it was. Once a start-up is found, the
    // argument is overwritten, with null if the instantiation gives nothing.
    if (!container) return QORResult::Fail;
    const QORStartUp* found = FindStartUpByNameInCatalog(startup, GetCatalogName());
    if (!found) return QORResult::Fail;
    feature = found->Instanciate({}, container);
    return OkOrFail(feature != nullptr);
}

QORResult QORUserResultBehaviorAdapter::IsASolid() {
    return AskInternalBehaviour(Self(), [](QORIMf3DBehavior& internal) { return internal.IsASolid(); });
}

QORResult QORUserResultBehaviorAdapter::IsAShape() {
    return AskInternalBehaviour(Self(), [](QORIMf3DBehavior& internal) { return internal.IsAShape(); });
}

QORResult QORUserResultBehaviorAdapter::IsADatum() {
    return AskInternalBehaviour(Self(), [](QORIMf3DBehavior& internal) { return internal.IsADatum(); });
}

// IsAVolume belongs to the second behaviour interface, so it cannot go through
// AskInternalBehaviour. An internal output that offers only the first one gets Fail here while the
// other three questions still work.
QORResult QORUserResultBehaviorAdapter::IsAVolume() {
    const QORIMf3DBehavior2_var internal = InternalOutputAnswering<QORIMf3DBehavior2>(Self());
    return internal ? internal->IsAVolume() : QORResult::Fail;
}

// The spec instance, and not the result itself, is handed over as the feature to draw. The same
// goes for GiveThread below.
QORResult QORUserResultDraftingAdapter::GetSymbolicRep(const QORDftGenContext& context, QORIDftGenSRFactory& factory,
                                                       QORInterfaceId wanted, Objects& symbols) {
    return QORUserServicesDrafting::OnGetSymbolicRep(QORUserServicesResult::GetSpecInstance(Self()), context, factory,
                                                     wanted, symbols);
}

QORResult QORUserResultDraftingAdapter::GiveThread(QORMathVector direction, const QORUnicodeString& standard,
                                                   QORList<QORDftThread>& threads, const QORISpecObject_var& drawn) {
    return QORUserServicesDrafting::OnGiveThread(QORUserServicesResult::GetSpecInstance(Self()), direction, standard,
                                                 threads, drawn);
}

QORISpecObject_var QORUserResultInputDescriptionAdapter::InputFeature() const {
    // The body that the solid's input plug holds, and not what happens to come before it in its body.
    const QORIShapeFeatureBody_var solid = Self();
    return solid ? solid->GetInputPlug().GetSpecObject() : nullptr;
}

QORResult QORUserResultInputDescriptionAdapter::GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) {
    // GetFeatureType says Modification exactly when InputFeature finds something, so the object
    // appended below is not null. A result that creates its shape gets Fail and an unchanged list.
    if (GetFeatureType() != FeatureType::Modification) return QORResult::Fail;
    features.Append(InputFeature());
    return QORResult::Ok;
}

QORResult QORUserResultInputDescriptionAdapter::GetMainInput(QORBaseUnknown_var& input) {
    if (GetFeatureType() != FeatureType::Modification) return QORResult::Fail;
    input = InputFeature();
    return QORResult::Ok;
}

// The type is not stored but worked out on each call from the input plug: a result that is no
// solid, or whose plug is empty, counts as Creation. Filling or emptying the plug therefore
// changes the answers of GetMainInput and GetListOfModifiedFeatures too.
QORIInputDescription::FeatureType QORUserResultInputDescriptionAdapter::GetFeatureType() {
    return InputFeature() ? FeatureType::Modification : FeatureType::Creation;
}

// Unlike the other answers of this adapter, this one comes from the internal output, because the
// dimensioning features are known there and not from the input plug.
QORResult QORUserResultInputDescriptionAdapter::GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var& features) {
    const QORIInputDescription_var internal = InternalOutputAnswering<QORIInputDescription>(Self());
    return internal ? internal->GetListOfDimensioningFeatures(features) : QORResult::Fail;
}

QORResult QORUserResultUpdateAdapter::CacheUserSpecInstance() {
    specInstance_ = QORUserServicesResult::GetSpecInstance(Self());
    return OkOrFail(specInstance_ != nullptr);
}

QORResult QORUserResultUpdateAdapter::Update() {
    // Refreshes specInstance_ before each update, as the link may lead elsewhere than last time.
    // Its result code is not used; whether the update goes on depends on OnUpdate alone.
    CacheUserSpecInstance();
    // The base class update comes last and runs only if this succeeded, so a failed update does
    // not reach it.
    if (Failed(QORUserServicesUpdate::OnUpdate(Self()))) return QORResult::Fail;
    return QORSpecUpdateAdapter::Update();
}

QORResult QORUserResultUpdateAdapter::SetUpToDate(bool upToDate) {
    // Only the out-of-date mark spreads to the outputs. Marking the result as up to date says
    // nothing about them, since each output has an update of its own.
    if (!upToDate) {
        const QORSpecAttribute outputs{Self(), QORUdfKeys::strUserFeatureOutputs};
        for (const auto& output : outputs.GetSpecObjects()) {
            if (const QORISpecUpdate_var update = output) update->SetUpToDate(false);
        }
    }
    return QORSpecUpdateAdapter::SetUpToDate(upToDate);
}

QORResult QORUserResultVisuChildrenAdapter::GetChildrenToVisualize(QOROptionalObjects& children) {
    auto& shown = QOREnsure(children);
    const QORINavigateObject_var node = Self();
    const QORSpecAttribute members{Self(), strFtrList};
    for (const auto& member : members.GetSpecObjects()) {
        // A member is listed only if it offers the filter interface and agrees to be shown under
        // this node; one without a filter is left out.
        if (const QORINavigateFilter_var filter = member; filter && node && filter->IsShownUnder(node))
            shown.Append(member);
    }
    // Outputs are appended without asking any filter.
    const QORSpecAttribute outputs{Self(), QORUdfKeys::strUserFeatureOutputs};
    for (const auto& output : outputs.GetSpecObjects()) shown.Append(output);
    // Fail means that one of the two attributes is missing, but whatever the other one gave has
    // already been put in the list.
    return OkOrFail(members && outputs);
}

namespace {

const auto importFormats = QORRegister<QORUserResultImportFormatAdapter>("QORUserResultImportFormatAdapter")
                               .On(kNullLateType)
                               .As<QORIMmiImportFormat>();

}  // namespace
