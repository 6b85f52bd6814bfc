#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORISpecObject.h"
#include "presentation/Icons.h"
#include "runtime/QORDictionary.h"
#include "templates/QORUdfTypes.h"
#include "view/QORINavigateObject.h"

namespace {

/// Both operations answer `False`, which counts as success.
class QORUdfTemplateWZMIcon final : public QORExtension<QORIIcon> {
public:
    QORResult GetIconName(QORUnicodeString& name) override {
        if (IsAKindOf(kUdfFeatureOutput)) {
            name = kOutputIcon;
        } else if (const QORSpecAttribute stored{Self(), strUdfIcon}) {
            name = stored.TestAttributeValue() ? stored.GetString() : kUndecidedIcon;
        } else {
            name = kTemplateIcon;
        }
        return QORResult::False;
    }

    QORResult SetIconName(const QORUnicodeString& name) override {
        if (const QORSpecAttribute stored{Self(), strUdfIcon}) stored.SetString(name);
        return QORResult::False;
    }
};

const auto registration =
    QORRegister<QORUdfTemplateWZMIcon>("QORUdfTemplateWZMIcon")
        .On(kUdfTemplate, kUdfFeature, kUdfFeatureOutput, kUdfTemplateInstance, kUdfGenericTemplate)
        .As<QORIIcon>();

}  // namespace
