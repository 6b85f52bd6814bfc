#include "feature/QORIContainer.h"
#include "mechanical/ObjectCCP_SPEC.h"

namespace {

/// Lets each feature that was pasted into a container finish its paste.
class QOREContCutAndPastableAdvanced final : public QORExtension<QORICutAndPastableAdvanced> {
public:
    int FinishPaste(const QORBaseUnknown_Associations& table, const QORFormat* format,
                    const QORPathElement& target) override {
        if (!format) format = QORFormat::GetRegisteredFormat(GetLateType().GetName());
        if (!format) return 0;
        if (format->GetName() == QORFormat::kBreakLink) return 1;

        QORListValQORBaseUnknown_var pasted;
        for (const auto& [source, copy] : table) {
            if (source && copy) pasted.Append(copy);
        }
        int finished = 1;
        for (const QORICutAndPastableAdvanced_var copy : ImplementationCCP_SPEC::SpecBoundaryConvert(pasted, Self())) {
            if (copy) finished += copy->FinishPaste(table, format, target);
        }
        return finished;
    }
};

const auto registration = QORRegister<QOREContCutAndPastableAdvanced>("QOREContCutAndPastableAdvanced")
                              .On(kFeatureContainer)
                              .As<QORICutAndPastableAdvanced>();

}  // namespace
