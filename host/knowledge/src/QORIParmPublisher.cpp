/*
 * Connects features and parameters to the interfaces through which they are published, shown in
 * the tree and synchronized, and offers helpers for updates and names. The external parameter
 * reads its leader from the equals attribute at each call, so its status follows the link as it
 * stands. Its interface is offered only where Applies holds.
 */
#include "knowledge/QORIParmPublisher.h"

#include "Literals.h"
#include "document/QORIExternalLink.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORCkeInstanceAdapter.h"
#include "runtime/QORLevelFlags.h"
#include "view/QORINavigateObject.h"

namespace {

/// An ordinary feature publishes all that it aggregates.
class QOREParmPublisher final : public QORCkeInstanceAdapter {
    // The inherited searches and walks read the children through this method, so this override is
    // enough to make them see the components.
    QORListValQORISpecObject_var OwnChildren() const override { return QORISpecObject_var(Self())->ListComponents(); }
};

class QOREParameterInTree final : public QORExtension<QORINavigateObject> {
public:
    QOROptionalTexts GetIdentificators() override {
        return QORListValQORUnicodeString{QORAliasOf(Self()) + " = " + QORICkeParm_var(Self())->AsString()};
    }
    QOROptionalObjects GetChildren() override { return std::nullopt; }
};

/// A parameter that follows its equal in another document.
class QOREExternalParameter final : public QORExtension<QORISynchronize> {
public:
    static bool Applies(const QORBaseUnknown_var& parameter) {
        return QORLeadsOutOfDocument({parameter, QORCKE_SPECATTR_Equals});
    }

    QORResult GetStatus(QORSynchronizationStatus& status) override {
        using enum QORSynchronizationStatus;
        // The state comes from comparing the two values, not the time stamps: a leader that was
        // changed and then set back counts as up to date.
        status = !Leader() ? NoLink : Leader()->Value() == QORICkeParm_var(Self())->Value() ? UpToDate : OutOfDate;
        return QORResult::Ok;
    }

    QORResult Synchronize() override {
        // Without a leader no update is tried and the result is a failure. An error thrown by the
        // update becomes a failure as well.
        return OkOrFail(Leader() && QORTry([this] { QORISpecObject_var(Self())->Update(); }));
    }

    QORResult GetOwnTimeStamp(std::uint64_t& time) override { return QORGetTimeStamp(Self(), time); }
    QORResult GetLinkedTimeStamp(std::uint64_t& time) override { return QORGetTimeStamp(Leader(), time); }

private:
    QORICkeParm_var Leader() const { return QORSpecAttribute{Self(), QORCKE_SPECATTR_Equals}.GetSpecObject(); }
};

const auto publishers = QORRegister<QOREParmPublisher>("QOREParmPublisher").On(kSpecObject).As<QORIParmPublisher>();
const auto inTree = QORRegister<QOREParameterInTree>("QOREParameterInTree").On(kParameter).As<QORINavigateObject>();
const auto external = QORRegister<QOREExternalParameter>("QOREExternalParameter")
                          .On(kParameter)
                          .AsWhen<QORISynchronize>(QOREExternalParameter::Applies);

}  // namespace

QORISpecObject_var QORCkeParmServices::GetLocalLiteralsRoot(const QORIContainer_var& container) {
    for (const auto& root : QORDocumentOf(container)->GetRoots()) {
        if (root->GetFeatContainer() == container) return root;
    }
    return nullptr;
}

bool QORCkeParmServices::Update(const QORBaseUnknown_var& feature) {
    const QORISpecObject_var updated = feature;
    // The last test matters because an update may end without an error and still leave the feature
    // out of date. A null feature gives false.
    return updated && QORTry([&] { updated->Update(); }) && updated->IsUpToDate();
}

QORUnicodeString QORCkeParmServices::GetRelativeName(const QORISpecObject_var& feature,
                                                     const QORBaseUnknown_var& publisher) {
    const auto quoted = [](const QORUnicodeString& name) { return name.Contains(" ") ? "`" + name + "`" : name; };
    QORUnicodeString name = quoted(feature->GetDisplayName());
    // A renamed parameter goes by its own name alone, without the path of its holders.
    if (const QORICkeParm_var parameter = feature; parameter && parameter->IsRenamed()) return name;
    // Goes up until the publisher or the topmost holder, and names neither. For Length in Pad 1 in
    // Body in the root Part, the result is Body\`Pad 1`\Length, and with Body as publisher it is
    // `Pad 1`\Length.
    for (auto holder = feature->GetFather(); holder && holder != publisher && holder->GetFather();
         holder = holder->GetFather()) {
        name = quoted(holder->GetDisplayName()) + "\\" + name;
    }
    return name;
}

QORUnicodeString QORCkeValueServices::SuppressBackQuote(const QORUnicodeString& name) {
    std::string text = name.Utf8();
    // Removes every back quote, also those inside a path. Working on bytes is sound, since in
    // UTF-8 this character is never part of a longer sequence.
    std::erase(text, '`');
    return text;
}

bool IsKnownledgeIntegrated() { return QORCkeIntegratedWithTemplates.IsOn(); }
