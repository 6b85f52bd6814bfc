/*
 * Stores the dimension of a lost element on the empty element that takes its place, in the
 * attribute Dimension, where it can be read without the lost element.
 */
#include "mechanical/QORIMechanicalFeature.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORUdfTypes.h"

namespace {

/// An empty element remembers the dimension of what it stands for.
class QOREUdfRemovedElementInList final : public QORExtension<QORIMmEmptyElem> {
public:
    QORResult GetDimension(int& dimension) override {
        // Without the attribute, the caller's variable is left untouched.
        if (!Dimension()) return QORResult::Fail;
        dimension = Dimension().GetInteger();
        return QORResult::Ok;
    }

    QORResult SetRemovedElement(const QORBaseUnknown_var& element) override {
        const int dimension = QORUdfGetDimension(element);
        // A negative dimension is refused before anything is written, so the value stored earlier
        // stays.
        if (dimension < 0 || !Dimension()) return QORResult::Fail;
        Dimension().SetInteger(dimension);
        return QORResult::Ok;
    }

private:
    QORSpecAttribute Dimension() const { return {Self(), "Dimension"}; }
};

const auto registration =
    QORRegister<QOREUdfRemovedElementInList>("QOREUdfRemovedElementInList").On(kEmptyElement).As<QORIMmEmptyElem>();

}  // namespace
