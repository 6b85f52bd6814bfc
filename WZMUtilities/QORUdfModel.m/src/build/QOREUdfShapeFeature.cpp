/*
 * Lets a user feature stand as a single solid in the chain of a body. The input side rests on
 * GetInputPlug, from which the input feature, the input body and the plug lists are derived; the
 * result side rests on GetResultFeature in the same way. Questions about the content, such as
 * sketches or the boolean kind, are answered from the features inside. The interfaces are offered
 * only for a feature that QORUdfIsAShapeFeature accepts.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORIShapeFeatureProperties.h"
#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORUdfTypes.h"

namespace {

/// Makes a user feature that holds solids one link in the chain of a body. The solid before it enters through
/// "UdfShapeIn", which the first solid inside reads. Inserting, moving and removing are as for any solid feature.
class QOREUdfShapeFeature final : public QORShapeFeatureAdapter,
                                  public QORIShapeFeatureBodyPro,
                                  public QORIShapeFeatureProperties,
                                  public QORIShapeInOutAccess,
                                  public QORIShapeInOutPlugs {
public:
    /// As the first solid of another user feature, it takes what enters that one, however deep they nest.
    QORSpecAttribute GetInputPlug() override {
        QORSpecAttribute plug{Self(), strUdfShapeIn};
        // A plug may designate the plug of an enclosing user feature, and the loop climbs as long
        // as that is so. With C inside B inside A, C's plug leads to B's and then to A's. What A's
        // plug designates lies before A and does not enclose it, so the loop ends with A's plug.
        while (plug.GetDesignated() && plug.GetOwner()->IsUnder(plug.GetDesignated().GetOwner()))
            plug = plug.GetDesignated();
        return plug;
    }

    /// Only a user feature that builds no solid of its own has one.
    QORSpecAttribute GetOutputPlug() override {
        // An unset value gives an empty attribute, which AppendOutputPlugs leaves out. The upgrade
        // of a reference unsets this very value.
        const QORSpecAttribute plug{Self(), strUdfShapeOut};
        return plug.TestAttributeValue() ? plug : QORSpecAttribute{};
    }

    QORISpecObject_var GetResultFeature() override {
        // The last solid is asked in turn, so the answer comes from the innermost user feature
        // when they nest. A last solid that does not lie under this feature is not its result, and
        // the feature then answers for itself.
        const QORIShapeFeatureBody_var last = Common().GetLastShapeFeature();
        return last && QORISpecObject_var(last)->IsUnder(Self()) ? last->GetResultFeature() : Feature();
    }

    void SetInputFeature(const QORISpecObject_var& feature) override {
        QORShapeFeatureAdapter::SetInputFeature(feature);
    }
    void ConnectInputPlug(const QORSpecAttribute& plug) override { QORShapeFeatureAdapter::ConnectInputPlug(plug); }

    // Results are replaced as a whole through SetResults; adding single ones or removing them is
    // declined.
    QORResult AddResult(const QORBaseUnknown_var&) override { return QORResult::False; }
    QORResult RemoveResults() override { return QORResult::False; }
    // A null result is declined and leaves the stored value as it was.
    QORResult SetResult(const QORBaseUnknown_var& result) override {
        return result ? SetResults({result}) : QORResult::False;
    }
    QORResult SetResults(const QORListValQORBaseUnknown_var& results) override {
        Feature()->SetImplementationValue(results);
        return QORResult::Ok;
    }

    QORUnicodeString GetBooleanKind() override {
        // The test against Self keeps the call from coming back here without end. With no other
        // solid to ask, the kind is "Add".
        const QORIShapeFeatureProperties_var first = Common().GetFirstShapeFeature();
        return first && first != Self() ? first->GetBooleanKind() : "Add";
    }

    QORListValQORISpecObject_var GetSketches() override {
        auto sketches = QORISpecScan_var(Self())->Scan();
        sketches.RemoveIf([](const QORISpecObject_var& feature) { return !feature.IsAKindOf(kSketch); });
        return sketches;
    }

    QORListValQORISpecObject_var GetBRepFeatures() override {
        return QORThoseAnswering<QORIMfBRep>(QORISpecScan_var(Self())->Scan());
    }

    bool IsPatternable() override {
        // With the level on, the components are not examined at all. Otherwise the answer comes
        // from the QORIPrtPatternable extension of this same feature.
        return QORUdfLevelManager::USERFEATURE_PATTERN_NOCHECK.IsOn() ||
               QORIPrtPatternable_var(Self())->IsPatternable();
    }

    QORISpecObject_var GetInputFeature() override { return GetInputPlug().GetSpecObject(); }
    QORBody_var GetInputBody() override { return QORBodyOf(GetInputFeature()); }
    QORBody_var GetResultBody() override { return QORBodyOf(GetResultFeature()); }

    void AppendInputPlugs(QORSpecAttributes& plugs) override {
        if (const QORSpecAttribute plug = GetInputPlug()) plugs.Append(plug);
    }

    void AppendOutputPlugs(QORSpecAttributes& plugs) override {
        if (const QORSpecAttribute plug = GetOutputPlug()) plugs.Append(plug);
    }

    void AppendPlugs(QORSpecAttributes& inputs, QORSpecAttributes& outputs) override {
        AppendOutputPlugs(outputs);
        AppendInputPlugs(inputs);
    }

    void AppendPlugsTowards(const QORISpecObject_var& next, QORSpecAttributes& inputs,
                            QORSpecAttributes& outputs) override {
        // The output side does not depend on the next feature; only the inputs do.
        AppendOutputPlugs(outputs);
        // The plug interface is tried first because it lets the next feature append as many plugs
        // as it has, or none. A plain solid feature gives its one input plug, and anything else
        // adds no input.
        if (const QORIShapeInOutPlugs_var plugs = next) {
            plugs->AppendInputPlugs(inputs);
        } else if (const QORIShapeFeatureBody_var solid = next) {
            inputs.Append(solid->GetInputPlug());
        }
    }

    void ResetBRepFeatures() override {
        // Without an input plug no solid enters from outside, so the selections inside are left
        // alone. Otherwise they are marked out of date, to be worked out again on the solid that
        // now enters.
        if (!GetInputPlug()) return;
        for (const auto& selection : GetBRepFeatures()) selection->SetUpToDate(false);
    }

private:
    QORISpecObject_var Feature() const { return Self(); }
    QOREUdfFeatureCommon Common() const { return QOREUdfFeatureCommon{Self()}; }
};

const auto registration =
    QORRegister<QOREUdfShapeFeature>("QOREUdfShapeFeature")
        .On(kUdfFeature)
        .AsWhen<QORIPrtProceduralView, QORIShapeFeatureBody, QORIShapeFeatureBodyPro, QORIShapeFeatureProperties,
                QORIShapeFeaturePropertiesPro, QORIShapeInOutAccess, QORIShapeInOutPlugs>(QORUdfIsAShapeFeature);

}  // namespace
