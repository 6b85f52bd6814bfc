/*
 * Decides which feature a pick adds to a user feature or copy template. FindComponent climbs the
 * picked path from its leaf, and at each level Judge asks a fixed chain of rules, of which the
 * first with an opinion settles the matter; if all are undecided, the next level up is tried. The
 * rules share candidate_, which one of them replaces, and message_, which they extend or
 * overwrite. The Check methods answer yes or no for them, in part from the components already
 * chosen, and CheckShapeFeature and CheckFunctionalChildren call each other on the way down
 * through functional solids.
 */
#include "definition/SelectionRules.h"

#include "Messages.h"
#include "definition/AnnotationTypes.h"
#include "definition/SelectionAnalysis.h"
#include "document/QORIExternalLink.h"
#include "feature/QORIAlias.h"
#include "feature/QORIDescendants.h"
#include "knowledge/QORICkeRelation.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORICst.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMf3DAxisSystem.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"
#include "view/QORApplicationFrame.h"
#include "view/QORINavigateObject.h"

namespace {

using Feature = QORISpecObject_var;
using Features = QORListValQORISpecObject_var;
using Levels = QORUdfLevelManager;

constexpr std::string_view kMainFunctionalSetSolid = "MainFunctionalSetSolid";
constexpr std::string_view kLayoutProfile = "Profile2DL";
constexpr std::string_view kSheetMetalCatalog = "QORShfFeature";

bool IsImpact(const Feature& feature) { return feature.IsAKindOfAny({"QORAImFunctionalImpact", "QORAImSolidImpact"}); }

bool IsMeasure(const Feature& feature) { return feature.IsAKindOfAny({"MEASURE", "MEASURE_INERTIA"}); }

bool LiesAmongMeasures(const Feature& feature) { return feature->GetFeatContainer().IsAKindOf("contmeasure"); }

// With UDF_ALLOW_KNOWLEDGE_PATTERN on, no pattern counts as forbidden, so the checks built on this
// one let patterns pass.
bool IsForbiddenPattern(const Feature& feature) {
    return feature.IsAKindOf("lqePattern") && !Levels::UDF_ALLOW_KNOWLEDGE_PATTERN.IsOn();
}

/// Of the sheet-metal applications whose features only a copy template can take.
bool IsSpecialSheetMetal(const Feature& feature) {
    const std::string_view catalog = QORUdfCatalogName(feature);
    return catalog == "QORSmaCatalogueStartUps" || catalog == "QORSmNewCatalogueStartUps" ||
           catalog == "QORSmdCatalogueStartUps";
}

bool IsInOrderedSet(const Feature& feature) {
    return QORMmrSetServices::IsAnOrderedSet(QORMmrSetServices::GetDirectSet(feature)) == QORResult::Ok;
}

template <class Interface = QORISpecObject>
Features DirectChildren(const QORIDescendants_var& father) {
    return father ? father->GetDirectChildren(QORIdOf<Interface>()) : Features{};
}

template <class Interface = QORISpecObject>
Features AllChildren(const QORIDescendants_var& father) {
    return father ? father->GetAllChildren(QORIdOf<Interface>()) : Features{};
}

bool HoldsForbiddenPattern(const Feature& set) {
    return std::ranges::any_of(AllChildren<QORICkeRelation>(set), IsForbiddenPattern);
}

QORListValQORBaseUnknown_var ComponentsOfCopyTemplate(const QORBaseUnknown_var& object) {
    if (!object.IsAKindOf(kUdfTemplate)) return {};
    return QOROrEmpty(QORIUdfFeature_var(object)->GetReferenceComponents());
}

/// Copy templates that hold one another can form a ring, whose check would never end.
bool IsItsOwnComponent(const QORBaseUnknown_var& object) {
    auto reached = ComponentsOfCopyTemplate(object);
    // The list grows while it is walked, and the Contains test keeps the walk finite. If A holds B
    // and B holds A, the list for A becomes B, A and so contains A; if B and C hold each other
    // below A, it stops at B, C.
    for (int position = 1; position <= reached.Size(); ++position) {
        for (const auto& component : ComponentsOfCopyTemplate(reached[position])) {
            if (!reached.Contains(component)) reached.Append(component);
        }
    }
    return reached.Contains(object);
}

}  // namespace

// The two flags are separate tests, so a false forUserFeature_ does not by itself mean a copy
// template.
SelectionRules::SelectionRules(QOREUdfReferenceBase& reference, const QORPathElement& pick,
                               const QORListValQORBaseUnknown_var& components, QORUnicodeString& message)
    : reference_{reference},
      pick_{pick},
      components_{components},
      message_{message},
      forUserFeature_{reference.Answers(QORIdOf<QORIUdfFeatureUser>())},
      forCopyTemplate_{reference.IsAKindOf(kUdfTemplate)} {}

QORBaseUnknown_var SelectionRules::FindComponent() {
    for (const auto& level : pick_.FromLeaf()) {
        candidate_ = level;
        // A picked face or edge stands for its support, but only at the leaf. Without a support
        // the search ends there, and the levels above are not tried.
        if (const QORIMfBRep_var selection = level; selection && level == pick_.GetLeaf()) {
            candidate_ = selection->GetSupport();
            if (!candidate_) return nullptr;
        }
        if (!candidate_) continue;
        // A pick of something already chosen asks to take it out again, so the rules for adding
        // are skipped.
        if (components_.Contains(candidate_)) {
            return reference_.CheckComponentDeselection(candidate_, components_, message_) == QORResult::Ok ? candidate_
                                                                                                            : nullptr;
        }
        if (const Verdict verdict = Judge(); verdict != Verdict::Undecided)
            return verdict == Verdict::Accept ? candidate_ : nullptr;
    }
    return nullptr;
}

SelectionRules::Verdict SelectionRules::Judge() {
    using Rules = SelectionRules;
    // The order matters, because the first decided verdict ends the chain. JudgeFunctional, for
    // example, must refuse impacts before JudgeByFather can accept one by its father, and
    // JudgeSketchOutput must swap in the sketch before the geometry rules see the candidate.
    for (const auto rule :
         {&Rules::JudgeParameter, &Rules::JudgeKnowledge, &Rules::JudgeCopyTemplate,
          &Rules::JudgeScriptsConstraintsAndAxes, &Rules::JudgeSketchOutput, &Rules::JudgeRulesMeasuresAndAnnotations,
          &Rules::JudgeFunctional, &Rules::JudgePieceOfGeometry, &Rules::JudgePointCloud, &Rules::JudgeBody,
          &Rules::JudgeGeometricalSet, &Rules::JudgeBooleanOperation, &Rules::JudgeByFather}) {
        if (const Verdict verdict = (this->*rule)(); verdict != Verdict::Undecided) return verdict;
    }
    return Verdict::Undecided;
}

// Overwrites the message, so a caller that wants to keep earlier text passes message_ at the
// front.
SelectionRules::Verdict SelectionRules::RefuseWith(QORUnicodeString message) {
    message_ = std::move(message);
    return Verdict::Refuse;
}

SelectionRules::Verdict SelectionRules::JudgeParameter() {
    if (!candidate_.Answers<QORICkeParm>()) return Verdict::Undecided;
    if (candidate_.Answers<QORISynchronize>()) return Verdict::Refuse;
    const Feature father = candidate_->GetFather();
    // Parameters directly under the part, or under a measure that lies among the measures, are
    // left to the later rules and levels; otherwise the parameter itself is taken.
    return father.IsAKindOf("ShePart") || (IsMeasure(father) && LiesAmongMeasures(father)) ? Verdict::Undecided
                                                                                           : Verdict::Accept;
}

SelectionRules::Verdict SelectionRules::JudgeKnowledge() {
    // Comes before the relation test below, which could accept the pattern.
    if (forUserFeature_ && IsForbiddenPattern(candidate_)) return Verdict::Refuse;
    if (candidate_.Answers<QORICkeParameterSet>())
        return AcceptIf(candidate_->GetType() != QORCKE_SPEC_ExternalParameterSet);
    if (candidate_.IsAKindOf(kRuleBaseComponent)) {
        if (forUserFeature_) return Verdict::Refuse;
        if (forCopyTemplate_ && Levels::CLONSET_ALLOW_RULEBASE_COMPONENT.IsOn()) return Verdict::Accept;
    }
    if (candidate_.Answers<QORICkeRelationSet>()) return AcceptIf(CheckRelationSet());
    if (candidate_.IsAKindOf("QORTechnoResultOutput")) return Verdict::Refuse;
    if (candidate_.Answers<QORICkeRelation>()) {
        if (IsKnownledgeIntegrated()) return Verdict::Accept;
        return RefuseWith(message_ + msg::kErrorRelationNotIntegrated(QORAliasOf(candidate_)));
    }
    return candidate_.IsAKindOfAny({"ListType", "lqeReaction", "OptOptimization"}) ? Verdict::Accept
                                                                                   : Verdict::Undecided;
}

bool SelectionRules::CheckRelationSet() const {
    if (forUserFeature_ && std::ranges::any_of(QORICkeRelationSet_var(candidate_)->Relations(), IsForbiddenPattern))
        return false;
    if (forCopyTemplate_ && Levels::CLONSET_ALLOW_RULEBASE_COMPONENT.IsOn()) return true;
    for (const Feature& member : AllChildren(candidate_)) {
        if (!member.IsAKindOf(kRuleBaseComponent)) continue;
        // The user is told by a dialog at the first rule component found, so message_ gets no text
        // for this refusal.
        QORDlgNotify{QORDlgNotify::Style::Error, {}, msg::kLQERuleNotAllowedInRelationSet(QORAliasOf(member))}
            .DisplayBlocked();
        return false;
    }
    return true;
}

SelectionRules::Verdict SelectionRules::JudgeCopyTemplate() {
    if (!candidate_.IsAKindOf(kUdfTemplate)) return Verdict::Undecided;
    // A user feature takes a copy template only if the template's components pass their own check;
    // for other references REMOVE_QX_FROM_QX alone decides.
    return AcceptIf(forUserFeature_ ? CheckComponentsOfCopyTemplate() : Levels::REMOVE_QX_FROM_QX.IsOn());
}

bool SelectionRules::CheckComponentsOfCopyTemplate() {
    const auto theirs = ComponentsOfCopyTemplate(candidate_);
    for (const auto& component : theirs) {
        // A body is judged through the boolean operation that consumes it.
        const QORIMechanicalTool_var body = component;
        if (body && body->GetOperatingFeature() && theirs.Contains(body->GetOperatingFeature())) continue;
        const QORPathElement path = QORUdfPathAnalyse::FromElemToPath(component, pick_);
        QORUnicodeString reason;
        // A component with no path from the pick is passed over. The ring test stands first so
        // that the nested selection check is not entered for a template that contains itself.
        if (path.IsEmpty() ||
            (!IsItsOwnComponent(component) && reference_.CheckComponentSelection(path, components_, reason)))
            continue;
        message_ += msg::kClonsetComponentsForbidden(QORAliasOf(component)) + reason;
        return false;
    }
    return true;
}

SelectionRules::Verdict SelectionRules::JudgeScriptsConstraintsAndAxes() {
    const bool accepted = candidate_.IsAKindOf("lqeVBScript") || candidate_.Answers<QORICst>() ||
                          candidate_.Answers<QORIMf3DAxisSystem>();
    return accepted ? Verdict::Accept : Verdict::Undecided;
}

SelectionRules::Verdict SelectionRules::JudgeSketchOutput() {
    if (candidate_.IsAKindOf("2DOutputProfile")) {
        const Feature sketch = candidate_->GetFather();
        // Without a sketch, or with the sketch already chosen, there is nothing to put in place of
        // the output.
        if (!sketch || components_.Contains(sketch)) return Verdict::Refuse;
        message_ += msg::kSketchOutputProfileWarning(QORAliasOf(candidate_), QORAliasOf(sketch));
        // From here on the sketch is judged, by the test below and the later rules, and it is what
        // FindComponent returns if accepted.
        candidate_ = sketch;
    }
    return candidate_.IsAKindOf(kLayoutProfile) ? Verdict::Refuse : Verdict::Undecided;
}

SelectionRules::Verdict SelectionRules::JudgeRulesMeasuresAndAnnotations() {
    // Either flag is enough to turn this rule on; with both off, rule bases, measures and
    // annotations go on to the later rules.
    if (!Levels::CLONSET_QZM9.IsOn() && !Levels::CLONSET_QZM9SP1.IsOn()) return Verdict::Undecided;
    if (candidate_.IsAKindOf("LQERuleBase")) return Verdict::Accept;
    if (IsMeasure(candidate_) && candidate_->GetFeatContainer()) return AcceptIf(!LiesAmongMeasures(candidate_));
    const auto isOfType = [this](std::string_view type) { return candidate_.IsAKindOf(type); };
    return !forUserFeature_ && std::ranges::any_of(kAnnotationTypes, isOfType) ? Verdict::Accept : Verdict::Undecided;
}

SelectionRules::Verdict SelectionRules::JudgeFunctional() {
    if (IsImpact(candidate_)) return Verdict::Refuse;
    // These three types are refused for a reference that is not a copy template, rather than left
    // undecided, so no later rule or level can take their place.
    return candidate_.IsAKindOfAny({"FunctionalBody", "FunctionalSpecification", kMainFunctionalSetSolid})
               ? AcceptIf(forCopyTemplate_)
               : Verdict::Undecided;
}

SelectionRules::Verdict SelectionRules::JudgePieceOfGeometry() {
    Feature owner = QORMfGraphServices::BelongsTo3DGeometricalElement(candidate_);
    if (!owner && !QORMfGraphServices::IsSketchElement(candidate_)) return Verdict::Undecided;
    if (!owner) owner = QORMfGraphServices::GetPublicOwner(candidate_);
    return RefuseWith(message_ + msg::kErrorAggregatedUnderGeom(QORAliasOf(candidate_), QORAliasOf(owner)));
}

SelectionRules::Verdict SelectionRules::JudgePointCloud() {
    return candidate_.IsAKindOfAny({"CLDGeom", "CldInspectElement ", "CldInspectTool"}) ? AcceptIf(!forUserFeature_)
                                                                                        : Verdict::Undecided;
}

SelectionRules::Verdict SelectionRules::JudgeBody() {
    if (!candidate_.Answers<QORIMechanicalTool>()) return Verdict::Undecided;
    if (forUserFeature_) return RefuseWith(msg::kToolSelected());
    // A failed check leaves the body undecided, so that the rules after this one, such as
    // JudgeByFather, can still accept it.
    return CheckShapeFeature(candidate_) ? Verdict::Accept : Verdict::Undecided;
}

SelectionRules::Verdict SelectionRules::JudgeGeometricalSet() {
    if (!candidate_.Answers<QORIWZMTool>()) return Verdict::Undecided;
    // Like a body, a set inside an ordered set that fails the neighbour test is left undecided;
    // one outside is settled at once below.
    if (IsInOrderedSet(candidate_)) return CheckSetMember(candidate_) ? Verdict::Accept : Verdict::Undecided;
    if (forUserFeature_)
        return AcceptIf(!HoldsForbiddenPattern(candidate_) &&
                        std::ranges::none_of(DirectChildren<QORIShapeFeatureBody>(candidate_), IsImpact));
    return AcceptIf(std::ranges::none_of(DirectChildren(candidate_), [](const Feature& child) {
        return IsImpact(child) || child.IsAKindOf(kLayoutProfile);
    }));
}

SelectionRules::Verdict SelectionRules::JudgeBooleanOperation() {
    const Feature body = QORUdfToolFromBoolean(candidate_);
    if (!body) return Verdict::Undecided;
    if (!CheckBooleanOperandBody(body)) return Verdict::Refuse;
    // A hybrid body stands elsewhere if its father is a feature other than this operation; a body
    // of another kind does so if its visualization state is not 0.
    const bool standsElsewhere = body.IsAKindOf(kHybridBody) ? body->GetFather() && body->GetFather() != candidate_
                                                             : QORIMechanicalVisu_var(body)->GetVisuState() != 0;
    // Passing here is not yet acceptance: JudgeByFather, the last rule, still has to decide.
    return standsElsewhere ? RefuseWith(msg::kErrorReferecingBooleanOperation()) : Verdict::Undecided;
}

SelectionRules::Verdict SelectionRules::JudgeByFather() {
    const Feature father = candidate_->GetFather();
    if (!father) return Verdict::Undecided;
    if (father.IsAKindOf("FunctionalSet")) return Verdict::Refuse;
    if (father.Answers<QORIWZMTool>()) return AcceptIf(!IsInOrderedSet(candidate_) || CheckSetMember(candidate_));
    if (QORIsASolid(candidate_)) return AcceptIf(CheckShapeFeature(candidate_));
    return father.Answers<QORIMechanicalTool>() ? Verdict::Accept : Verdict::Undecided;
}

bool SelectionRules::CheckBooleanOperandBody(const Feature& body) const {
    if (!body.Answers<QORIMechanicalTool>()) return false;
    const Features solids = DirectChildren<QORIShapeFeatureBody>(body);
    if (!forUserFeature_) return CheckFunctionalChildren(solids);
    return !HoldsForbiddenPattern(body) && std::ranges::none_of(solids, [](const Feature& solid) {
        return QORUdfCatalogName(solid) == kSheetMetalCatalog || IsSpecialSheetMetal(solid) || IsImpact(solid);
    });
}

/// No child may be an impact, and the last functional solid among them must itself be acceptable.
bool SelectionRules::CheckFunctionalChildren(const Features& children) const {
    if (std::ranges::any_of(children, IsImpact)) return false;
    // Walking from the back, the first hit is the last functional solid and alone decides; a list
    // without one passes.
    for (const Feature& child : std::views::reverse(children)) {
        if (child.IsAKindOf(kMainFunctionalSetSolid)) return CheckShapeFeature(child);
    }
    return true;
}

bool SelectionRules::CheckSheetMetal(const Feature& feature) const {
    // From the kSheetMetalCatalog catalog a user feature takes nothing, and other references take
    // just the types listed below: a Wall passes for a copy template and fails for a user feature.
    if (QORUdfCatalogName(feature) != kSheetMetalCatalog) return !(forUserFeature_ && IsSpecialSheetMetal(feature));
    return !forUserFeature_ &&
           feature.IsAKindOfAny({"Wall", "Bend", "Stamp", "EvolutiveExtrude", "Flange", "SheRectPatt", "SheCircPatt",
                                 "WallOnEdge", "ShePocket", "SheEdgeFillet"});
}

bool SelectionRules::CheckShapeFeature(const Feature& feature) const {
    if (!CheckSheetMetal(feature)) return false;
    // Whether a solid is already chosen separates two cases: without one, a body or a first solid
    // may start the selection; with one, a new solid must adjoin it.
    const bool hasSolids = std::ranges::any_of(components_, QORIsASolid);

    const bool hasFunctionalSet =
        feature.IsAKindOf(kMainFunctionalSetSolid) && QORSpecAttribute{feature, "_RootFunctionalSet"}.GetSpecObject();
    if (hasFunctionalSet || feature.Answers<QORIMechanicalTool>()) {
        const Features children =
            hasFunctionalSet ? DirectChildren(feature) : DirectChildren<QORIShapeFeatureBody>(feature);
        if (std::ranges::any_of(children, [](const Feature& child) { return child.IsAKindOf("ShmRoot"); }) ||
            !CheckFunctionalChildren(children))
            return false;
        // Once a solid or a member of an ordered set is chosen, a body no longer passes here and
        // has to meet the test for solids below.
        if (!hasSolids && std::ranges::none_of(components_, IsInOrderedSet)) return true;
    }

    const QORIShapeFeatureBody_var solid = feature;
    if (!solid) return false;
    // The first solid is taken only while no body is among the components.
    if (!hasSolids) return QORThoseAnswering<QORIMechanicalTool>(components_).IsEmpty();
    const auto isChosen = [this](const QORBaseUnknown_var& neighbour) {
        return neighbour && components_.Contains(neighbour);
    };
    // New solids grow from the chosen ones: in a chain 1, 2, 3 with only 1 chosen, 2 passes and 3
    // fails until 2 is chosen.
    return isChosen(solid->GetNextShapeFeature()) || isChosen(solid->GetPreviousShapeFeature());
}

bool SelectionRules::CheckSetMember(const Feature& member) {
    if (!IsInOrderedSet(member) || (forUserFeature_ && IsSpecialSheetMetal(member))) return false;
    const Feature set = QORMmrSetServices::GetDirectSet(member);
    // The first component speaks for all of them; if it lies outside ordered sets, only the
    // neighbour test remains.
    if (!components_.IsEmpty() && IsInOrderedSet(components_[1]) &&
        QORMmrSetServices::GetDirectSet(components_[1]) != set) {
        message_ = msg::kDifferentFather();
        return false;
    }
    const auto siblings = QOROrEmpty(QORINavigateObject_var(set)->GetChildren());
    const int position = siblings.Locate(member);
    const auto isChosen = [&](int neighbour) {
        return siblings.HasPosition(neighbour) && components_.Contains(siblings[neighbour]);
    };
    // Position 0 means that the member is not among the children. In a set A, B, C, D with only B
    // chosen, A and C pass and D fails; with nothing chosen, each of the four passes.
    return position != 0 && (components_.IsEmpty() || isChosen(position - 1) || isChosen(position + 1));
}
