#pragma once

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIUdfFeature.h"

/// What the definitions of all kinds of template share: the picking of components, the preview, and the presented
/// order of the inputs.
class QOREUdfReferenceBase : public QORExtension<QORIUdfFeature, QORIUdfFeaturePrivate> {
public:
    QORResult AddComponents(const QORPathElement& pick, QORListValQORBaseUnknown_var& components,
                            QORUnicodeString& message) final;

    /// What a pick stands for: a new component, or one of `components` that may leave the list. Null for a refusal.
    virtual QORBaseUnknown_var CheckComponentSelection(const QORPathElement& pick,
                                                       const QORListValQORBaseUnknown_var& components,
                                                       QORUnicodeString& message);
    /// A component may leave unless the one behind it could not have been picked without it.
    virtual QORResult CheckComponentDeselection(const QORBaseUnknown_var& component,
                                                const QORListValQORBaseUnknown_var& components,
                                                QORUnicodeString& message);

    QORResult SetPreview(const std::optional<QORPixelImage>& image) override { return Common().SetPreview(image); }
    QORResult GetPreview(std::optional<QORPixelImage>& image) override { return Common().GetPreview(image); }

    QORResult GetOrderedInputsList(QORListValQORBaseUnknown_var& inputs, QORListValQORUnicodeString& roles) override {
        return Common().GetOrderedInputsList(inputs, roles);
    }
    QORResult SwapOrderedInputsPosition(int first, int second) override;

protected:
    QOREUdfFeatureCommon Common() const { return QOREUdfFeatureCommon{Self()}; }

    /// Whether the user has ordered the inputs through this object since that order was last dropped.
    bool WereInputsReordered() const { return inputsReordered_; }
    /// Drops a presented order that no longer fits the inputs, and tells the user if it was of their making.
    void DropInputOrder(QORUnicodeString& report);

private:
    bool inputsReordered_ = false;
};
