/*
 * Decides what the tree and the knowledge views show of the inside of a placed user feature.
 * VisibilityChildStatus and HideChild both rest on IsOutputOrChild, which accepts outputs and the
 * objects listed by ListVisibleChildren. That list also serves the code that picks the children to
 * draw, so a change to its filter shows there too.
 */
#include "presentation/QOREUdfFeatureSpecVisibleChild.h"

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORMechanicalTypes.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

constexpr std::string_view kRestrictedGeometry = "QORMmrRGE";

const auto registration = QORRegister<QOREUdfFeatureSpecVisibleChild>("QOREUdfFeatureSpecVisibleChild")
                              .On(kUdfFeature)
                              .As<QORISpecVisibleChild, QORILqeHideFeatures, QORIMfAnalyseComponent>();

}  // namespace

QORListValQORISpecObject_var ListVisibleChildren(const QORBaseUnknown_var& feature) {
    auto children = QORIDescendants_var(feature)->GetDirectChildren();
    children.RemoveIf([](const QORISpecObject_var& child) {
        return child.IsAKindOfAny({kRestrictedGeometry, kGeometricalSubElement});
    });
    return children;
}

QORChildStatus QOREUdfFeatureSpecVisibleChild::VisibilityChildStatus(const QORBaseUnknown_var& child) {
    // Without a placed instance that answers QORIUdfFeatureUser, none of the rules below apply.
    if (!QORUdfIsAInstance(Self()) || !Self().Answers<QORIUdfFeatureUser>()) return QORChildStatus::WithFather;
    // AsDefined holds if the mode cannot be read, and then only the activity, outputs and direct
    // children are set apart.
    auto mode = QORUdfChildrenVisibility::AsDefined;
    if (const QORIUdfFeaturePrivate_var dialog = Self()) dialog->GetChildrenVisibilityMode(mode);
    const bool isActivity = child && child == QORSpecAttribute{Self(), strUdfActivity}.GetSpecObject();
    // Hidden mode sets every child apart, whatever it is.
    return isActivity || mode == QORUdfChildrenVisibility::Hidden || IsOutputOrChild(child)
               ? QORChildStatus::Apart
               : QORChildStatus::WithFather;
}

bool QOREUdfFeatureSpecVisibleChild::HideChild(const QORBaseUnknown_var& child) {
    if (!QORUdfIsAInstance(Self())) return false;
    const QORIUdfFeatureUser_var user = Self();
    // A placed instance without this interface cannot tell its box mode, so everything inside is
    // hidden.
    if (!user) return true;
    // Starting from the black box keeps the inside hidden if GetBlackBox leaves the value alone.
    auto box = QORUdfBlackBox::BlackBox;
    user->GetBlackBox(box);
    return box != QORUdfBlackBox::WhiteBox && !IsOutputOrChild(child);
}

bool QOREUdfFeatureSpecVisibleChild::IsAnalysedApart(const QORUnicodeString& attribute) {
    return attribute == strUdfOutputsElts;
}

bool QOREUdfFeatureSpecVisibleChild::IsOutputOrChild(const QORBaseUnknown_var& object) const {
    return QORMmiUdfServices::IsAUserFeatureOutput(object) || ListVisibleChildren(Self()).Contains(object);
}
