#include "presentation/Icons.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"
#include "view/QORINavigateObject.h"

namespace {

/// The icon of a set follows from its kind alone.
class QORUdfFeatureSetWZMIcon final : public QORExtension<QORIIcon> {
public:
    QORResult GetIconName(QORUnicodeString& name) override {
        switch (QORIUdfFeatureSet_var(Self())->GetSetKind()) {
            case QORUdfSetKind::CopyTemplates:
                name = kTemplateIcon;
                break;
            case QORUdfSetKind::CopyTemplateInstances:
                name = kTemplateInstancesIcon;
                break;
            default:
                name = kUserFeaturesIcon;
        }
        return QORResult::False;
    }

    QORResult SetIconName(const QORUnicodeString&) override { return QORResult::Ok; }
};

const auto registration =
    QORRegister<QORUdfFeatureSetWZMIcon>("QORUdfFeatureSetWZMIcon").On(kUdfFeatureSet, kUdfGenericSet).As<QORIIcon>();

}  // namespace
