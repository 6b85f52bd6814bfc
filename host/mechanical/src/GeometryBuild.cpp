/*
 * Runs the build of a geometrical feature and fetches its inputs. Build stores the body that
 * Compute returns, and the input methods either deliver something usable or throw an error naming
 * the input, so Compute can use their results without testing them.
 */
#include "GeometryBuild.h"

#include "Messages.h"
#include "knowledge/QORICkeParm.h"
#include "mechanical/QORInputServices.h"

QORResult GeometryBuild::Build() {
    const QORISpecObject_var feature = Self();
    // The old result goes first, so a build that throws leaves the feature without a body instead
    // of with an outdated one.
    feature->SetImplementationValue({});
    if (const QORBody_var body = QORIsInactive(feature) ? InactiveResult() : Compute())
        feature->SetImplementationValue({body});
    return QORResult::Ok;
}

QORBody_var GeometryBuild::Input(const QORUnicodeString& name) const {
    const QORISpecObject_var input = InputFeature(name);
    auto body = QORBodyOf(input);
    if (!body) throw QORError{kInputWithoutResult(name, input->GetDisplayName())};
    return body;
}

QORBody_var GeometryBuild::Input(const QORUnicodeString& name, QORBodyKind kind) const {
    auto body = Input(name);
    if (body->GetKind() != kind) RefuseInput(name);
    return body;
}

QORMathPlane GeometryBuild::PlaneInput(const QORUnicodeString& name) const {
    const auto plane = Input(name)->GetPlane();
    if (!plane) RefuseInput(name);
    // Reversing turns the normal only, for example (0,0,1) into (0,0,-1); the origin stays.
    return {plane->origin, plane->normal * (QORIsInputReversed(Attribute(name)) ? -1 : 1)};
}

QORMathVector GeometryBuild::DirectionInput(const QORUnicodeString& name) const {
    const auto direction = Input(name)->GetDirection();
    if (!direction) RefuseInput(name);
    return *direction * (QORIsInputReversed(Attribute(name)) ? -1 : 1);
}

double GeometryBuild::Number(const QORUnicodeString& name) const {
    const QORICkeParm_var parameter = InputFeature(name);
    if (!parameter) RefuseInput(name);
    return parameter->AsReal();
}

QORISpecObject_var GeometryBuild::InputFeature(const QORUnicodeString& name) const {
    auto input = Attribute(name).GetSpecObject();
    if (!input) throw QORError{kMissingInput(name)};
    return input;
}

// This must never return: its callers go on to use the value they have just found missing.
void GeometryBuild::RefuseInput(const QORUnicodeString& name) const {
    throw QORError{kWrongInput(name, InputFeature(name)->GetDisplayName())};
}
