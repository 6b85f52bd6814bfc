#pragma once

#include "definition/QOREUdfReferenceBase.h"

/// Decides, for one pick in a part, which feature may become a component.
///
/// The rules look at the picked feature first. When none of them decides, they look at its father along the path,
/// and so on upwards.
class SelectionRules {
public:
    SelectionRules(QOREUdfReferenceBase& reference, const QORPathElement& pick,
                   const QORListValQORBaseUnknown_var& components, QORUnicodeString& message);

    /// The feature to add or to take out; null for a refusal.
    QORBaseUnknown_var FindComponent();

private:
    enum class Verdict { Accept, Refuse, Undecided };
    static Verdict AcceptIf(bool accepted) { return accepted ? Verdict::Accept : Verdict::Refuse; }
    Verdict RefuseWith(QORUnicodeString message);

    // The rules, in the order in which they are applied to `candidate_`.
    Verdict Judge();
    Verdict JudgeParameter();
    Verdict JudgeKnowledge();
    Verdict JudgeCopyTemplate();
    Verdict JudgeScriptsConstraintsAndAxes();
    Verdict JudgeSketchOutput();
    Verdict JudgeRulesMeasuresAndAnnotations();
    Verdict JudgeFunctional();
    Verdict JudgePieceOfGeometry();
    Verdict JudgePointCloud();
    Verdict JudgeBody();
    Verdict JudgeGeometricalSet();
    Verdict JudgeBooleanOperation();
    Verdict JudgeByFather();

    bool CheckRelationSet() const;
    bool CheckComponentsOfCopyTemplate();
    bool CheckBooleanOperandBody(const QORISpecObject_var& body) const;
    bool CheckShapeFeature(const QORISpecObject_var& feature) const;
    bool CheckSheetMetal(const QORISpecObject_var& feature) const;
    bool CheckFunctionalChildren(const QORListValQORISpecObject_var& children) const;
    bool CheckSetMember(const QORISpecObject_var& member);

    QOREUdfReferenceBase& reference_;
    const QORPathElement& pick_;
    const QORListValQORBaseUnknown_var& components_;
    QORUnicodeString& message_;
    /// The object duplicator and the generic template are neither of these two.
    const bool forUserFeature_;
    const bool forCopyTemplate_;
    QORISpecObject_var candidate_;
};
