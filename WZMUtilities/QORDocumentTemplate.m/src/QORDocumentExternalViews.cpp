#include "WZMUtilities/QORDocumentExternalViews.h"

#include "WZMUtilities/QORDocTemplateKeys.h"
#include "document/QORDocument.h"
#include "knowledge/QORIObjectRightsManager.h"
#include "templates/QORUdfTypes.h"
#include "view/QORIContextualSubMenu.h"
#include "view/QORModelEvents.h"

namespace {

QORSpecAttribute Attribute(const QORBaseUnknown_var& feature, const QORUnicodeString& key) { return {feature, key}; }

/// Gives the document of the views a right, under the name that the settings give external views.
QORResult SetDocumentRight(const QORBaseUnknown_var& feature, QORObjectRight right) {
    const QORIObjectRightsManager_var rights = QORDocumentOf(feature);
    if (!rights) return QORResult::Ok;
    return rights->SetRight(right, QORProtectionType::Sealed, QORExternalViewSettings::Current().sealer);
}

}  // namespace

QORResult QORDocumentExternalViews::AddExternalView(const QORBaseUnknown_var& view) {
    const QORSpecAttribute list = Attribute(Self(), levListExternalViews);
    if (!list || !view) return QORResult::Ok;
    list.SetSpecObject(view);
    QORRedraw(Self());
    return QORResult::Ok;
}

QORResult QORDocumentExternalViews::GetAllExternalViews(QOROptionalObjects& views) {
    const QORSpecAttribute list = Attribute(Self(), levListExternalViews);
    if (!list) return QORResult::Ok;
    views = QORListValQORBaseUnknown_var{list.GetSpecObjectsInPlace()};
    return QORResult::Ok;
}

QORResult QORDocumentExternalViews::GetActivatedExternalView(QORBaseUnknown_var& view) {
    const int position = Attribute(Self(), levActivatedExternalView).GetInteger();
    QOROptionalObjects views;
    if (position == 0 || Failed(GetAllExternalViews(views)) || !views || !views->HasPosition(position))
        return QORResult::Fail;
    view = (*views)[position];
    return QORResult::Ok;
}

QORResult QORDocumentExternalViews::ActivateExternalView(const QORBaseUnknown_var& view) {
    QOROptionalObjects views;
    GetAllExternalViews(views);
    const int position = views && view ? views->Locate(view) : 0;
    if (position == 0) return QORResult::Fail;
    Attribute(Self(), levActivatedExternalView).SetInteger(position);
    return SetDocumentRight(Self(), QORObjectRight::None);
}

QORResult QORDocumentExternalViews::DeActivateExternalView() {
    const QORSpecAttribute activated = Attribute(Self(), levActivatedExternalView);
    if (!activated) return QORResult::Fail;
    activated.SetInteger(0);
    return SetDocumentRight(Self(), QORObjectRight::Edit);
}

namespace {

const auto registration = QORRegister<QORDocumentExternalViews>("QORDocumentExternalViews")
                              .On(kExternalViews)
                              .As<QORIDocumentExternalViews>();

/// Offers to activate a view while its document may be edited, and else to deactivate it.
class QOREExtViewContextualSubMenu final : public QORExtIContextualSubMenu {
    void AddItems() override {
        Add(QORCmdSeparator("Separator1"));
        bool editable = true;  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
        if (const QORIObjectRightsRuntime_var rights = QORDocumentOf(Self())) rights->IsEditable(editable, {});
        Add(QORCmdStarter(editable ? "Activate" : "DeActivate"));
    }  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
};

const auto menu = QORRegister<QOREExtViewContextualSubMenu>("QOREExtViewContextualSubMenu")
                      .On(kExternalView)
                      .As<QORIContextualSubMenu>();

}  // namespace
