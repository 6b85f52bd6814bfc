/*
 * Rules the copying and pasting of a stop-update feature. BoundaryExtract decides whether the
 * feature goes along with what is copied; Update then puts the pasted copy under its target or
 * refuses it with an error.
 */
#include "feature/QORIContainer.h"
#include "feature/QORIDescendants.h"
#include "mechanical/ObjectCCP_SPEC.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMf3DGeometricalElement.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"
#include "view/QORModelEvents.h"

namespace {

constexpr char kPasteNotAllowed[] = "Paste not allowed";

// Only direct children count: a stop-update feature deeper in the tree does not block the paste.
bool TakesAStopUpdate(const QORIDescendants_var& target) {
    return target.Answers<QORI3DGeometricalElement>() &&
           target->GetDirectChildren(QORIdOf<QORIStopUpdateFeature>()).IsEmpty();
}

/// A stop-update feature is copied only as specified in the part, and only to an element that has none yet.
class QOREUdfStopUpdateCCP final : public ObjectCCP_SPEC {
public:
    void BoundaryExtract(QORListValQORISpecObject_var& objects, const QORFormat* format) override {
        // A null format is treated like any that is not linked: the feature takes itself out of
        // the list.
        if (format && format->GetName() == QORFormat::kLinked) {
            ObjectCCP_SPEC::BoundaryExtract(objects, format);
        } else {
            objects.RemoveValue(Self());
        }
    }

    void Update(const QORBaseUnknown_Associations& table, const QORPathElement& target) override {
        // The base class goes first, and only afterwards is the copy's father looked at, to tell
        // whether it already has its place.
        ObjectCCP_SPEC::Update(table, target);
        const QORISpecObject_var copy = Self();
        // One that was copied along with its body stays in that body.
        if (copy->GetFather()) return;

        const QORIDescendants_var element = target.GetLeaf();
        if (!TakesAStopUpdate(element)) {
            // The refused copy is discarded before the throw; otherwise it would stay in the part
            // without a father.
            if (const QORIPrtContCCPManagement_var part = copy->GetFeatContainer()) part->Discard(copy);
            throw QORMfErrInvalidDestination{kPasteNotAllowed};
        }
        element->Append(copy);
        QORRedraw(element);
        // Marked last, once the copy is in place, so that the paste alone does not call for its
        // update.
        copy->SetUpToDate(true);
    }
};

const auto registration =
    QORRegister<QOREUdfStopUpdateCCP>("QOREUdfStopUpdateCCP").On(kUdfStopUpdate).As<QORICutAndPastable>();

}  // namespace
