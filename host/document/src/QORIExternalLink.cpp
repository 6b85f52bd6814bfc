#include "document/QORIExternalLink.h"

#include "runtime/QORDictionary.h"

namespace {

constexpr std::string_view kAttributeLink = "QORAttributeLink";

/// One item of one attribute, seen as an external link.
class AttributeLink final : public QORBaseUnknown, public QORAttributeExternalLink, public QORIExternalLinkValuate {
public:
    AttributeLink(QORSpecAttribute attribute, int position)
        : QORBaseUnknown{QORLateType::Named(kAttributeLink)}, attribute_{std::move(attribute)}, position_{position} {}

    /// A feature that has a value of its own keeps the last one when it loses the link.
    bool OnlyBringsAValue() const { return QORSpecAttribute{attribute_.GetOwner(), "Value"}.GetValue().has_value(); }

private:
    QORSpecAttribute LinkAttribute() const override { return attribute_; }
    int LinkPosition() const override { return position_; }

    QORSpecAttribute attribute_;
    int position_;
};

QORBytes IdentifierOf(const QORISpecObject_var& feature) {
    if (!feature) return {};
    const std::string text = QORDocumentOf(feature)->GetIdentity() + "/" +
                             feature->GetFeatContainer()->GetName().Utf8() + "/" + std::to_string(feature->GetTag());
    return {text.begin(), text.end()};
}

const auto registration = QORRegisterImplementation<AttributeLink>("QORAttributeLink")
                              .On(kAttributeLink)
                              .As<QORIExternalLink>()
                              .AsWhen<QORIExternalLinkValuate>([](const QORBaseUnknown_var& link) {
                                  return QORHandle<AttributeLink>(link)->OnlyBringsAValue();
                              });

}  // namespace

QORResult QORAttributeExternalLink::GetLinkName(QORUnicodeString& name) {
    name = LinkAttribute().GetName();
    return QORResult::Ok;
}

QORResult QORAttributeExternalLink::GetLinkedObject(QORBaseUnknown_var& object, QORLinkAccess access) {
    object = QORReadLink(LinkAttribute(), access, LinkPosition());
    return OkOrFail(object != nullptr);
}

QORResult QORAttributeExternalLink::GetHolder(QORBaseUnknown_var& holder) {
    holder = LinkAttribute().GetOwner();
    return OkOrFail(holder != nullptr);
}

QORResult QORAttributeExternalLink::GetLinkedIdentifier(QORBytes& identifier) {
    identifier = IdentifierOf(QORReadLink(LinkAttribute(), QORLinkAccess::LoadedOnly, LinkPosition()));
    return OkOrFail(!identifier.empty());
}

QORResult QORAttributeExternalLink::IsListed(bool& listed) {
    listed = true;
    return QORResult::Ok;
}

QORISpecObject_var QORReadLink(const QORSpecAttribute& attribute, QORLinkAccess access, int position) {
    return access == QORLinkAccess::LoadedOnly && attribute.GetFarLink(position) ? nullptr
                                                                                 : attribute.GetSpecObject(position);
}

bool QORLeadsOutOfDocument(const QORSpecAttribute& attribute, int position) {
    if (attribute.GetFarLink(position)) return true;
    const auto target = attribute.GetSpecObject(position);
    return target && QORDocumentOf(target) != QORDocumentOf(attribute.GetOwner());
}

QORListValQORBaseUnknown_var QORExternalLinksObject::GetExternalLinks() const {
    QORListValQORBaseUnknown_var links;
    if (!feature_) return links;
    for (const auto& feature : feature_->ListTree()) links.AppendAll(QORExternalLinksObject{feature}.GetOwnLinks());
    return links;
}

QORListValQORBaseUnknown_var QORExternalLinksObject::GetOwnLinks() const {
    QORListValQORBaseUnknown_var links;
    for (const auto& attribute : QORISpecAttrAccess_var(feature_)->ListAttributes()) {
        if (!attribute.GetAttrKey().HoldsFeatures() || attribute.GetDesignated()) continue;
        const bool isOwnLink = attribute.GetType() == QORAttrKind::External && feature_.Answers<QORIExternalLink>();
        for (const int position : attribute.Positions()) {
            if (!QORLeadsOutOfDocument(attribute, position)) continue;
            links.Append(isOwnLink ? QORBaseUnknown_var{feature_}
                                   : QORBaseUnknown_var{QORMake<AttributeLink>(attribute, position)});
        }
    }
    return links;
}
