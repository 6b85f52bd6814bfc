/*
 * Titles user features and their outputs. A reference carries its title in its feature name, other
 * objects in their alias, and an alias read within an instance is passed through GetNlsRole.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "feature/QORIAlias.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"

namespace {

class QOREUdfFeatureAlias final : public QORMfAlias {
public:
    /// A reference is renamed outright, since its instances are named after it.
    void SetAlias(const QORUnicodeString& alias) override {
        if (!QORUdfIsAReference(Self())) return QORMfAlias::SetAlias(alias);
        QORISpecObject_var(Self())->SetName(alias);
        // An alias left behind would go on hiding the new name.
        QORISpecAttrAccess_var(Self())->RemoveAttribute(strMMAlias);
    }

    QORUnicodeString GetAlias() override {
        QORUnicodeString alias = QORMfAlias::GetAlias();
        if (!QORCkeVersion13.IsOn()) return alias;
        QORIUdfFeatureInstance_var instance = Self();
        // An output is no instance itself, so its father is asked.
        if (!instance) instance = QORISpecObject_var(Self())->GetFather();
        return instance ? GetNlsRole(instance, alias) : alias;
    }
};

const auto registration =
    QORRegister<QOREUdfFeatureAlias>("QOREUdfFeatureAlias").On(kUdfFeature, kUdfFeatureOutput).As<QORIAlias>();

}  // namespace
