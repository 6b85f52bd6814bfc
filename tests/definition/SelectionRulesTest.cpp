/*
 * Checks which picks a template takes as components, and what list and message remain afterwards.
 * A `Scene` builds a part whose objects are looked up by name, and most tests are tables of `Case`
 * rows: the names chosen so far, the next pick and the expected `Outcome`. `ExpectOutcomes` builds
 * one scene per table and a new reference per row, turns a flag for that row if asked, and lets
 * `ExpectOutcome` call `AddComponents` and compare. Tests that need nested templates, a dialog or
 * a container outside a part set these up themselves.
 */
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMmiDestination.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfFactory.h"
#include "view/QORApplicationFrame.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Feature = QORISpecObject_var;
using Levels = QORUdfLevelManager;
using Names = std::vector<std::string>;

constexpr std::string_view kSheetMetalCatalog = "QORShfFeature.feat";

/// A part with something for every rule, in which each object is known by its name.
class Scene {
public:
    // `AddBodies` must come after `AddApplicationFeatures`, because it looks up "FunctionalSet",
    // which is made there, to link the functional solid to it.
    Scene() {
        AddBoss();
        AddSets();
        AddKnowledge();
        AddApplicationFeatures();
        AddBodies();
    }

    QORIUdfFactory_var Factory() const { return part_.Container(); }

    // The scene's own names go before those of the part. An unknown name fails the test and is
    // printed, but the empty object is still returned, so the caller carries on with it.
    QORBaseUnknown_var operator[](const std::string& name) const {
        const auto other = others_.find(name);
        QORBaseUnknown_var object = other != others_.end() ? other->second : QORBaseUnknown_var{part_.Find(name)};
        EXPECT_TRUE(object) << name;
        return object;
    }

private:
    /// A feature under `father`, named after its type unless it is given a name.
    Feature Put(const Feature& father, const std::string& type, const std::string& name = {},
                std::string_view catalog = kApplicationsCatalog) const {
        // Without a name the type serves as one, which is why a case can pick "Ghost" or "MEASURE"
        // directly.
        auto feature = QORCreateFeature(part_.Container(), catalog, type, name.empty() ? type : name);
        // Bodies are asked for first, since a feature gets its place in a body through a
        // destination and not by appending. With an empty father no branch applies, and the
        // feature simply stays in the part's container.
        if (father.Answers<QORIBasicTool>()) {
            QORMmrPlace(feature, QORMmiDestination::At(father));
        } else if (const QORIDescendants_var group = father) {
            group->Append(feature);
        } else if (father) {
            QORIParmPublisher_var(father)->Append(feature);
        }
        return feature;
    }

    Feature PutParameter(const Feature& father, const std::string& name) const {
        return Put(father, "RealParameter", name, kLiteralsCatalog);
    }

    void AddBoss() {
        const Boss boss{part_, part_.TopPlane(), part_.PointAt(100, 100)};
        Named(boss.padSketch, "Sketch");
        Named(boss.formula, "Formula");
        Named(part_.OriginPlane(), "Origin plane");
        Named(part_.MainBody(), "Main body");
        // Output and arc share a father but are judged differently: the output leads to the whole
        // sketch, while the arc is refused with the advice to pick the sketch.
        Put(boss.padSketch, "2DOutputProfile", "Sketch output");
        Put(boss.padSketch, "SketchElement", "Arc");
        others_["Top face"] = part_.TopFace();
        // The face is read from the attribute of the pocket's sketch, not from the part, and a
        // pick of it is expected to lead to "BossPad".
        others_["Kept face"] = QORSpecAttribute{boss.pocketSketch, "Support"}.GetSpecObject();
        // This point comes from a chain with a document of its own. Its own name is "Start", so
        // that is what a list shows once the point has been accepted.
        others_["Foreign point"] = Chain{}.start;
    }

    // Points are added without naming a set, so they have to follow the `AddSet` that is to hold
    // them. "First", "Second" and "Third" thus stand in "Ordered" with "Inner" behind them, and
    // "Stranger" belongs to "Other".
    void AddSets() {
        const auto ordered = part_.AddSet(QORSetType::Ordered, "Ordered");
        for (const char* name : {"First", "Second", "Third"}) Named(part_.AddPoint({}), name);
        part_.AddSet(QORSetType::Ordered, "Inner", ordered);
        part_.AddSet(QORSetType::Ordered, "Other");
        Named(part_.AddPoint({}), "Stranger");
        Named(part_.AddAxisSystem(part_.Find("First")), "Axes");
        // This member decides the fate of its set: a copy template refuses both "Profile2DL" and
        // "Layouts", while a user feature takes the set.
        Put(part_.AddSet(QORSetType::Unordered, "Layouts"), "Profile2DL");
        part_.AddSet(QORSetType::Unordered, "Loose", part_.inputs);
        const auto point = Named(part_.AddPoint({}), "Point");
        Named(part_.AddLine(point, part_.Find("First")), "Line");
        QORTemplateDefinition::CopyTemplate("Template", {point});
    }

    void AddKnowledge() {
        part_.AddParameter("Length", 1.0);
        // The equality ties "Follower" to a parameter in another part. That is its difference from
        // "Length", which is accepted.
        QORICkeRelationFactory_var(part_.Container())
            ->CreateEquality(part_.AddParameter("Follower", 0.0), QORPartModeller{}.AddParameter("Leader", 0.0));
        Put({}, "ParameterSet", {}, kLiteralsCatalog);
        Put({}, "ExternalParameterSet", {}, kLiteralsCatalog);
        // The two relation sets differ in what they hold. A set is judged by its content, so the
        // one with a pattern and the one with a rule need different flags in the cases.
        Put(Put({}, "RelationSet", {}, kLiteralsCatalog), "lqePattern");
        Put(Put({}, "RelationSet", "Rules", kLiteralsCatalog), "QORLQEGenericRuleBaseComponent", "Rule");
        PutParameter(Put(part_.inputs, "ShePart", {}, kSheetMetalCatalog), "Thickness");
        PutParameter(Put({}, "MEASURE"), "Distance");

        // The measure and its parameter live in a container beside that of the part. "Mass" is
        // refused where "Distance", which hangs under a measure in the part itself, is accepted.
        const auto measures = part_.Document()->AddContainer("contmeasure", "Measures");
        const auto measure = QORCreateFeature(measures, kApplicationsCatalog, "MEASURE_INERTIA");
        const auto mass = QORICkeParmFactory_var(measures)->CreateLiteral("Mass", 1.0);
        QORIDescendants_var(measure)->Append(mass);
        others_["Kept measure"] = measure;
        others_["Mass"] = mass;
    }

    /// Those that a rule accepts have no father, and those that a rule refuses have one that would let them pass.
    void AddApplicationFeatures() const {
        // The space at the end of "CldInspectElement " belongs to the type name. The object is
        // named after its type, so the case that picks it has to spell the space too.
        for (const char* type :
             {"ListType", "lqeReaction", "OptOptimization", "lqeVBScript", "Constraint", "LQERuleBase", "QORTPSText",
              "QORTPSCoordDim", "FunctionalSpecification", "CLDGeom", "CldInspectElement ", "CldInspectTool", "Ghost"})
            Put({}, type);
        Put(part_.inputs, "QORTechnoResultOutput");
        // Built from the inside out: the body holds the set, and the set holds the member. A pick
        // of the set is expected to give the body, while the member is refused.
        Put(Put(Put({}, "FunctionalBody"), "FunctionalSet"), "Ghost", "Functional member");
    }

    void AddBodies() const {
        const auto sheet = part_.AddBody("Sheet");
        Put(sheet, "Wall", {}, kSheetMetalCatalog);
        Put(sheet, "SheUnfold", {}, kSheetMetalCatalog);
        Put(sheet, "SmaWeb", {}, "QORSmaCatalogueStartUps.feat");
        Put(part_.AddBody("Hybrid sheet"), "ShmRoot");
        Put(part_.AddBody("Impacted"), "QORAImSolidImpact");

        const auto functional = Put(part_.AddBody("Functional"), "MainFunctionalSetSolid");
        QORSpecAttribute{functional, "_RootFunctionalSet"}.SetSpecObject(part_.Find("FunctionalSet"));
        Put(functional, "QORAImFunctionalImpact");

        // This body is made straight in the container and not through `AddBody`. Its union is the
        // one refused with the message about a body that also stands elsewhere.
        const auto shared = QORCreateFeature(part_.Container(), kMechanicalCatalog, kMechanicalTool);
        QORIMechanicalVisu_var(shared)->SetVisuState(1);
        const auto operand = part_.AddBody("Operand");
        // The body needs no name, as it is reached through its union alone. The impact in it is
        // what gets "Union with impact" refused, while the otherwise equal "Union" passes.
        const auto impacted = part_.AddBody();
        Put(impacted, "QORAImSolidImpact", "Impact in operand");
        part_.AddBody("Unions");
        Named(part_.AddAssemble(operand), "Union");
        Named(part_.AddAssemble(impacted), "Union with impact");
        Named(part_.AddAssemble(shared), "Union with shared body");
    }

    Plate part_;
    // Declared after `part_`, so it is destroyed first and lets go of its objects while the part
    // still exists.
    std::map<std::string, QORBaseUnknown_var> others_;
};

// Success with an empty list and refusal are different outcomes: `Gives({})` is a pick that took
// out the last component, `Refused()` one that changed nothing.
struct Outcome {
    /// The list afterwards; absent for a refusal.
    std::optional<Names> components;
    /// The message afterwards, which was `kEarlier` before.
    std::string message;
};

// Starting from a text that is not empty shows how a rule treats the message. An expected text
// that begins with `kEarlier` was appended, one without it replaced what was there, and the
// default means that the rule said nothing.
const std::string kEarlier = "Earlier. ";

Outcome Gives(Names components, std::string message = kEarlier) { return {std::move(components), std::move(message)}; }
Outcome Refused(std::string message = kEarlier) { return {std::nullopt, std::move(message)}; }

struct Case {
    Names chosen;
    std::string pick;
    Outcome outcome;
    /// A flag that is turned from its usual state.
    std::optional<QORLevelFlag> turned = {};
};

// Runs one row against a reference without changing the row. The chosen names are put into the
// list directly, so they are not judged themselves; only the pick is.
void ExpectOutcome(const Scene& scene, const QORIUdfFeature_var& reference, const Case& row) {
    const Outcome& expected = row.outcome;
    QORListValQORBaseUnknown_var components;
    for (const auto& name : row.chosen) components.Append(scene[name]);
    QORUnicodeString message = kEarlier;
    EXPECT_EQ(reference->AddComponents(QORPathOf(scene[row.pick]), components, message),
              expected.components ? QORResult::Ok : QORResult::Fail);
    // The order of the names counts too. After a refusal the list must equal `chosen`, so a rule
    // may not leave a half-made change behind.
    EXPECT_EQ(NamesOf(components), expected.components.value_or(row.chosen));
    EXPECT_EQ(message.Utf8(), expected.message);
}

enum class In { CopyTemplate, UserFeature };

void ExpectOutcomes(std::initializer_list<Case> cases, In kind = In::CopyTemplate) {
    // One scene serves the whole table. Rows stay independent because each starts from its own
    // component list and a new reference.
    const Scene scene;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.pick + " after " + testing::PrintToString(row.chosen) + (row.turned ? ", flag turned" : ""));
        // The override is declared outside the `if` so that it lasts until the row ends, and
        // before the reference, so that this is created under the turned flag as well. The usual
        // state is read first and then reversed, so a row works for flags that are on and for
        // flags that are off.
        std::optional<QORLevelFlagOverride> level;
        if (row.turned) level.emplace(*row.turned, !row.turned->IsOn());
        const auto factory = scene.Factory();
        ExpectOutcome(scene,
                      kind == In::UserFeature ? factory->CreateUserFeature("New") : factory->CreateCopyTemplate(), row);
    }
}

// "Template" holds "Point". With the check turned, taking the template also puts "Point" in front
// of it, and picking it again removes the template alone, so "Point" stays. With
// `REMOVE_QX_FROM_QX` turned, it comes and goes by itself.
TEST(SelectionRules, TakeOnlyWhatCanBeAComponentInThisDocument) {
    ExpectOutcomes({
        {{"Point"}, "Foreign point", Refused("A template takes its components from its own document. Pick there.")},
        {{}, "Foreign point", Gives({"Start"}), Levels::USERFEATURE_DEFINITION_NOCHECK},
        {{}, "Origin plane", Refused("Origin plane cannot be part of a template. Use it as an input instead.")},
        {{"Point"}, "Ghost", Refused()},
        {{}, "Template", Refused()},
        {{}, "Template", Gives({"Template"}), Levels::REMOVE_QX_FROM_QX},
        {{"Template"}, "Template", Gives({}), Levels::REMOVE_QX_FROM_QX},
        {{}, "Template", Gives({"Point", "Template"}), Levels::USERFEATURE_DEFINITION_NOCHECK},
        {{"Point", "Template"}, "Template", Gives({"Point"}), Levels::USERFEATURE_DEFINITION_NOCHECK},
    });
}

// The redirection comes before the question whether the pick is already in the list. "Top face"
// therefore stands for "Plate" and takes it out when it is there. A sketch output does not work as
// such a switch: once "Sketch" is in, the pick is refused and the message stays as it was.
TEST(SelectionRules, RedirectAPickToTheFeatureBehindIt) {
    const std::string wholeSketch = "Sketch output is an output of the sketch Sketch, so the whole sketch is taken.";
    ExpectOutcomes({
        {{}, "Top face", Gives({"Plate"})},
        {{}, "Kept face", Gives({"BossPad"})},
        {{"Plate"}, "Top face", Gives({})},
        {{}, "Thickness", Gives({"ShePart"})},
        {{}, "Sketch output", Gives({"Sketch"}, kEarlier + wholeSketch)},
        {{"Sketch"}, "Sketch output", Refused()},
        {{}, "Arc", Refused(kEarlier + "Arc is a piece of Sketch and cannot be taken alone. Pick Sketch.")},
    });
}

// Rows come in pairs where a flag decides: the same pick is refused in the usual state and
// accepted with the flag turned. "Formula" goes the other way, accepted as things stand and
// refused, with an explanation, once its setting is turned.
TEST(SelectionRules, JudgeKnowledge) {
    ExpectOutcomes({
        {{}, "Length", Gives({"Length"})},
        {{}, "Follower", Refused()},
        {{}, "Distance", Gives({"Distance"})},
        {{}, "Mass", Refused()},
        {{}, "ParameterSet", Gives({"ParameterSet"})},
        {{}, "ExternalParameterSet", Refused()},
        {{}, "Formula", Gives({"Formula"})},
        {{},
         "Formula",
         Refused(kEarlier +
                 "Formula is a relation, and relations are kept out of templates while the knowledge setting "
                 "QORCkeIntegratedWithTemplates is off. Turn the setting on, or leave Formula out."),
         QORCkeIntegratedWithTemplates},
        {{}, "lqePattern", Gives({"lqePattern"})},
        {{}, "RelationSet", Gives({"RelationSet"})},
        {{}, "Rules", Refused()},
        {{}, "Rules", Gives({"Rules"}), Levels::CLONSET_ALLOW_RULEBASE_COMPONENT},
        {{}, "Rule", Refused()},
        {{}, "Rule", Gives({"Rule"}), Levels::CLONSET_ALLOW_RULEBASE_COMPONENT},
        {{}, "LQERuleBase", Refused()},
        {{}, "LQERuleBase", Gives({"LQERuleBase"}), Levels::CLONSET_QZM9},
        {{}, "ListType", Gives({"ListType"})},
        {{}, "lqeReaction", Gives({"lqeReaction"})},
        {{}, "OptOptimization", Gives({"OptOptimization"})},
        {{}, "lqeVBScript", Gives({"lqeVBScript"})},
    });
}

// Picking "Point" after "QORTPSText" gives "Point" first, so the annotation stays behind the
// geometry. "Kept measure" shows that turning `CLONSET_QZM9` does not open the way for a measure
// outside the part's container.
TEST(SelectionRules, JudgeTheFeaturesOfOtherApplications) {
    ExpectOutcomes({
        {{}, "Constraint", Gives({"Constraint"})},
        {{}, "QORTechnoResultOutput", Refused()},
        {{}, "Profile2DL", Refused()},
        {{}, "MEASURE", Refused()},
        {{}, "MEASURE", Gives({"MEASURE"}), Levels::CLONSET_QZM9SP1},
        {{}, "Kept measure", Refused(), Levels::CLONSET_QZM9},
        {{}, "QORTPSText", Refused()},
        {{}, "QORTPSText", Gives({"QORTPSText"}), Levels::CLONSET_QZM9},
        {{}, "QORTPSCoordDim", Gives({"QORTPSCoordDim"}), Levels::CLONSET_QZM9SP1},
        {{"QORTPSText"}, "Point", Gives({"Point", "QORTPSText"})},
        {{}, "QORAImSolidImpact", Refused()},
        {{}, "QORAImFunctionalImpact", Refused()},
        {{}, "FunctionalBody", Gives({"FunctionalBody"})},
        {{}, "FunctionalSpecification", Gives({"FunctionalSpecification"})},
        {{}, "MainFunctionalSetSolid", Gives({"MainFunctionalSetSolid"})},
        {{}, "FunctionalSet", Gives({"FunctionalBody"})},
        {{}, "Functional member", Refused()},
        {{}, "CLDGeom", Gives({"CLDGeom"})},
        {{}, "CldInspectElement ", Gives({"CldInspectElement "})},
        {{}, "CldInspectTool", Gives({"CldInspectTool"})},
        {{}, "Wall", Gives({"Wall"})},
        {{}, "SheUnfold", Refused()},
        {{}, "SmaWeb", Gives({"SmaWeb"})},
    });
}

// The main body runs "Plate", "BossPad", "BossPocket". A solid picked late is put at its place in
// that order, before "BossPocket" for instance, but a gap is refused: "BossPocket" cannot follow
// "Plate" without "BossPad". A sketch has no such place and goes to the end.
TEST(SelectionRules, KeepSolidsTogetherAndInOrder) {
    ExpectOutcomes({
        {{"Plate"}, "BossPad", Gives({"Plate", "BossPad"})},
        {{"Point", "BossPocket"}, "BossPad", Gives({"Point", "BossPad", "BossPocket"})},
        {{"Plate"}, "BossPocket", Refused()},
        {{"BossPocket"}, "Sketch", Gives({"BossPocket", "Sketch"})},
        {{"Point"}, "Main body", Gives({"Point", "Main body"})},
        {{"Plate"}, "Sheet", Refused()},
        {{"First"}, "Main body", Refused()},
        {{"Sheet"}, "Plate", Refused()},
        {{}, "Hybrid sheet", Refused()},
        {{}, "Impacted", Refused()},
        {{}, "Functional", Refused()},
        {{}, "Union", Gives({"Union"})},
        {{}, "Union with impact", Refused()},
        {{},
         "Union with shared body",
         Refused("The boolean operation uses a body that also stands elsewhere. Give it a body of its own.")},
    });
}

// Neighbours may be picked in either direction and keep the order of picking, so "Second" then
// "First" stays that way. "First" then "Third" leaves a gap and is refused. It also matters what
// comes first: "Point" may follow "First", but "First" may not follow "Point".
TEST(SelectionRules, KeepTheMembersOfAnOrderedSetTogether) {
    ExpectOutcomes({
        {{}, "Second", Gives({"Second"})},
        {{"Second"}, "First", Gives({"Second", "First"})},
        {{"Second"}, "Third", Gives({"Second", "Third"})},
        {{"First"}, "Third", Refused()},
        {{"Point"}, "First", Refused()},
        {{"First"},
         "Stranger",
         Refused("The members of ordered sets must all come from one set. Pick in the set of the first component.")},
        {{"Third"}, "Inner", Gives({"Third", "Inner"})},
        {{"First"}, "Inner", Refused()},
        {{"First"}, "Point", Gives({"First", "Point"})},
        {{"Point"}, "Ordered", Gives({"Point", "Ordered"})},
        {{}, "Layouts", Refused()},
        {{"First"}, "Axes", Gives({"First", "Axes"})},
        {{}, "Point", Gives({"Line", "Point"}), QORUILevelManager::WZD_TREE_ONTHEFLY},
    });
}

// Picking a component that is in the list takes it out. Of three in a row either end can go, but
// the middle one would leave a gap. Taking out "Union" also removes its operand, so "Point" alone
// remains.
TEST(SelectionRules, LetAComponentLeaveUnlessTheNextNeedsIt) {
    const Outcome needed = Refused(kEarlier + "The component after it needs it. Take that one out first.");
    ExpectOutcomes({
        {{"Plate", "BossPad", "BossPocket"}, "BossPocket", Gives({"Plate", "BossPad"})},
        {{"Plate", "BossPad", "BossPocket"}, "Plate", Gives({"BossPad", "BossPocket"})},
        {{"Plate", "BossPad", "BossPocket"}, "BossPad", needed},
        {{"First", "Second", "Third"}, "Second", needed},
        {{"Point", "Operand", "Union"}, "Union", Gives({"Point"})},
    });
}

TEST(SelectionRules, AreStricterForAUserFeature) {
    // The flags that open "Rule", "Rules" and "QORTPSText" to a copy template change nothing here;
    // patterns have a flag of their own. "Template" brings "Point" along without any flag, unlike
    // in a copy template.
    const std::initializer_list<Case> cases = {
        {{"Plate"}, "BossPad", Gives({"Plate", "BossPad"})},
        {{"Plate"}, "BossPocket", Refused()},
        {{}, "Main body", Refused("A user feature cannot take a whole body. Pick its features.")},
        {{}, "Union", Gives({"Union"})},
        {{}, "Union with impact", Refused()},
        {{}, "Layouts", Gives({"Layouts"})},
        {{"Second"}, "Third", Gives({"Second", "Third"})},
        {{}, "lqePattern", Refused()},
        {{}, "lqePattern", Gives({"lqePattern"}), Levels::UDF_ALLOW_KNOWLEDGE_PATTERN},
        {{}, "RelationSet", Refused()},
        {{}, "RelationSet", Gives({"RelationSet"}), Levels::UDF_ALLOW_KNOWLEDGE_PATTERN},
        {{}, "Rule", Refused(), Levels::CLONSET_ALLOW_RULEBASE_COMPONENT},
        {{}, "Rules", Refused(), Levels::CLONSET_ALLOW_RULEBASE_COMPONENT},
        {{}, "QORTPSText", Refused(), Levels::CLONSET_QZM9},
        {{}, "FunctionalBody", Refused()},
        {{}, "MainFunctionalSetSolid", Refused()},
        {{}, "CLDGeom", Refused()},
        {{}, "Wall", Refused()},
        {{}, "SmaWeb", Refused()},
        {{}, "Template", Gives({"Point", "Template"})},
        {{}, "Template", Gives({"Point", "Template"}), Levels::REMOVE_QX_FROM_QX},
        {{"Point", "Template"}, "Template", Gives({"Point"})},
    };
    ExpectOutcomes(cases, In::UserFeature);
}

TEST(SelectionRules, JudgeACopyTemplateInAUserFeatureByAllThatItHolds) {
    const Scene scene;
    // Sets the components directly, without the rules of `AddComponents`, so that a copy template
    // can hold things that a user feature would refuse. The name makes it available to the scene's
    // lookup.
    const auto define = [&](const QORUnicodeString& name, const QORListValQORBaseUnknown_var& components) {
        auto reference = scene.Factory()->CreateCopyTemplate();
        reference->SetComponents(components);
        Named(reference, name);
        return reference;
    };
    define("Nested", {scene["Template"], scene["Line"]});
    define("Consumed", {scene["Operand"], scene["Union"]});
    define("Outer", {define("Whole", {scene["Main body"]})});
    const auto head = define("Head", {scene["Point"]});
    // "Tail" is made from "Head" before "Head" gets "Tail" as its new component, so the two hold
    // each other. The judgement has to come to an end in spite of this circle.
    head->SetComponents(QORListValQORBaseUnknown_var{define("Tail", {head})});

    const auto holds = [](const std::string& name) {
        return "The copy template holds " + name + ", which a user feature cannot take. ";
    };
    // An accepted template brings its direct components and comes last itself; "Template" inside
    // "Nested" is not opened further into "Point". A refusal names the way down, first "Whole",
    // then "Main body", and ends with the reason if the innermost rule gives one.
    const Case cases[] = {
        {{}, "Nested", Gives({"Template", "Line", "Nested"})},
        {{}, "Consumed", Gives({"Operand", "Union", "Consumed"})},
        {{},
         "Outer",
         Refused(kEarlier + holds("Whole") + holds("Main body") +
                 "A user feature cannot take a whole body. Pick its features.")},
        {{}, "Head", Refused(kEarlier + holds("Tail"))},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.pick);
        ExpectOutcome(scene, scene.Factory()->CreateUserFeature("New"), row);
    }
}

TEST(SelectionRules, NameTheRuleOfARelationSetInADialog) {
    const Scene scene;
    // The frame has to exist before the pick, as it records the dialogs shown. In the table for
    // knowledge the same refusal leaves the message alone, so the name of the rule can be seen
    // only here.
    const QORApplicationFrame frame;
    QORListValQORBaseUnknown_var components;
    QORUnicodeString message;
    scene.Factory()->CreateCopyTemplate()->AddComponents(QORPathOf(scene["Rules"]), components, message);
    ASSERT_EQ(frame.GetShown().size(), 1U);
    EXPECT_EQ(frame.GetShown()[0].style, QORDlgNotify::Style::Error);
    EXPECT_THAT(frame.GetShown()[0].text.Utf8(), HasSubstr("holds the rule Rule,"));
}

// An empty path fails, and so does the action while its group is not in the list. After the group
// it is accepted.
TEST(SelectionRules, OutsidePartsOnlyAnActionNeedsItsGroup) {
    const auto container = QORPartModeller{}.Document()->AddContainer(kFeatureContainer, "Actions");
    const auto group = QORCreateFeature(container, kApplicationsCatalog, "Profile2DL", "Group");
    const auto action = QORCreateFeature(container, kApplicationsCatalog, "QORFcaAction", "Action");
    QORSpecAttribute{action, "Group"}.SetSpecObject(group);
    const auto reference = QORIUdfFactory_var(container)->CreateCopyTemplate();

    QORListValQORBaseUnknown_var components;
    QORUnicodeString message;
    EXPECT_EQ(reference->AddComponents({}, components, message), QORResult::Fail);
    EXPECT_EQ(reference->AddComponents(QORPathOf(action), components, message), QORResult::Fail);
    for (const auto& pick : {group, action}) reference->AddComponents(QORPathOf(pick), components, message);
    EXPECT_THAT(NamesOf(components), ElementsAre("Group", "Action"));
    // The same picks in the same order now take the components out. The group may go first
    // although the action refers to it, or it would still be in the list at the end.
    for (const auto& pick : {group, action}) reference->AddComponents(QORPathOf(pick), components, message);
    EXPECT_TRUE(components.IsEmpty());
}

}  // namespace
