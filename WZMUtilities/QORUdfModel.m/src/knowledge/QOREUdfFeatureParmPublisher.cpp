/*
 * Presents a user feature to the knowledge layer and places new instances of it on request. The
 * shared adapter does the reading and writing of values; added here are the published children,
 * the activity parameter and the instantiation. A placement runs through the QORIUdfInstantiate of
 * the feature itself in a fixed order: format, destination, instantiate, name, end, and last a
 * reset.
 */
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "WZMUtilities/QORUdfKnowledgeAdapter.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORUdfInstantiateAdapter.h"
#include "templates/QORUdfServicesReplace.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A user feature in the knowledge layer, from which its reference can also be instantiated.
class QOREUdfFeatureParmPublisher final : public QORUdfKnowledgeAdapter {
public:
    void GetAllChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) override {
        QORUdfKnowledgeAdapter::GetAllChildren(answering, children);
        children.AppendAll(GetPublishedChildren(answering));
    }

    QORResult ListSupportedTypes(QORList<QORIType_var>& types) override {
        // The adapter's result tells how the lookup of the geometrical type went; the types are
        // listed either way, so a miss does not count as a failure here.
        QORUdfKnowledgeAdapter::ListSupportedTypes(types);
        return QORResult::Ok;
    }

private:
    QORICkeParm_var GetActivityParameter() const override { return QORCke_GetParm(Self(), strUdfActivity); }

    QORResult Instanciate(const QORBaseUnknown_var& father, const QORUnicodeString& name,
                          QORIInstance_var& instance) override {
        const QORPathElement path = QORUdfPathAnalyse::FromElemToPath(father, {});
        // With an empty path there is no place to go, so the placement is not even started and
        // `instance` stays untouched.
        const QORIInstance_var placed =
            Self().Answers<QORIUdfInstantiate>() && !path.IsEmpty() ? Place(path, name) : nullptr;
        if (!placed) return QORResult::Fail;
        instance = placed;
        AdviseInstanciated(placed);
        return QORResult::Ok;
    }

    /// Null when that fails. The inputs are left for the caller to set by name.
    QORBaseUnknown_var Place(const QORPathElement& path, const QORUnicodeString& name) const {
        const QORIUdfInstantiate_var instantiate = Self();
        // Runs on each way out, and after the return value is worked out, so a successful
        // EndInstantiate comes before it.
        const QORScopeExit reset{[&] { instantiate->Reset(); }};
        instantiate->SetCurrentFormat(QORUdfInstantiateAdapter::kSpecifications);
        QORPathElement destinationPath;
        QORBaseUnknown_var destination;
        if (Failed(instantiate->SetDestinationPath(path, destinationPath, destination)) ||
            Failed(instantiate->Instantiate(destination))) {
            return nullptr;
        }
        QORBaseUnknown_var placed = instantiate->GetInstantiated(Self());
        instantiate->SetDisplayName(name);
        // A placement that cannot end is taken back by the reset on the way out.
        return Succeeded(instantiate->EndInstantiate()) ? placed : nullptr;
    }
};

const auto registration = QORRegister<QOREUdfFeatureParmPublisher>("QOREUdfFeatureParmPublisher")
                              .On(kUdfFeature)
                              .As<QORIAllowUserInfo, QORIAttributesDescription, QORIDynamicAttributes,
                                  QORIInstanceAttributes, QORIInstance, QORIInstanciation, QORIParmPublisher>();

}  // namespace
