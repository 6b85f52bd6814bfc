/*
 * Moves a point by adding the translation to its three coordinates, each on its own.
 */
#include "mechanical/QORIMove.h"

#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORDictionary.h"

namespace {

using namespace QORMechanicalKeys;

/// A coordinate that a formula drives stays as it is.
class QOREPointMove final : public QORExtension<QORIMove> {
public:
    void Move(QORMathVector translation) override {
        Shift(strX, translation.x);
        Shift(strY, translation.y);
        Shift(strZ, translation.z);
    }

    QORListValQORBaseUnknown_var GetMovedObjects() override { return {Self()}; }

private:
    void Shift(const QORUnicodeString& name, double distance) const {
        const QORICkeParm_var coordinate = QORCke_GetParm(Self(), name);
        // The distance is added to the present value, so x = 10 moved by -4 becomes 6. Going
        // through the parameter, not the bare attribute, lets it refuse the value.
        coordinate->Valuate(coordinate->AsReal() + distance);
    }
};

const auto registration = QORRegister<QOREPointMove>("QOREPointMove").On(kPoint).As<QORIMove>();

}  // namespace
