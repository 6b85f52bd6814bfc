/*
 * Creates user features, stop updates, template instances and the sets that hold them, and lists
 * what the sets contain. The generic base class does the common work, and the private overrides
 * supply it with the sets of the part, a new set and a new copy template. Framework errors during
 * a creation are caught here, so callers see a null handle or a failed result. Only the creation
 * of an instance has several stages to undo, and it removes what it made when one of them fails.
 */
#include "Catalogs.h"
#include "Messages.h"
#include "definition/ConfigData.h"
#include "definition/QOREUdfGenericFactory.h"
#include "feature/QORIAlias.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORIPrtPart.h"
#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORLevelFlags.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORUdfTypes.h"

namespace {

/// Right behind the three origin planes.
constexpr int kPositionOfSets = 4;
/// What the set of knowledge templates was called while it could only hold user features.
constexpr char kFormerSetName[] = "Userfeatures";

/// Makes and lists the templates of a part.
class QOREUdfFactory final : public QOREUdfGenericFactory, public QORIUdfFactoryPrivate {
public:
    QORIUdfFeature_var CreateUserFeature(const QORUnicodeString& name) override {
        // The level decides the catalog, the type and the stem of the default name together.
        if (QORUdfLevelManager::NEW_USERFEATURE.IsOn())
            return CreateUserFeatureOf(kSpecCatalog, kUserFeatureSpec, name, msg::kUserFeatureV2);
        return CreateUserFeatureOf(kDesignCatalog, kUdfFeature, name, msg::kUserFeature);
    }

    QOROptionalFeatures ListUserFeatures() override {
        // The set can hold other knowledge templates too, so the list is filtered down to user
        // features.
        return ListSet(QORUdfSetKind::KnowledgeTemplates, QORMmiUdfServices::IsAUserFeature);
    }

    QORIStopUpdateFeature_var CreateStopUpdate() override {
        QORISpecObject_var feature;
        QORTry([&] {
            feature = Create(kDesignCatalog, kUdfStopUpdate);
            feature->SetUpToDate(true);
        });
        return feature;
    }

    QORIUdfFeatureSet_var GetOrCreateTemplateSet(QORUdfSetKind kind) override {
        auto set = QOREUdfGenericFactory::GetOrCreateTemplateSet(kind);
        // A set that still bears the former name is renamed when it is next asked for. Any other
        // name is left as it is.
        if (kind == QORUdfSetKind::KnowledgeTemplates && QORAliasOf(set) == kFormerSetName)
            QORIAlias_var(set)->SetAlias(msg::kKnowledgeTemplates());
        return set;
    }

    QORResult CreateTemplateInstance(const QORBaseUnknown_var& reference, QORBaseUnknown_var& instance,
                                     bool duplicate) override {
        // Returns before the clean-up below is armed, so `instance` keeps its value here, while
        // later failures set it to null.
        if (!reference) return QORResult::Fail;
        QORISpecObject_var feature;
        // Starts as a failure, so that a feature that does not answer the instance interface, and
        // is never built, counts as failed.
        QORResult result = QORResult::Fail;
        // Whatever ends the creation, a framework error or any other, the half-made instance goes.
        QORScopeExit takeBack{[&] {
            if (feature) RemoveWithOwnCopies(feature, duplicate);
            instance = nullptr;
        }};
        const bool ranThrough = QORTry([&] {
            feature = Create(kDesignCatalog, kUdfTemplateInstance);
            const QORIUdfClonsetInstance_var built = feature;
            if (built) result = built->BuildFromReference(reference, duplicate);
            // Leaves only the lambda: `ranThrough` becomes true and the caller gets the code of
            // the failed build, while the clean-up still runs.
            if (Failed(result)) return;
            GetOrCreateTemplateSet(QORUdfSetKind::CopyTemplateInstances)->AddSetElement(feature);
            // The handle keeps alive the object that built the instance, and with it what that object prepared.
            instance = built;
        });
        // Both are needed. When the build succeeds but the adding to the set raises an error,
        // `result` is good and `ranThrough` false: the instance is removed and the answer is
        // `Fail`.
        if (ranThrough && Succeeded(result)) takeBack.Dismiss();
        return ranThrough ? result : QORResult::Fail;
    }

    QOROptionalFeatures ListTemplateInstances() override { return ListSet(QORUdfSetKind::CopyTemplateInstances); }

    QORResult FindComparableInstance(const QOROptionalObjects& objects, QORIUdfFeatureInstance_var& instance) override {
        for (const auto& candidate : QORThoseAnswering<QORIUdfClonsetInstance>(QOROrEmpty(ListTemplateInstances()))) {
            // The comparison of the instance that is found stays open for the caller. When none
            // accepts the objects, `instance` is not touched.
            if (Failed(candidate->OpenComparison(objects))) continue;
            instance = candidate;
            return QORResult::Ok;
        }
        return QORResult::Fail;
    }

private:
    /// Takes back a linked copy that was not finished, with what it copied itself.
    static void RemoveWithOwnCopies(const QORISpecObject_var& feature, bool duplicated) {
        QOROptionalObjects copies;
        // The copies are asked for before the removal, while the feature can still name them.
        // Without duplication the list stays empty, and the components are left alone.
        if (const QORIUdfClonsetInstance_var built = feature; built && duplicated) built->GetCopiedComponents(copies);
        LifeCycleObject_var(feature)->remove();
        for (const auto& copy : QOROrEmpty(copies)) {
            if (copy) LifeCycleObject_var(copy)->remove();
        }
    }

    QORList<QORIUdfFeatureSet_var> ListTemplateSets() override {
        const QORIDescendants_var part = QORPartOf(Self());
        if (!part) return {};
        return part->GetAllChildren(QORIdOf<QORIUdfFeatureSet>());
    }

    QORISpecObject_var CreateTemplateSet() override {
        const QORIDescendants_var part = QORPartOf(Self());
        auto set = part ? Create(kDesignCatalog, kUdfFeatureSet) : nullptr;
        // Positions count from 1. A part with seven children gets the set at min(4, 8) = 4, and
        // one with a single child at min(4, 2) = 2, right at its end.
        if (set) part->AddChild(set, std::min(kPositionOfSets, part->GetNumberOfChildren() + 1));
        return set;
    }

    QORISpecObject_var InstanciateCopyTemplate() override { return Create(kDesignCatalog, kUdfTemplate); }

    QORIUdfFeature_var CreateUserFeatureOf(std::string_view catalog, std::string_view type,
                                           const QORUnicodeString& name, const QORMessage& stem) {
        QORISpecObject_var feature;
        QORTry([&] {
            // Counted before the creation, so the new feature is not included: with two user
            // features listed, the default name ends in 3. A given name is used without a number.
            const int number = QOROrEmpty(ListUserFeatures()).Size() + 1;
            feature = Create(catalog, type, name.IsEmpty() ? stem() + QORUnicodeString::FromNumber(number) : name);
            CreateAndStoreConfigData(feature);
        });
        return feature;
    }
};

const auto registration =
    QORRegister<QOREUdfFactory>("QOREUdfFactory").On(kPartContainer).As<QORIUdfFactory, QORIUdfFactoryPrivate>();

}  // namespace
