/*
 * Lets a feature be extended by others that point at it through their "Base" attribute. The base
 * stores nothing about them: they are found by going back along the links that lead to it.
 */
#include "feature/QORIExtendable.h"

#include "feature/QORStartUp.h"
#include "runtime/QORDictionary.h"

namespace {

constexpr std::string_view kFeatureExtension = "QORFeatureExtension";
const QORUnicodeString strBase = "Base";

class QOREFeatureExtension final : public QORExtension<QORIOsmExtension> {
public:
    QORISpecObject_var GetBase() const override { return QORSpecAttribute{Self(), strBase}.GetSpecObject(); }
};

class QOREExtendable final : public QORExtension<QORIExtendable> {
public:
    QORListValQORISpecObject_var ListExtensions() const override {
        QORListValQORISpecObject_var extensions;
        for (const auto& holder : QORISpecObject_var(Self())->ListPointing()) {
            const QORHandle<QORIOsmExtension> extension = holder.GetOwner();
            // An extension may also point at this feature through another attribute; it counts
            // only if this feature is its base.
            if (extension && extension->GetBase() == Self()) extensions.Append(extension);
        }
        return extensions;
    }

    QORISpecObject_var FindExtension(std::string_view type) const override {
        for (const auto& extension : ListExtensions()) {
            if (extension.IsAKindOf(type)) return extension;
        }
        return nullptr;
    }

    QORResult AddExtension(std::string_view type, std::string_view catalog,
                           const QORIContainer_var& container) override {
        // An extension of a type derived from `type` counts as well, so asking twice adds one
        // extension.
        if (FindExtension(type)) return QORResult::Ok;
        const QORStartUp* startUp = FindStartUp(container, catalog, type);
        // The type is checked before anything is made, so a refusal leaves the container as it
        // was.
        if (!startUp || !startUp->GetLateType().IsAKindOf(kFeatureExtension)) return QORResult::Fail;
        QORSpecAttribute{startUp->Instanciate({}, container), strBase}.SetSpecObject(Self());
        return QORResult::Ok;
    }
};

const auto extensions =
    QORRegister<QOREFeatureExtension>("QOREFeatureExtension").On(kFeatureExtension).As<QORIOsmExtension>();
const auto bases = QORRegister<QOREExtendable>("QOREExtendable").On(kSpecObject).As<QORIExtendable>();

}  // namespace
