/*
 * Lists the outputs of a placed user feature with their aliases, as two lists in step: one
 * position in both belongs to one output.
 */
#include "feature/QORIAlias.h"
#include "templates/QORITemplateOutputs.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORUdfTypes.h"

namespace {

class QORUdfTemplateOutputs final : public QORExtension<QORITemplateOutputs> {
public:
    QORResult GetListOutputs(QOROptionalObjects& outputs, QOROptionalTexts& names) override {
        const QORIUdfFeatureInstance_var instance = Self();
        if (!instance) return QORResult::Fail;
        outputs.emplace();
        names.emplace();
        int count = 0;
        instance->GetOutputsNumber(count);
        for (int number = 1; number <= count; ++number) {
            QORBaseUnknown_var output;
            instance->GetOutput(number, output);
            // A missing output leaves no gap. When output 2 of 3 is missing, both lists have two
            // entries, and position 2 holds output 3.
            if (!output) continue;
            outputs->Append(output);
            names->Append(QORAliasOf(output));
        }
        return QORResult::Ok;
    }
};

const auto registration =
    QORRegister<QORUdfTemplateOutputs>("QORUdfTemplateOutputs").On(kUdfFeature).As<QORITemplateOutputs>();

}  // namespace
