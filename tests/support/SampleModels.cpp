/*
 * Builds the geometry that the templates are made from: a chain of points, a plate, and a boss
 * drilled through it. Each constructor adds features to the current one of a part, so the order of
 * the calls decides where a feature lands.
 */
#include "support/SampleModels.h"

#include <utility>

#include "feature/QORIAlias.h"
#include "runtime/QORScopeExit.h"

QORMathPoint PositionOf(const QORISpecObject_var& feature) {
    feature->Update();
    return QORBodyOf(feature)->GetCentre();
}

QORISpecObject_var Named(const QORISpecObject_var& feature, const QORUnicodeString& name) {
    QORIAlias_var(feature)->SetAlias(name);
    return feature;
}

Chain::Chain(QORPartModeller inPart, int length) : part{std::move(inPart)} {
    part.AddSet(QORSetType::Unordered, "Ends");
    start = Named(part.AddPoint(kStart), "Start");
    end = Named(part.AddPoint(kEnd), "End");
    set = part.AddSet(QORSetType::Unordered, "Chain");
    // Each point halves what is left to the end: x is 512, 768, 896 and so on, and 1023 for the
    // tenth.
    for (int i = 0; i < length; ++i) points.Append(part.AddPointBetween(i == 0 ? start : Last(), end, 0.5));
}

namespace {

template <class Add>
QORISpecObject_var AddInput(const Plate& plate, Add add) {
    // The current feature is captured here, before the next statement changes it, and is set back
    // when the scope is left, even by an exception.
    const QORScopeExit restore{
        [&, current = QORIPrtPart_var(plate.Part())->GetCurrentFeature()] { plate.SetCurrentFeature(current); }};
    plate.SetCurrentFeature(plate.inputs);
    return add();
}

}  // namespace

Plate::Plate() {
    inputs = AddSet(QORSetType::Unordered, "Inputs");
    const auto middle = AddPoint({100, 100, 0});
    SetCurrentFeature(MainBody());
    pad = Named(AddPad(AddRectangle(OriginPlane(), middle, 200, 200), 10), "Plate");
    SetCurrentFeature(MainBody());
}

QORISpecObject_var Plate::TopPlane() const {
    return AddInput(*this, [this] { return AddOffsetPlane(OriginPlane(), 10); });
}

QORISpecObject_var Plate::PointAt(double x, double y) const {
    return AddInput(*this, [=, this] { return AddPoint({x, y, 10}); });
}

QORIBRepAccess_var Plate::TopFace() const {
    // The height is read at each pick, so that the point still lies on the face after the plate's
    // thickness has changed.
    return QORPickFace(pad, {100, 100, QORCke_GetParm(pad, "Height")->AsReal()});
}

Boss::Boss(const QORPartModeller& part, const QORBaseUnknown_var& support, const QORISpecObject_var& centre) {
    padSketch = part.AddCircle(support, centre, 6);
    pad = Named(part.AddPad(padSketch, 8), "BossPad");
    // The pick lies 8 above the sketch's centre, on the top of the pad. From there a depth of 18
    // goes through the 8 of the pad and the 10 of the plate.
    pocketSketch = part.AddCircle(QORPickFace(pad, PositionOf(padSketch) + QORMathVector{0, 0, 8}), centre, 2);
    pocket = Named(part.AddPocket(pocketSketch, 18), "BossPocket");
    // Depth = 10 + 1 · Height, so a height of 12 gives a depth of 22 and the hole still goes right
    // through.
    formula = part.AddFormula(QORCke_GetParm(pocket, "Depth"), 10, {{1, Height()}});
}
