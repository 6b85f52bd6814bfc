#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "mechanical/QORIMove.h"
#include "runtime/QORDictionary.h"
#include "templates/QORUdfTypes.h"

namespace {

/// Keeps the Replace command away from a user feature's published parameters.
class QOREUdfFeatureReplacable final : public QORExtension<QORIReplacable> {
public:
    QORResult IsReplacable(const QORUnicodeString& attribute, bool& replacable) override {
        replacable = attribute != strUdfParameters;
        return QORResult::Ok;
    }
};

const auto registration =
    QORRegister<QOREUdfFeatureReplacable>("QOREUdfFeatureReplacable").On(kUdfFeature).As<QORIReplacable>();

}  // namespace
