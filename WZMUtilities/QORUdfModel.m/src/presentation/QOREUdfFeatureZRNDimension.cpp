/*
 * Lets published parameters of a user feature become dimensions, by way of the inner components
 * that own them. Init must come first: it walks the components, nested user features included, and
 * records each parameter it can offer along with its owner. GetParameters then lists those
 * parameters, while Generate and GetDimension look up the owner and leave the work to it or its
 * constraints. Paths that Generate gets back are turned, where possible, into paths on the user
 * feature's own faces.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "definition/LiteralCopies.h"
#include "drafting/QORITPSGenerateZRNDimension.h"
#include "knowledge/QORIParmPublisher.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

/// Offers the tolerancing application the published parameters that a component can turn into dimensions.
class QOREUdfFeatureZRNDimension final : public QORExtension<QORITPSGenerateZRNDimension> {
public:
    QORResult GetParameters(QORList<QORICkeParm_var>& parameters) override {
        parameters = offered_;
        parameters.RemoveIf([](const QORICkeParm_var& parameter) { return !parameter; });
        return QORResult::Ok;
    }

    QORResult Generate(const QORICkeParm_var& parameter, const QORTPSRequest& request, QORSO& geometry) override {
        const QORITPSGenerateDimension_var owner = OwnerOf(parameter);
        // The owner is initialised again before each generation, and its failure ends the call
        // before any geometry is added.
        if (!owner || !request.annotationSet || !request.view || Failed(owner->Init())) return QORResult::Fail;
        QORSO inside;
        // The paths are collected apart first, since they lead to the inside of the feature and
        // are translated before the caller gets them.
        const QORResult result = owner->Generate(parameter, request, owner, inside);
        for (const auto& path : inside) geometry.Append(SeenFromOutside(path));
        return result;
    }

    QORResult Init() override {
        // Both lists are emptied together, because they are matched by position and a second Init
        // must not add to the first.
        offered_.RemoveAll();
        owners_.RemoveAll();
        const QORIUdfFeatureInstance_var instance = Self();
        if (!instance) return QORResult::Fail;
        QOROptionalObjects published;
        instance->GetParameters(published);
        return OfferFromComponents(Self(), QOROrEmpty(published));
    }

    QORResult GetDimension(const QORICkeParm_var& parameter, QORIDimCst_var& dimension) override {
        for (const auto& constraint : QORPublished<QORIDimCst>(OwnerOf(parameter), QORVisitDepth::DirectChildren)) {
            // The owner may publish several constraints, and the right one is recognised by its
            // value parameter being the one asked for.
            if (QORCke_GetParm(constraint, strDimensionValue) != parameter) continue;
            dimension = constraint;
            return QORResult::Ok;
        }
        return QORResult::Fail;
    }

private:
    QORResult OfferFromComponents(const QORIUdfFeatureUser_var& feature, QORListValQORBaseUnknown_var published) {
        QOROptionalObjects components;
        if (!feature || Failed(feature->GetComponents(components)) || !components) return QORResult::Fail;
        // A literal copy is published in place of the parameter that the component knows.
        const LiteralCopies copies{feature};
        // If copy C of parameter P is published, P is added to the list as well. The component
        // only knows P, so without this step the test in OfferFrom would turn it away.
        for (const auto& parameter : copies.ListParameters()) {
            if (published.Contains(copies.FindCopy(parameter))) published.Append(parameter);
        }
        for (const auto& component : *components) {
            if (QORMmiUdfServices::IsAUserFeature(component)) {
                // The list goes down with the originals added so far, so that nested features can
                // match them. The nested result is ignored, and a feature with nothing to give
                // does not stop its siblings.
                OfferFromComponents(component, published);
            } else {
                OfferFrom(component, published);
            }
        }
        return QORResult::Ok;
    }

    void OfferFrom(const QORITPSGenerateDimension_var& component, const QORListValQORBaseUnknown_var& published) {
        QORList<QORICkeParm_var> parameters;
        // The component must be initialised before it is asked for its parameters. One that does
        // not support dimensions arrives here as null and is skipped.
        if (!component || Failed(component->Init()) || Failed(component->GetParameters(parameters))) return;
        for (const auto& parameter : parameters) {
            // The first component to offer a parameter becomes its owner, and later ones are
            // passed over.
            if (!parameter || !published.Contains(parameter) || offered_.Contains(parameter)) continue;
            // These two appends belong together: owners_ must hold, at each position, the owner of
            // the parameter at that position in offered_.
            offered_.Append(parameter);
            owners_.Append(component);
        }
    }

    /// Null for a parameter that is not offered.
    QORBaseUnknown_var OwnerOf(const QORICkeParm_var& parameter) const {
        // Positions start at 1 and 0 means not found. The third parameter offered gives 3, hence
        // owners_[3].
        const int position = parameter ? offered_.Locate(parameter) : 0;
        return position == 0 ? nullptr : owners_[position];
    }

    /// The path to the user feature's own face, when the leaf hangs on a face that shows outside.
    QORPathElement SeenFromOutside(const QORPathElement& path) const {
        const auto& objects = path.FromRoot();
        // This is the last but one object, the one the leaf hangs on: of three objects, number 2.
        // A shorter path has none.
        const QORIBRepAccess_var cell = objects.Size() >= 2 ? objects[objects.Size() - 1] : nullptr;
        const QORIPathAccess_var outside = cell ? QORExpressThrough(cell, Self()) : nullptr;
        // A path whose face cannot be expressed through the feature is returned unchanged.
        return outside ? outside->GetPathElement() : path;
    }

    QORList<QORICkeParm_var> offered_;
    /// For each offered parameter, the component that has it.
    QORListValQORBaseUnknown_var owners_;
};

const auto registration = QORRegister<QOREUdfFeatureZRNDimension>("QOREUdfFeatureZRNDimension")
                              .On(kUdfFeature)
                              .As<QORITPSGenerateZRNDimension>();

}  // namespace
