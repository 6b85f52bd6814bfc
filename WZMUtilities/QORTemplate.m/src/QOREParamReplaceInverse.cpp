/*
 * Tells a replacement which attributes point at a parameter, as names and owners in two lists in
 * step. A ghost that points at the parameter is not reported itself; what points at the ghost is
 * reported in its stead.
 */
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIPartReplaceInverse2.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMfGraphServices.h"

namespace {

/// The late type from which all knowledge parameters inherit.
constexpr std::string_view kLiteral = "Parameter";

// Both groups of plugs are gathered in one list, so it does not matter in which of them the
// attribute lies.
bool IsPlugOfASolid(const QORSpecAttribute& attribute) {
    const QORIShapeInOutPlugs_var solid = attribute.GetOwner();
    if (!solid || !QORIsASolid(solid) || !solid.Answers<QORIPrtProceduralView>()) return false;
    QORSpecAttributes plugs;
    solid->AppendPlugs(plugs, plugs);
    return plugs.Contains(attribute);
}

QORSpecAttributes PointingsAt(const QORISpecObject_var& feature) {
    QORSpecAttributes pointings = feature->ListPointing();
    pointings.RemoveIf([](const QORSpecAttribute& attribute) {
        return attribute.GetAttrKey().kind == QORAttrKind::Component || IsPlugOfASolid(attribute);
    });
    return pointings;
}

/// Lets the replacement of a parameter reach what points at it, also through a ghost.
class QOREParamReplaceInverse final : public QORExtension<QORIPartReplaceInverse2> {
public:
    QORResult GetPointingFeatures(QORListValQORUnicodeString& names, QORListValQORISpecObject_var& features) override {
        for (const auto& direct : PointingsAt(Self())) {
            const bool isGhost = QORMmrGhostFeatureServices::IsAGhostFeature(direct.GetOwner());
            // The search goes one ghost deep. With a feature A and a ghost that B and C point at,
            // the result is A, B and C.
            for (const auto& pointing : isGhost ? PointingsAt(direct.GetOwner()) : QORSpecAttributes{direct}) {
                names.Append(pointing.GetName());
                features.Append(pointing.GetOwner());
            }
        }
        return QORResult::Ok;
    }
};

const auto registration =
    QORRegister<QOREParamReplaceInverse>("QOREParamReplaceInverse").On(kLiteral).As<QORIPartReplaceInverse2>();

}  // namespace
