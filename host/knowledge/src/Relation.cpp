/*
 * Drives parameters in two ways: by a formula, which is a constant plus weighted terms, or by an
 * equality with a leading parameter. The factory creates both and refuses a parameter that is
 * already driven. A formula is a feature that keeps its constant, weights, terms and output as
 * attributes, and the output points back to it through its valuator, so both ends must change
 * together. EvaluateFormula computes the sum from these attributes.
 */
#include <sstream>

#include "Literals.h"
#include "feature/QORIDescendants.h"
#include "feature/QORISpecUpdate.h"
#include "feature/QORStartUp.h"
#include "runtime/QORScopeExit.h"

namespace {

const QORUnicodeString strInactive = "Inactive";
const QORUnicodeString strFeatures = "Features";
const QORUnicodeString strOnDemand = "OnDemand";
const QORUnicodeString strTerms = "Terms";
const QORUnicodeString strConstant = "Constant";
const QORUnicodeString strWeights = "Weights";

class QORERelation final
    : public QORExtension<QORICkeRelation, QORICkeRelationExp, QORICkeNaming, QORIBuild, LifeCycleObject> {
public:
    QORICkeParm_var GetOutput() const override { return Attribute(strRelationOutput).GetSpecObject(); }

    QORList<QORICkeParm_var> Parameters() const override {
        // The output comes first, followed by the terms in their order.
        auto parameters = Attribute(strRelationOutput).GetSpecObjects();
        parameters.AppendAll(Attribute(strTerms).GetSpecObjects());
        return QORThoseAnswering<QORICkeParm>(parameters);
    }

    bool IsActive() const override { return !Attribute(strInactive).GetBoolean(); }
    void Activate() override { Attribute(strInactive).SetBoolean(false); }
    void Deactivate() override { Attribute(strInactive).SetBoolean(true); }

    void Substitute(const QORICkeParm_var& old, const QORICkeParm_var& replacement) override {
        // A null old parameter means that the formula is to get a new output; the terms then stay
        // as they are.
        if (old == GetOutput() || !old) {
            // Must come before the next line, because it finds the former output through the
            // attribute that is overwritten there.
            FreeOutput();
            Attribute(strRelationOutput).SetSpecObject(replacement);
            QORSpecAttribute{replacement, strValuator}.SetSpecObject(Self());
        }
        if (old) QORIReplace_var(Self())->Replace(strTerms, replacement, old);
    }

    bool Evaluate() override {
        // The sum is not computed here: the output is updated, and an error during that is
        // returned as false.
        return QORTry([this] { QORISpecObject_var(GetOutput())->Update(); });
    }

    bool HasFeaturesInside() const override { return Attribute(strFeatures).TestAttributeValue(); }
    bool IsIntegratedToUpdate() const override { return !Attribute(strOnDemand).GetBoolean(); }

    QORUnicodeString GetExpression() const override {
        const auto nameOf = [](const QORICkeParm_var& parameter) { return parameter ? parameter->Name() : "?"; };
        std::ostringstream text;
        text << nameOf(GetOutput()) << " = " << Attribute(strConstant).GetReal();
        // Weights and terms are paired by position. A constant 1 with weight 2 on Width gives
        // Length = 1 + 2 * Width, and a parameter that is gone is shown as a question mark.
        for (const int position : Attribute(strTerms).Positions()) {
            text << " + " << Attribute(strWeights).GetReal(position) << " * "
                 << nameOf(Attribute(strTerms).GetSpecObject(position));
        }
        return text.str();
    }

    QORUnicodeString GetKnowledgeName() const override { return QORISpecObject_var(Self())->GetDisplayName(); }

    void remove(QORRemovalNotice) override {
        // The output is released while the formula still exists, since afterwards the link to it
        // could no longer be read.
        FreeOutput();
        QORISpecObject_var(Self())->Remove();
    }

    /// The output takes its value in its own build; this one only makes a broken formula fail under its own name.
    QORResult Build() override {
        // The sum is dropped on purpose; only an error matters. An inactive formula is not
        // evaluated, so a missing term does not make it fail.
        if (IsActive()) EvaluateFormula(Self());
        return QORResult::Ok;
    }

private:
    void FreeOutput() const {
        // Clears the valuator only if it still points here, so an output that another relation has
        // taken over keeps its new driver.
        if (const auto output = GetOutput(); output && output->Relation() == Self()) output->ClearValuator();
    }

    QORSpecAttribute Attribute(const QORUnicodeString& name) const { return {Self(), name}; }
};

class QORERelationSet final : public QORExtension<QORICkeRelationSet> {
public:
    QORList<QORICkeRelation_var> Relations() const override {
        return QORIDescendants_var(Self())->GetDirectChildren(QORIdOf<QORICkeRelation>());
    }
};

class QORERelationFactory final : public QORExtension<QORICkeRelationFactory> {
public:
    QORICkeRelation_var CreateFormula(const QORICkeParm_var& output, double constant,
                                      const QORList<QORCkeTerm>& terms) override {
        CheckFree(output);
        // The result is not used. If the output cannot be read as a real, an error here comes
        // before the formula exists and leaves nothing to undo.
        output->AsReal();
        const auto formula = QORCreateFeature(Self(), kLiteralsCatalog, kFormula);
        // Until it is dismissed, this removes the formula on any way out, so an error in the steps
        // below leaves no half-made feature.
        QORScopeExit undo{[&] { formula->Remove(); }};
        QORSpecAttribute{formula, strConstant}.SetReal(constant);
        for (const auto& [weight, parameter] : terms) {
            // Each pass adds one entry to both lists, which keeps them equally long, as
            // EvaluateFormula demands.
            QORSpecAttribute{formula, strWeights}.SetReal(weight);
            QORSpecAttribute{formula, strTerms}.SetSpecObject(parameter);
        }
        // A trial before the output is linked: terms that cannot be evaluated throw here, while
        // the output is still free.
        EvaluateFormula(formula);
        QORSpecAttribute{formula, strRelationOutput}.SetSpecObject(output);
        QORSpecAttribute{output, strValuator}.SetSpecObject(formula);
        undo.Dismiss();
        return formula;
    }

    void CreateEquality(const QORICkeParm_var& follower, const QORICkeParm_var& leader) override {
        CheckFree(follower);
        // The follower takes the value of the leader before the link is made. If it refuses the
        // value, no link is left behind.
        if (Failed(follower->Valuate(leader->Value()))) throw QORError{kValueRefused(leader->AsString())};
        const auto equals = QORISpecAttrKey::Single(QORCKE_SPECATTR_Equals, QORAttrKind::Link, QORAttrQuality::In);
        QORISpecAttrAccess_var(follower)->AddAttribute(equals).SetSpecObject(leader);
    }

private:
    static void CheckFree(const QORICkeParm_var& parameter) {
        // The two kinds of driver exclude each other, so a parameter never has to choose between a
        // formula and an equality.
        if (parameter->Relation() || QORSpecAttribute{parameter, QORCKE_SPECATTR_Equals}.GetSpecObject()) {
            throw QORError{kAlreadyDriven(parameter->Name())};
        }
    }
};

const auto relationSets = QORRegister<QORERelationSet>("QORERelationSet").On(kRelationSet).As<QORICkeRelationSet>();
const auto parameterSets =
    QORRegister<QORMarker<QORICkeParameterSet>>("QOREParameterSet").On(kParameterSet).As<QORICkeParameterSet>();
const auto relations = QORRegister<QORERelation>("QORERelation")
                           .On(kRelation)
                           .As<QORICkeRelation, QORICkeRelationExp, QORICkeNaming, QORIBuild, LifeCycleObject>();
const auto factory =
    QORRegister<QORERelationFactory>("QORERelationFactory").On(kFeatureContainer).As<QORICkeRelationFactory>();

}  // namespace

double EvaluateFormula(const QORBaseUnknown_var& formula) {
    const QORSpecAttribute terms{formula, strTerms};
    const QORSpecAttribute weights{formula, strWeights};
    // Lists of different length can no longer be paired by position, so this is an error and not a
    // shorter sum.
    if (terms.GetListSize() != weights.GetListSize()) throw QORError{kMissingTerm()};
    double sum = QORSpecAttribute{formula, strConstant}.GetReal();
    for (const int position : terms.Positions()) {
        const QORICkeParm_var term = terms.GetSpecObject(position);
        if (!term) throw QORError{kMissingTerm()};
        // With the constant 1, weights 2 and 3 and terms 4 and 5, the sum grows from 1 to 9 and
        // then to 24. Without terms the result is the constant.
        sum += weights.GetReal(position) * term->AsReal();
    }
    return sum;
}
