/*
 * Gives access to the elements and the kind of a set, both held in attributes of the set object
 * itself. Nothing is cached here, so each call reads or writes the attribute directly.
 */
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"
#include "view/QORModelEvents.h"

namespace {

class QOREUdfFeatureSet final : public QORExtension<QORIUdfFeatureSet> {
public:
    QOROptionalFeatures GetSetElements() override {
        // An attribute that tests false gives no value, which callers can tell from an empty list.
        if (!Elements()) return std::nullopt;
        return Elements().GetSpecObjects();
    }

    QORResult AddSetElement(const QORISpecObject_var& element) override {
        Elements().SetSpecObject(element);
        // Redrawn after the write, so that the display meets the new element.
        QORRedraw(Self());
        return QORResult::Ok;
    }

    QORUdfSetKind GetSetKind() override {
        return static_cast<QORUdfSetKind>(QORSpecAttribute{Self(), strUdfFeatureSetType}.GetInteger());
    }

private:
    QORSpecAttribute Elements() const { return {Self(), strUdfFeatureSetElt}; }
};

const auto registration =
    QORRegister<QOREUdfFeatureSet>("QOREUdfFeatureSet").On(kUdfFeatureSet, kUdfGenericSet).As<QORIUdfFeatureSet>();

}  // namespace
