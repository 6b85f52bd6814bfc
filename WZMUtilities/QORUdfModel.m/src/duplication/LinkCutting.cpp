#include "duplication/LinkCutting.h"

#include "knowledge/QORICkeRelation.h"

std::vector<LinkPlace> LinksInto(const QORDocument_var& document, const QORBaseUnknown_var& object) {
    std::vector<LinkPlace> links;
    const QORISpecObject_var feature = object;
    if (!feature || !document) return links;
    for (const auto& attribute : QORISpecAttrAccess_var(feature)->ListAttributes()) {
        // A designation stays within its document and reads what another attribute holds: a link into the other
        // document is cut there, where it is held, and the designation, an input's place, is kept.
        if (!attribute.GetAttrKey().HoldsLinks() || attribute.GetDesignated()) continue;
        for (const int position : std::views::reverse(attribute.Positions())) {
            const auto target = attribute.GetSpecObject(position);
            if (target && target->GetFeatContainer()->GetOwner() == document) links.push_back({attribute, position});
        }
    }
    return links;
}

void Cut(const LinkPlace& link) {
    if (!link.attribute.IsList()) {
        link.attribute.Unset();
    } else if (const QORIReplace_var replace =
                   link.attribute.GetOwner().Answers<QORICkeRelation>() ? link.attribute.GetOwner() : nullptr) {
        // A relation is told, so that it forgets the term as well.
        replace->Replace(link.attribute.GetName(), nullptr, link.attribute.GetSpecObject(link.position));
    } else {
        link.attribute.RemovePosition(link.position);
        // A relation keeps its list of terms, even an empty one; any other list that is left empty goes.
        if (link.attribute.GetListSize() == 0 && !link.attribute.GetOwner().Answers<QORICkeRelation>())
            link.attribute.Unset();
    }
}
