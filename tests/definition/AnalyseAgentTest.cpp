/*
 * Checks how the inputs of a selection are found and how they are replaced by other elements.
 * QORUdfAnalyseAgent needs a selection and then ComputeExternalReference; after that it groups the
 * links that leave the selection into numbered inputs, and SetNewInput redirects a whole group.
 * QORUdfServicesReplace does the same for a single attribute. Positions of dependent geometry show
 * whether a replacement took effect or a refusal left the model alone. The last tests look at the
 * inputs seen by external views and by a duplication.
 */
#include "WZMUtilities/QORUdfAnalyseAgent.h"
#include "duplication/Duplication.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORInputServices.h"
#include "mechanical/QORMechanicalTypes.h"
#include "product/QORIProduct.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORUdfInstantiationError.h"
#include "templates/QORUdfServicesReplace.h"

namespace {

using testing::HasSubstr;
using Grouping = QORUdfAnalyseAgent::Grouping;
using Objects = QORListValQORBaseUnknown_var;
using Replace = QORUdfServicesReplace;

// Carries out the two steps in the order the agent needs: the selection first, then the
// computation for the chosen grouping. The returned agent is ready to be read or given new inputs.
QORUdfAnalyseAgent Analysed(const Objects& selection, Grouping grouping = Grouping::ByLikeness) {
    QORUdfAnalyseAgent agent;
    agent.SetListToDuplicate(selection);
    EXPECT_EQ(agent.ComputeExternalReference(grouping), QORResult::Ok);
    return agent;
}

// An absent list becomes an empty one, so tests can compare the inputs directly.
Objects InputsOf(const QORUdfAnalyseAgent& agent) {
    QOROptionalObjects inputs;
    agent.GetListInputs(inputs);
    return QOROrEmpty(inputs);
}

TEST(AnalyseAgent, GroupsAllLinksToOneFeature) {
    const Chain chain;
    for (const bool inOnePass : {false, true}) {
        const QORLevelFlagOverride flag{QORMmrLevelManagerG7::CLONSET_FEATURE_BREP_IMPACT, inOnePass};
        for (const Grouping grouping : {Grouping::ByLikeness, Grouping::ByIdentity}) {
            const auto agent = Analysed(chain.points, grouping);
            EXPECT_EQ(InputsOf(agent), (Objects{chain.start, chain.end}));
            // The links themselves are not merged: eleven attributes lead to the two inputs, and
            // the count is the same for both groupings and both values of the flag.
            EXPECT_EQ(QOROrEmpty(agent.GetInputAttributes()).Size(), 11);
        }
    }
}

TEST(AnalyseAgent, GroupsTwoSelectionsOfAFaceOnlyByLikeness) {
    const Plate plate;
    // The top face is selected twice, once for each plane. Likeness sees one face and gives one
    // input; identity sees two selections and gives two.
    const Objects planes{plate.AddOffsetPlane(plate.TopFace(), 1), plate.AddOffsetPlane(plate.TopFace(), 2)};
    EXPECT_EQ(InputsOf(Analysed(planes, Grouping::ByLikeness)).Size(), 1);
    EXPECT_EQ(InputsOf(Analysed(planes, Grouping::ByIdentity)).Size(), 2);
}

TEST(AnalyseAgent, LooksThroughGhostsAndSlaves) {
    const Chain chain;
    const auto ghost = QORCreateFeature(chain.part.Container(), kApplicationsCatalog, "Ghost");
    QORSpecAttribute{ghost, "Pointed"}.SetSpecObject(chain.start);
    const auto slave = QORCreateFeature(chain.part.Container(), kApplicationsCatalog, "SlaveGeometry");
    QORSpecAttribute{chain.end, QORMechanicalKeys::strSelections}.SetSpecObject(slave);
    EXPECT_EQ(InputsOf(Analysed({chain.part.AddLine(ghost, slave)})), (Objects{chain.start, chain.end}));
}

TEST(AnalyseAgent, ARuleBringsNoInputsAndHidesNone) {
    const Chain chain;
    const auto rule = QORCreateFeature(chain.part.Container(), kApplicationsCatalog, "QORLQEGenericRuleBaseComponent");
    // The rule gets a genuine input link to the last point, and still this point must not appear
    // among the inputs.
    QORISpecAttrAccess_var(rule)
        ->AddAttribute(QORISpecAttrKey::Single("Subject", QORAttrKind::Link, QORAttrQuality::In))
        .SetSpecObject(chain.Last());
    for (const bool inOnePass : {false, true}) {
        const QORLevelFlagOverride flag{QORMmrLevelManagerG7::CLONSET_FEATURE_BREP_IMPACT, inOnePass};
        EXPECT_EQ(InputsOf(Analysed({rule})), Objects{});
        // The rule is placed after and then before the point, because it must not suppress the
        // point's inputs in either order.
        EXPECT_EQ(InputsOf(Analysed({chain.points[1], rule})), (Objects{chain.start, chain.end}));
        EXPECT_EQ(InputsOf(Analysed({rule, chain.points[1]})), (Objects{chain.start, chain.end}));
    }
}

TEST(AnalyseAgent, ValidatesASelectionWithoutInputsOnceItIsComputed) {
    const Chain chain;
    QORUdfAnalyseAgent agent;
    QORUnicodeString report;
    // Walks through the states of the agent: computing fails without a selection, and validating
    // fails until the selection is computed. The start point has no inputs, which is valid once
    // that is known. Reset leads back to failure, and the report stays empty throughout.
    EXPECT_EQ(agent.ComputeExternalReference(Grouping::ByLikeness), QORResult::Fail);
    agent.SetElementToDuplicate(chain.start);
    EXPECT_EQ(agent.ValidateInputs(report), QORResult::Fail);
    EXPECT_EQ(agent.ComputeExternalReference(Grouping::ByLikeness), QORResult::Ok);
    EXPECT_EQ(agent.ValidateInputs(report), QORResult::Ok);
    agent.Reset();
    EXPECT_EQ(agent.ValidateInputs(report), QORResult::Fail);
    EXPECT_EQ(report, "");
}

TEST(AnalyseAgent, ReplacesEveryLinkToAnInput) {
    const Chain chain;
    const QORMathPoint position{0, 512, 0};
    const auto end = chain.part.AddPoint(position);
    auto agent = Analysed(chain.points);

    QORPathElement filtered;
    // Filtering says what would be accepted for input 2 and changes nothing, as the unchanged last
    // point shows. SetNewInput then redirects the links.
    agent.FilterInput(2, QORPathOf(end), filtered);
    EXPECT_EQ(filtered.GetLeaf(), end);
    EXPECT_THAT(PositionOf(chain.Last()), IsAt(Chain::LastPoint(Chain::kStart, Chain::kEnd)));

    EXPECT_EQ(agent.SetNewInput(2, QORPathOf(end)), QORResult::Ok);
    EXPECT_EQ(InputsOf(agent), (Objects{chain.start, end}));
    EXPECT_THAT(PositionOf(chain.Last()), IsAt(Chain::LastPoint(Chain::kStart, position)));
}

TEST(AnalyseAgent, KeepsAFaceAsTheInputThatItReplacesBehindGroupedLinks) {
    const Plate plate;
    const auto centre = plate.PointAt(30, 30);
    const auto support = plate.TopPlane();
    // The second link leads to the first input, and the second input is reached by the third and fourth.
    const auto point = plate.AddPointBetween(centre, centre, 0.5);
    const auto circle = plate.AddCircle(support, point, 5);
    const auto plane = plate.AddOffsetPlane(support, 1);
    auto agent = Analysed({point, circle, plane});
    ASSERT_EQ(InputsOf(agent), (Objects{centre, support}));

    // The second turn replaces the face set by the first, so a face that has become an input must
    // itself be replaceable under the same number.
    for (const double height : {0.0, 10.0}) {
        const auto face = QORPickFace(plate.pad, {50, 50, height});
        ASSERT_EQ(agent.SetNewInput(2, QORPathOf(face)), QORResult::Ok);
        const Objects inputs = InputsOf(agent);
        ASSERT_EQ(inputs.Size(), 2);
        EXPECT_EQ(inputs[1], centre);
        // The input is compared by likeness, since it need not be the very object that was picked.
        EXPECT_TRUE(Replace::AreIdenticalFeature(inputs[2], face));
        EXPECT_THAT(PositionOf(circle), IsAt(30, 30, height));
        // The bottom face looks down, so an offset of 1 from height 0 gives -1. The top face looks
        // up, and 10 becomes 11.
        EXPECT_NEAR(PositionOf(plane).z, height == 0 ? -1 : 11, 1e-9);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

TEST(AnalyseAgent, ARefusalChangesNothing) {
    const Chain chain;
    const auto spare = chain.part.AddPoint({1, 2, 3});
    // Valid numbers are 1 and 2, so 0 and 3 lie just outside. For the cycle, the links of the
    // first five points refuse the pick although later ones could take it, so a group has to be
    // replaced as a whole or not at all.
    const struct {
        const char* why;
        int number;
        QORBaseUnknown_var pick;
    } cases[] = {
        {"wrong kind", 2, chain.part.OriginPlane()},
        {"a cycle for the first five links only", 2, chain.points[5]},
        {"nothing picked", 2, nullptr},
        {"below the inputs", 0, spare},
        {"beyond the inputs", 3, spare},
    };
    auto agent = Analysed(chain.points);
    for (const auto& [why, number, pick] : cases) {
        SCOPED_TRACE(why);
        QORPathElement filtered;
        agent.FilterInput(number, QORPathOf(pick), filtered);
        EXPECT_TRUE(filtered.IsEmpty());
        EXPECT_EQ(agent.SetNewInput(number, QORPathOf(pick)), QORResult::Fail);
        // A new agent reads the links again, which shows that the model itself is unchanged and
        // not just the list kept by the first agent.
        EXPECT_EQ(InputsOf(Analysed(chain.points)), (Objects{chain.start, chain.end}));
    }
}

TEST(AnalyseAgent, RefusesOneElementForTwoInputsWhenAskedTo) {
    const Chain chain;
    // Exists before the refused call, so that the message of the refusal can be read from it
    // afterwards.
    const QORUdfInstantiationError error;
    auto agent = Analysed(chain.points);
    agent.SetNoIdenticalInputs(true);
    EXPECT_EQ(agent.SetNewInput(1, QORPathOf(chain.end)), QORResult::Fail);
    EXPECT_THAT(error.GetErrorMessage().Utf8(), HasSubstr("an input already"));
    EXPECT_THAT(PositionOf(chain.points[1]), IsAt(512, 0, 0));

    agent.SetNoIdenticalInputs(false);
    EXPECT_EQ(agent.SetNewInput(1, QORPathOf(chain.end)), QORResult::Ok);
    // With both inputs on the same element the first point has no distance to divide and falls on
    // the end.
    EXPECT_THAT(PositionOf(chain.points[1]), IsAt(Chain::kEnd));
}

TEST(AnalyseAgent, TurnsAnInputRoundWhenItsOrientationDiffersFromTheLast) {
    const Plate plate;
    const auto first = plate.TopPlane();
    const auto second = plate.TopPlane();
    const auto plane = plate.AddOffsetPlane(plate.OriginPlane(), 1);
    auto agent = Analysed({plane});
    // Offset 1 from the reversed plane at height 10 leads down to 9. The second plane is not
    // reversed and would give 11 by itself; the expected 9 shows that it is turned to match the
    // input before it.
    QORIOrientationFlag_var(first)->SetReversed(true);
    for (const auto& support : {first, second}) {
        ASSERT_EQ(agent.SetNewInput(1, QORPathOf(support)), QORResult::Ok);
        EXPECT_NEAR(PositionOf(plane).z, 9, 1e-9);
    }
}

TEST(Replacement, ExplainsARefusal) {
    const BossModel model;
    const QORSpecAttribute support{model.boss.padSketch, "Support"};
    // The centre is a point where a support is wanted. The second pick is a face of the pad, whose
    // own sketch would then rest on it, so the dependence would run in a circle.
    const std::pair<QORBaseUnknown_var, const char*> cases[] = {
        {model.centre, "is not the kind of element"},
        {QORPickFace(model.boss.pad, {104, 100, 18}), "BossPad depends on"},
    };
    for (const auto& [pick, expected] : cases) {
        QORUnicodeString verified;
        QORUnicodeString checked;
        EXPECT_FALSE(Replace::VerifyReplace(support, QORPathOf(pick), &verified));
        // The selection check and the replacement service must refuse alike, down to the same
        // text.
        EXPECT_EQ(QORMmuPartAgent::IsSelectionValid(QORPathOf(pick), support, checked, nullptr), QORResult::Fail);
        EXPECT_THAT(verified.Utf8(), HasSubstr(expected));
        EXPECT_EQ(checked, verified);
    }
}

TEST(Replacement, PreparesAFaceWithoutATraceAndAppliesItToAnEmptyPlace) {
    const Plate plate;
    // The plane is made without a support, so the replacement has to fill an empty attribute
    // instead of exchanging a value.
    const auto plane = plate.AddOffsetPlane(nullptr, 1);
    const QORSpecAttribute support{plane, "Support"};
    const auto prepare = [&](QORUdfReplaceMode mode) {
        return Replace::PrepareReplace(support, QORPathOf(plate.TopFace()), plate.Container(), 0, mode);
    };
    const int size = plate.Container()->ListMembers().Size();
    // Prepare returns a face feature, but the attribute stays empty and the container gains no
    // member. Apply then sets the support, and the plane comes to 10 + 1 = 11.
    EXPECT_TRUE(prepare(QORUdfReplaceMode::Prepare).Answers<QORIMfBRep>());
    EXPECT_FALSE(support.TestAttributeValue());
    EXPECT_EQ(plate.Container()->ListMembers().Size(), size);

    EXPECT_TRUE(prepare(QORUdfReplaceMode::Apply));
    EXPECT_NEAR(PositionOf(plane).z, 11, 1e-9);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(Replacement, ImportsGeometryPickedThroughAnAssemblyButNoParameter) {
    const Chain chain;
    const Chain other;
    const QORIAProducts_var assembly = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    const auto instance = QORPathOf(assembly->AddComponent(PrdGiveDocRootProduct(other.part.Document())));
    // Puts the path of the instance in front of the element, as if it had been picked in the
    // assembly. The bare element of the other document is refused below, so this path is what
    // allows the import.
    const auto pick = [&](const auto& element) { return QORUdfPathAnalyse::FromElemToPath(element, instance); };

    auto points = Analysed(chain.points);
    EXPECT_EQ(points.SetNewInput(1, QORPathElement{other.points[1]}), QORResult::Fail);
    EXPECT_EQ(points.SetNewInput(1, pick(other.points[1])), QORResult::Ok);
    // The imported point lies at 512 and becomes the new start. Halfway from there to the end at
    // 1024 is 768.
    EXPECT_THAT(PositionOf(chain.points[1]), IsAt(768, 0, 0));

    const auto formula = chain.part.AddFormula(chain.Ratio(), 0, {{1, chain.part.AddParameter("Share", 0.5)}});
    // Makes sure that the path does lead through a product, so that the refusal below is due to
    // the parameter and not to the way it was picked.
    ASSERT_TRUE(pick(other.Ratio()).FindElement<QORIProduct>());
    EXPECT_EQ(Analysed({formula}).SetNewInput(1, pick(other.Ratio())), QORResult::Fail);
    EXPECT_THAT(PositionOf(chain.points[1]), IsAt(768, 0, 0));
    EXPECT_TRUE(IsConsistent(chain.part.Document()));
}

TEST(ExternalView, ReportsThePlugOfTheFirstSolidAndTheLastSolid) {
    const BossModel model;
    const auto features = model.boss.Features();
    QORUdfSpecificInputs found;
    // All views write into the same result, one after the other. From the whole boss just the open
    // plug of the pad and the pocket, as the last solid, may remain.
    for (const QORIUdfExternalView_var view : features) view->GetSpecificInputs(features, found);
    EXPECT_EQ(found.attributes, QORSpecAttributes{QORSpecAttribute(model.boss.pad, "ResultIN")});
    EXPECT_EQ(found.features, QORListValQORISpecObject_var{model.boss.pocket});
}

TEST(DuplicationAnalysis, AFaceOfAnInputGoesAlongWithItWhenFacesFollowTheirSupport) {
    using enum QORUdfInputsBehavior;
    for (const auto behavior : {FacesAreInputs, FacesFollowTheirSupport}) {
        SCOPED_TRACE(static_cast<int>(behavior));
        // The boss stands on a face of the plate, and a line starts from the plate itself.
        const BossModel model{BossModel::On::Face};
        // This is the face of the plate on which the sketch stands. The plate's pad becomes an
        // input as well through the added line, so the face has a support it can follow.
        const QORISpecObject_var face =
            QORSpecAttribute{model.boss.padSketch, QORMechanicalKeys::strSupport}.GetSpecObject();
        ASSERT_TRUE(face.Answers<QORIMfBRep>());
        auto features = model.boss.Features();
        features.Append(model.plate.AddLine(model.plate.pad, model.centre));
        const Plate target;
        Duplication copy{features, target};
        // The behaviour is set before Validate, and the inputs are read after it.
        copy.SetInputsBehavior(behavior);
        ASSERT_EQ(copy.Validate(), QORResult::Ok);
        const QORListValQORISpecObject_var inputs = copy.GetListInputs();
        if (behavior == FacesAreInputs) {
            EXPECT_EQ(inputs, (QORListValQORISpecObject_var{face, model.centre, model.plate.pad}));
        } else {
            // The face is dropped because its support is already in the list, and the order of the
            // other two inputs is kept.
            EXPECT_EQ(inputs, (QORListValQORISpecObject_var{model.centre, model.plate.pad}));
        }
    }
}

}  // namespace
