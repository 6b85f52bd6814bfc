/*
 * Reads and writes the attributes that describe a user feature: its role, kind of result,
 * contents, type, preview and activity. The methods look the attributes up on feature_ at each
 * call, so an answer follows what is stored at that moment. Where a value is handed back through a
 * parameter, a missing attribute leaves that parameter as it was, and the result code tells the
 * two cases apart. The free functions at the end wrap a given object for one question and drop the
 * wrapper again.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"

#include "Messages.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/Preview.h"
#include "document/QORDocument.h"
#include "feature/QORIDescendants.h"
#include "knowledge/QORICkeParm.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

constexpr char kUserFeatureType[] = "UserFeature";
constexpr std::string_view kUserFeatureTypeLibrary = "QORMmPqxkitFunctions";

}  // namespace

// What is no user feature gets None, so QORUdfIsAReference and QORUdfIsAInstance both answer false
// for it. One without a father, directly under a feature set or in a catalog is a Reference; the
// others are Instances.
QORUdfRole QOREUdfFeatureCommon::IsAReference() const {
    if (!QORMmiUdfServices::IsAUserFeature(feature_)) return QORUdfRole::None;
    const auto father = feature_->GetFather();
    return !father || father.IsAKindOf(kUdfFeatureSet) || QORSpecIsInCatalog(feature_) ? QORUdfRole::Reference
                                                                                       : QORUdfRole::Instance;
}

bool QOREUdfFeatureCommon::IsAShapeFeature() const { return Attribute(strUdfShapeFeature).GetInteger() != 0; }

// The kind follows from the first output alone. A feature that does not answer QORIUdfFeatureUser
// leaves outputs unset and so ends as None.
QORUdfResultKind QOREUdfFeatureCommon::GetKind() const {
    QOROptionalObjects outputs;
    if (const QORIUdfFeatureUser_var user = feature_) user->GetOutputs(outputs);
    // A main output whose feature is gone leaves its place empty.
    if (!outputs || outputs->IsEmpty() || !(*outputs)[1]) return QORUdfResultKind::None;
    const QORBaseUnknown_var& main = (*outputs)[1];
    if (main.Answers<QORIShapeFeatureBody>()) return QORUdfResultKind::Solid;
    return main.IsAKindOf(kSketch) ? QORUdfResultKind::Sketch : QORUdfResultKind::Shape;
}

// Null means that the attribute is missing, while an empty list means that nothing is stored in
// it; GetInternalParameters relies on the difference.
QOROptionalObjects QOREUdfFeatureCommon::GetInternalComponents(Components which) const {
    const QORSpecAttribute stored = Attribute(strUdfComponents);
    if (!stored) return std::nullopt;
    QORListValQORBaseUnknown_var components = stored.GetSpecObjects();
    if (which == Components::Plain) return components;
    for (const auto& group : QORThoseAnswering<QORIDescendants>(components)) {
        // Children go behind the stored components, and the group is appended once more after its
        // own children.
        components.AppendAll(group->GetAllChildren());
        components.Append(group);
    }
    return components;
}

QOROptionalObjects QOREUdfFeatureCommon::GetReferenceComponents() const {
    const QORSpecAttribute stored = Attribute(strUdfTemplateInputs);
    if (!stored) return std::nullopt;
    return stored.GetSpecObjects();
}

// Searches backwards, through the attributes that point at this feature, because the plug itself
// does not know its readers. Without a plug or a matching reader the answer is null.
QORISpecObject_var QOREUdfFeatureCommon::GetFirstShapeFeature() const {
    const QORSpecAttribute plug = Attribute(strUdfShapeIn);
    if (!plug) return nullptr;
    // The first solid inside is the one whose own plug reads this one.
    for (const auto& reader : feature_->ListDesignating()) {
        if (reader.GetDesignated() == plug && reader.GetOwner().Answers<QORIShapeFeatureBody>())
            return reader.GetOwner();
    }
    return nullptr;
}

// The outgoing plug may refer to an attribute of the last feature or to the feature itself; the
// owner of the attribute is preferred.
QORISpecObject_var QOREUdfFeatureCommon::GetLastShapeFeature() const {
    const QORSpecAttribute plug = Attribute(strUdfShapeOut);
    const QORSpecAttribute designated = plug.GetDesignated();
    return designated ? designated.GetOwner() : plug.GetSpecObject();
}

QORResult QOREUdfFeatureCommon::GetType(QORUnicodeString& name) const {
    const QORSpecAttribute type = Attribute(strUdfType);
    if (type.TestAttributeValue()) name = type.GetString();
    return OkOrFail(type.TestAttributeValue());
}

QORResult QOREUdfFeatureCommon::SetType(const QORUnicodeString& name) const {
    return OkOrFail(QORTry([&] { Attribute(strUdfType).SetString(name); }));
}

// An unknown type name gives null unless the caller asks for the fallback.
QORIType_var QOREUdfFeatureCommon::GetType(Fallback fallback) const {
    const QORIType_var type = QORGlobalFunctions::GetTypeDictionary().FindType(Attribute(strUdfType).GetString());
    return !type && fallback == Fallback::UserFeatureType ? GetUserFeatureType() : type;
}

QORIType_var QOREUdfFeatureCommon::GetUserFeatureType() {
    QORTypeDictionary& types = QORGlobalFunctions::GetTypeDictionary();
    // The library is loaded only when the type is not known yet, and the lookup is repeated
    // because loading may have added it. The result can still be null.
    if (!types.FindType(kUserFeatureType)) types.LoadLibrary(kUserFeatureTypeLibrary);
    return types.FindType(kUserFeatureType);
}

QORIType_var QOREUdfFeatureCommon::GetCustomerSuperType() const {
    // No fallback here, or a type name that is not found would be answered with the super type of
    // the general user feature type.
    const QORIType_var type = GetType(Fallback::None);
    return type ? type->SuperType() : nullptr;
}

QORResult QOREUdfFeatureCommon::GetPreview(std::optional<QORPixelImage>& image) const {
    const QORSpecAttribute preview = Attribute(strUdfPreview);
    if (!preview) return QORResult::Fail;
    image = QORPixelImage::ReadMemoryJPEGPixelImage(preview.GetBytes());
    // A preview that was never stored is a success with no image; bytes that are stored but cannot
    // be decoded are a failure.
    return OkOrFail(image || !preview.TestAttributeValue());
}

QORResult QOREUdfFeatureCommon::SetPreview(std::optional<QORPixelImage> image) const {
    return StorePreview(Attribute(strUdfPreview), std::move(image));
}

void QOREUdfFeatureCommon::CreateActivity(bool active) const {
    const QORSpecAttribute holder = Attribute(strUdfActivity);
    const QORICkeParmFactory_var factory = holder ? feature_->GetFeatContainer() : nullptr;
    if (!factory) return;
    // The former parameter goes once the new one holds its place, so that a failure leaves the former.
    const auto former = holder.GetSpecObject();
    const QORICkeParm_var activity = factory->CreateLiteral(msg::kActivity(), true);
    const QORISpecObject_var made = activity;
    // If storing the new parameter throws, this removes it again. It is dismissed once the holder
    // has the parameter, and only then may the former one go.
    QORScopeExit unmake{[&] { made->Remove(); }};
    holder.SetSpecObject(activity);
    unmake.Dismiss();
    if (former) former->Remove();
    if (const QORIMfActivityRestore_var restore = feature_) restore->RestoreActivity();
    // The literal starts as true, and the requested state is written last, after the restore step.
    activity->Valuate(active);
}

QORResult QOREUdfFeatureCommon::GetAllowSelectionSetsPostProcessing(bool& allowed) const {
    const QORSpecAttribute flag = Attribute(strAllowSelectionSetsPostProcessing);
    if (flag) allowed = flag.GetInteger() != 0;
    return OkOrFail(static_cast<bool>(flag));
}

QORResult QOREUdfFeatureCommon::SetAllowSelectionSetsPostProcessing(bool allowed) const {
    return OkOrFail(QORTry([&] { Attribute(strAllowSelectionSetsPostProcessing).SetInteger(allowed ? 1 : 0); }));
}

bool QORUdfIsAReference(const QORBaseUnknown_var& object) {
    return QOREUdfFeatureCommon{object}.IsAReference() == QORUdfRole::Reference;
}

bool QORUdfIsAInstance(const QORBaseUnknown_var& object) {
    return QOREUdfFeatureCommon{object}.IsAReference() == QORUdfRole::Instance;
}

bool QORUdfIsAShapeFeature(const QORBaseUnknown_var& object) { return QOREUdfFeatureCommon{object}.IsAShapeFeature(); }

// This is a plain negation: it does not check that the object is a user feature.
bool QORUdfIsAHybridFeature(const QORBaseUnknown_var& object) { return !QORUdfIsAShapeFeature(object); }
