/*
 * Writes a document's features and the links between them as text, so that a change shows as a
 * difference between two strings.
 */
#include "support/Snapshot.h"

#include <sstream>

std::string SnapshotOf(const QORDocument_var& document) {
    std::ostringstream text;
    for (const auto& container : document->ListContainers()) {
        for (const auto& feature : container->ListMembers()) {
            text << feature->GetTag() << ' ' << feature->GetType() << ' ' << feature->GetDisplayName();
            for (const auto& attribute : QORISpecAttrAccess_var(feature)->ListAttributes()) {
                // Attributes that hold no features or have no value are left out, so a changed
                // number does not show up as a link.
                if (!attribute.GetAttrKey().HoldsFeatures() || !attribute.TestAttributeValue()) continue;
                text << ' ' << attribute.GetName() << '=';
                for (const int position : attribute.Positions()) {
                    const auto target = attribute.GetSpecObject(position);
                    // A null target is still written, but is not asked for its document.
                    text << QORMfGetDiezele(target) << (target && QORDocumentOf(target) != document ? "(far)," : ",");
                }
            }
            text << '\n';
        }
    }
    return text.str();
}
