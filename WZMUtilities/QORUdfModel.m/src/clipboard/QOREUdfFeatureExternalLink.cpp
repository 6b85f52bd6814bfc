/*
 * Presents the strUdfRef attribute of a user feature as a link that can be queried, broken and
 * compared with the reference it points to. The extension holds no state of its own: the link is
 * read from the attribute at each call, so a break shows in the next status. One level flag
 * decides whether the link and synchronising interfaces are offered, while breaking is offered
 * regardless.
 */
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "WZMUtilities/QORUdfPreconditions.h"
#include "document/QORIExternalLink.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

bool AdhesionQORISynchroniseUdf(const QORBaseUnknown_var&) {
    return QORUdfLevelManager::USERFEATURE_LINK_REFERENCE.IsOn();
}

bool AdhesionQORIExternalLinkUdf(const QORBaseUnknown_var& object) { return AdhesionQORISynchroniseUdf(object); }

namespace {

/// The link of a placed user feature to its reference. Synchronising only compares their versions.
class QOREUdfFeatureExternalLink final : public QORExtension<QORIBreak, QORAttributeExternalLink, QORISynchronize> {
public:
    // A missing attribute and an empty one are different answers: without the attribute the
    // feature was never linked, and with the attribute but no value the link is broken.
    Status GetBreakStatus() override {
        return !LinkAttribute()                       ? Status::NeverLinked
               : LinkAttribute().TestAttributeValue() ? Status::Linked
                                                      : Status::Broken;
    }

    QORResult Break() override {
        // Only the value is removed. The attribute must stay, or GetBreakStatus would answer
        // NeverLinked instead of Broken. A feature that lacks the attribute gets a failure.
        LinkAttribute().Unset();
        return OkOrFail(static_cast<bool>(LinkAttribute()));
    }

    QORResult GetPointingObject(QORBaseUnknown_var&) override { return QORResult::Fail; }

    QORResult GetLinkName(QORUnicodeString& name) override {
        name = "UDF Reference";
        return QORResult::Ok;
    }

    QORResult GetHolder(QORBaseUnknown_var& holder) override {
        holder = Self();
        return QORResult::Ok;
    }

    QORResult GetStatus(QORSynchronizationStatus& status) override {
        using enum QORSynchronizationStatus;
        const QORIUdfFeatureUserEdit_var reference = LinkAttribute().GetSpecObject();
        // Read from the attribute, since asking a reference for its version may write one.
        const int latest = QORSpecAttribute{reference, strUdfVersion}.GetInteger();
        // With latest at 4, a feature at version 4 or 5 is up to date and one at version 3 is out
        // of date.
        status = !reference                                                   ? NoLink
                 : QORIUdfFeatureUserEdit_var(Self())->GetVersion() >= latest ? UpToDate
                                                                              : OutOfDate;
        return QORResult::Ok;
    }

    QORResult Synchronize() override {
        QORSynchronizationStatus status{};
        GetStatus(status);
        // An outdated feature succeeds too and stays outdated, since nothing is written here. Only
        // a missing reference fails.
        return OkOrFail(status != QORSynchronizationStatus::NoLink);
    }

    QORResult GetOwnTimeStamp(std::uint64_t& time) override { return QORGetTimeStamp(Self(), time); }
    QORResult GetLinkedTimeStamp(std::uint64_t& time) override {
        return QORGetTimeStamp(LinkAttribute().GetSpecObject(), time);
    }

private:
    QORSpecAttribute LinkAttribute() const override { return {Self(), strUdfRef}; }
};

const auto registration = QORRegister<QOREUdfFeatureExternalLink>("QOREUdfFeatureExternalLink")
                              .On(kUdfFeature)
                              .As<QORIBreak>()
                              .AsWhen<QORIExternalLink>(AdhesionQORIExternalLinkUdf)
                              .AsWhen<QORISynchronize>(AdhesionQORISynchroniseUdf);

}  // namespace
