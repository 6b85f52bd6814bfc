#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "instantiation/UserFeatureInsertion.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORIMfBRep.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

/// The position in the first entry of the role table for an input-holding attribute; absent when it has none.
std::optional<int> FirstPositionIn(const QORSpecAttribute& holder) {
    const QORUnicodeString prefix = holder.GetName() + "-";
    for (const auto& entry : QORSpecAttribute{holder.GetOwner(), strUdfInputsRoleTable}.GetStrings()) {
        if (entry.StartsWith(prefix))
            return static_cast<int>(entry.SubString(prefix.GetLengthInChar()).LeadingNumber());
    }
    return std::nullopt;
}

/// Completes a copy of a placed user feature.
class QOREUdfFeatureMechanicalInstanciate final : public QORExtension<QORIMechanicalInstanciate> {
public:
    void CompleteCopy(const QORBaseUnknown_var& object) override {
        const QORISpecObject_var source = object;
        const QORISpecObject_var copy = Self();
        if (source) {
            UpdateLinks(copy, FillWholeList(source, copy));
            QORUserServices::TransferProperties(source, copy);
            if (source->GetFeatContainer() != copy->GetFeatContainer()) CarryListedInputs(source);
        }
        RestoreComponents(copy);
    }

private:
    /// Only fills what the copy lacks: an input that was copied along with it must stay that copy.
    void CarryListedInputs(const QORISpecAttrAccess_var& source) const {
        for (const auto& holder : source->ListAttributes()) {
            if (!holder.IsList() || !holder.GetName().StartsWith(strUdfInputSpec)) continue;
            const QORSpecAttribute own = QORSpecAttribute{Self(), holder.GetName()}.GetDesignated();
            const auto position = FirstPositionIn(holder);
            const QORISpecObject_var input = position ? holder.GetSpecObject(*position) : nullptr;
            if (!position || !own || !input || input.Answers<QORIMfBRep>() || own.GetSpecObject(*position)) continue;
            own.SetSpecObject(input, *position <= own.GetListSize() ? *position : 0);
        }
    }
};

const auto registration = QORRegister<QOREUdfFeatureMechanicalInstanciate>("QOREUdfFeatureMechanicalInstanciate")
                              .On(kUdfFeature)
                              .As<QORIMechanicalInstanciate>();

}  // namespace
