#include "mechanical/QORMf3DGeometricalElement.h"

#include "feature/QORIDescendants.h"
#include "mechanical/QORMechanicalTypes.h"

QORISpecObject_var QORMf3DGeometricalElement::GetNext() const {
    const QORIDescendants_var siblings = GetFather();
    const int position = siblings ? siblings->GetPosition(Self()) : 0;
    return position == 0 ? nullptr : siblings->GetChildAtPosition(position + 1);
}

QORBrpScope_var QORMf3DGeometricalElement::GetScope() {
    if (auto stored = QORBrpScope::StoredOn(Self())) return stored;
    const QORBody_var body = GetBodyResult();
    return body ? QORMake<QORBrpScope>(Self(), *body) : nullptr;
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it

namespace {

auto Registration() { return QORRegister<QORMf3DGeometricalElement>("QORMf3DGeometricalElement"); }

const auto features = Registration().On(kMechanicalFeature).As<QORIMechanicalFeature>();
const auto elements = Registration().On(kGeometricalElement).As<QORIGeometricalElement, QORIMfScopeAccess>();
const auto spatial = Registration().On(kGeometricalElement3D, kMechanicalTool).As<QORI3DGeometricalElement>();

}  // namespace
