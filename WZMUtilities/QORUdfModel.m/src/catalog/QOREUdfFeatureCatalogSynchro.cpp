/*
 * Answers a catalog that asks for the current values of a described template, from the object that
 * the extension sits on. Self() is converted to the interface that a value needs, and the answer
 * is Fail where the object lacks it or the keyword is not one handled here. Keywords have to be
 * spelled as CatalogChapters.cpp declares them, so both use the same constants and
 * QORUdfBuildDefaultInputName.
 */
#include "catalog/CatalogChapters.h"
#include "feature/QORIAlias.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

/// The input keywords that a catalog refreshes from a template.
constexpr int kSynchronisedInputs = 10;

/// Gives a catalog the name, preview and keyword values of the template that one of its descriptions stands for.
class QOREUdfFeatureCatalogSynchro final : public QORExtension<QORICatalogSynchronize> {
public:
    QORResult GetDescriptionName(QORUnicodeString& name) override {
        const QORIAlias_var alias = Self();
        if (!alias) return QORResult::Fail;
        name = alias->GetAlias();
        return QORResult::Ok;
    }

    QORResult GetDescriptionPreview(std::optional<QORPixelImage>& image) override {
        const QORIUdfFeature_var reference = Self();
        return reference ? reference->GetPreview(image) : QORResult::Fail;
    }

    QORResult GetKeywordStringValue(const QORUnicodeString& keyword, QORUnicodeString& value) override {
        QORResult result = QORResult::Fail;
        if (const QORIAlias_var alias = Self(); alias && keyword == kNameKeyword) {
            value = alias->GetAlias();
            result = QORResult::Ok;
        }
        if (const QORIUdfFeatureUser_var user = Self(); user && keyword == kAllowExplodeKeyword) {
            bool allowed = false;
            result = user->GetAllowExplode(allowed);
            // Written even when the call failed; only `result` tells whether the value counts.
            value = allowed ? "Yes" : "No";
        }
        if (const QORIUdfFeature_var reference = Self()) {
            for (int number = 1; number <= kSynchronisedInputs; ++number) {
                // "Input 3" asks for the role of input 3; "Input 11" lies beyond the limit and
                // ends in Fail.
                if (keyword == QORUdfBuildDefaultInputName(number)) return reference->GetInputRole(number, value);
            }
        }
        return result;
    }

    QORResult GetKeywordRealValue(const QORUnicodeString&, double&) override { return QORResult::Fail; }
    QORResult GetKeywordBooleanValue(const QORUnicodeString&, bool&) override { return QORResult::Fail; }

    QORResult GetKeywordIntegerValue(const QORUnicodeString& keyword, int& value) override {
        const QORIUdfFeature_var reference = Self();
        // Only the number of inputs is answered; for another keyword `value` stays as it was.
        if (!reference || keyword != kInputsNumberKeyword) return QORResult::Fail;
        return reference->GetInputsNumber(value);
    }
};

const auto registration = QORRegister<QOREUdfFeatureCatalogSynchro>("QOREUdfFeatureCatalogSynchro")
                              .On(kUdfTemplate, kUdfFeature, kDocTemplate)
                              .As<QORICatalogSynchronize>();

}  // namespace
