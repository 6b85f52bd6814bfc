/*
 * Uses ordinary features (a body, a sketch, a set, a formula) directly as templates and checks
 * where their copies land, what they measure and whether they still follow their source. A
 * placement is begun by constructing `QORTemplatePlacement`, is given its inputs by name or a
 * format, and is carried out by `Finish`; formats can be listed only once it has begun. The
 * `ToolInstance` tests then read the same features as instances, where `Init` has to come before
 * inputs can be listed or replaced.
 */
#include "WZMUtilities/QOREUdfToolInstance.h"
#include "feature/QORIDescendants.h"
#include "instantiation/Instantiation.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "support/Checks.h"
#include "support/SampleModels.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfComparison.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORTemplatePlacement.h"
#include "view/QORFrmEditor.h"

namespace {

using testing::ElementsAre;

/// A body "Pin" of radius 2 and height 5 that stands on "Floor" at "Foot".
struct Pin : Plate {
    // Radius 2 and height 5 give pi * 2 * 2 * 5 = 20 pi.
    static constexpr double kPinVolume = std::numbers::pi * 20;

    // The members are initialised in the order of declaration, and that order is needed: the
    // sketch takes `floor` and `foot`, and the pad takes the sketch.
    QORISpecObject_var floor = Named(TopPlane(), "Floor"), foot = Named(PointAt(50, 50), "Foot");
    QORISpecObject_var body = AddBody("Pin"), sketch = AddCircle(floor, foot, 2), shaft = AddPad(sketch, 5);
};

TEST(ToolInstantiation, ABodyBecomesABodyOfItsOwn) {
    const Pin pin;
    const Plate plate;
    // The input names are those of the features on which the body stands, "Floor" and "Foot"; no
    // template definition assigns them.
    const auto copies = QORTemplatePlacement{pin.body, plate.Part()}
                            .SetInput("Floor", plate.OriginPlane())
                            .SetInput("Foot", plate.PointAt(30, 40))
                            .Finish("Dowel");
    ASSERT_THAT(NamesOf(copies), ElementsAre("Dowel"));
    EXPECT_EQ(copies[1]->GetFather(), plate.Part());
    // The pin now stands on the origin plane, so half of its height 5 puts its centre at z = 2.5,
    // although the point given as foot lies on top of the plate at z = 10.
    EXPECT_THAT(PositionOf(copies[1]), IsAt(30, 40, 2.5));
    // Unchanged, because the copy is a body beside the main body and adds nothing to it.
    EXPECT_NEAR(plate.Volume(), Plate::kVolume, 1e-6);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(ToolInstantiation, ASetBringsItsMembers) {
    const Chain chain;
    const Plate plate;
    const auto copies = QORTemplatePlacement{chain.set, plate.inputs}
                            .SetInput("Start", plate.PointAt(0, 0))
                            .SetInput("End", plate.PointAt(0, 2048))
                            .Finish();
    EXPECT_EQ(copies[1]->GetFather(), plate.inputs);
    // Each point halves what is left of the way to "End": after ten of them 2048 / 1024 = 2
    // remains, hence y = 2046. The z of 10 comes from the two points picked on the plate.
    EXPECT_THAT(PositionOf(QORIDescendants_var(copies[1])->GetChildAtPosition(10)), IsAt(0, 2046, 10));
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(ToolInstantiation, ASketchServesAPadInItsNewPart) {
    const Pin pin;
    const Plate plate;
    const auto copies = QORTemplatePlacement{pin.sketch, plate.Part()}
                            .SetInput("Floor", plate.TopFace())
                            .SetInput("Foot", plate.PointAt(30, 40))
                            .Finish();
    EXPECT_THAT(PositionOf(copies[1]), IsAt(30, 40, 10));
    // The copied sketch has to be usable like one drawn in this part: a pad of 5 on it adds
    // exactly the volume of the pin.
    plate.AddPad(copies[1], 5);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Pin::kPinVolume, 1e-6);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(ToolInstantiation, ARelationDrivesItsNewOutputAndIsPreviewedAsText) {
    const QORPartModeller source;
    const QORPartModeller part;
    // Starts at 0 and is driven by 1 + 2 * "Term", so the source gives 1 + 2 * 3 = 7.
    const auto result = source.AddParameter("Result", 0.0);
    const auto formula = source.AddFormula(result, 1, {{2, source.AddParameter("Term", 3.0)}});
    const auto term = part.AddParameter("A", 10.0);
    const auto output = part.AddParameter("B", 0.0);

    const auto copies =
        QORTemplatePlacement{formula, part.Part()}.SetInput("Term", term).SetInput("Result", output).Finish();
    // The part was named as destination, yet a relation is filed in the part's relation set.
    EXPECT_EQ(copies[1]->GetFather(), QORIPrtPart_var(part.Part())->GetRelationSet());
    part.Part()->Update();
    EXPECT_EQ(output->AsReal(), 21);
    term->Valuate(20.0);
    part.Part()->Update();
    source.Part()->Update();
    // 1 + 2 * 20 = 41 in the target, while the source keeps its 7: the two formulas share no
    // parameter.
    EXPECT_EQ(output->AsReal(), 41);
    EXPECT_EQ(result->AsReal(), 7);
    EXPECT_TRUE(IsConsistent(part.Document()));

    QORString interfaceName;
    QORUdfPreviewMode mode{};
    QORUnicodeString text;
    QORIUdfUIInstantiate_var(formula)->GetPreviewInterfaces(interfaceName, mode);
    QORIUdfUIInstantiate_var(formula)->GetPreviewText(text);
    EXPECT_EQ(mode, QORUdfPreviewMode::Text);
    EXPECT_THAT(text.Utf8(), testing::HasSubstr("Term"));
}

TEST(ToolInstantiation, OffersThreeFormatsAndKeepsItsOwnForAnUnknownName) {
    const Chain chain;
    const Plate plate;
    const QORIUdfInstantiate_var tool = chain.set;
    QOROptionalTexts formats;
    // Without a placement under way there are no formats to list.
    EXPECT_EQ(tool->GetListAvalaibleFormat(formats), QORResult::Fail);

    const QORTemplatePlacement placement{tool, plate.inputs};
    tool->GetListAvalaibleFormat(formats);
    EXPECT_THAT(*formats, ElementsAre("As specified in the part", "As result with link", "As result"));
    // The name differs from "As result" only in its first letter. An unknown name is accepted
    // without an error but changes nothing, so a caller has to read the format back to be sure of
    // it.
    EXPECT_EQ(tool->SetCurrentFormat("as result"), QORResult::Ok);
    QORUnicodeString format;
    tool->GetCurrentFormat(format);
    EXPECT_EQ(format, "As specified in the part");
    EXPECT_TRUE(tool->GetInstantiated(chain.set));
}

TEST(ToolInstantiation, AResultHasNoHistoryAndFollowsItsSourceOnlyWithALink) {
    using Status = QORMmrDatumServices::Status;
    // The last value is the y expected after the source has moved. With a link the start at y =
    // 1024 gives 512 for the first point and 256 for the second; the datum stays at 0.
    for (const auto& [format, status, y] :
         {std::tuple{"As result with link", Status::ExternalImport, 256}, {"As result", Status::Datum, 0}}) {
        SCOPED_TRACE(format);
        const Chain chain{{}, 2};
        const Plate plate;
        const QORIDescendants_var set = plate.AddSet(QORSetType::Unordered);
        plate.SetCurrentFeature(plate.MainBody());
        const QORIUdfInstantiate_var tool = chain.set;
        // Begun before the format is set, since the choice belongs to the running placement, and
        // finished without inputs, because a result takes its geometry from the source.
        QORTemplatePlacement placement{tool, set};
        ASSERT_EQ(tool->SetCurrentFormat(format), QORResult::Ok);
        placement.Finish();

        ASSERT_EQ(set->GetNumberOfChildren(), 2);
        const auto last = set->GetChildAtPosition(2);
        EXPECT_EQ(QORMmrDatumServices::GetDatumStatus(last), status);
        // Two halvings from 0 towards 1024 pass 512 and reach 768.
        EXPECT_THAT(PositionOf(last), IsAt(768, 0, 0));
        QORCke_GetParm(chain.start, "Y")->Valuate(1024);
        chain.part.Part()->Update();
        EXPECT_THAT(PositionOf(last), IsAt(768, y, 0));
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

TEST(ToolInstantiation, TheResultOfABodyIsASolid) {
    for (const char* format : {"As result with link", "As result"}) {
        SCOPED_TRACE(format);
        const Pin pin;
        const Plate plate;
        const QORIUdfInstantiate_var tool = pin.body;
        QORTemplatePlacement placement{tool, plate.Part()};
        ASSERT_EQ(tool->SetCurrentFormat(format), QORResult::Ok);
        placement.Finish();
        // Unlike the copy of a body, which stays a body of its own, the result adds its volume to
        // the plate.
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Pin::kPinVolume, 1e-6);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

TEST(ToolInstance, NamesTheInputsOfAToolAndNumbersThoseOfAnyOtherFeature) {
    const Pin pin;
    const Chain chain;
    const std::pair<QORIUdfFeatureInstance_var, std::vector<std::string>> cases[]{
        {pin.body, {"Floor", "Foot"}},
        {pin.sketch, {"Floor", "Foot"}},
        {chain.set, {"Start", "End"}},
        {chain.Last(), {"Input 1", "Input 2"}},
    };
    for (const auto& [instance, roles] : cases) {
        EXPECT_THAT(RolesOf(instance), ElementsAre());
        instance->Init();
        EXPECT_THAT(RolesOf(instance), testing::UnorderedElementsAreArray(roles));
        instance->Reset();
        EXPECT_THAT(RolesOf(instance), ElementsAre());
    }
}

TEST(ToolInstance, ReplacesAnInputInPlace) {
    const Chain chain;
    const auto other = QORPathOf(chain.part.AddPoint({0, 1024, 0}));
    const QORIUdfFeatureInstance_var instance = chain.points[1];
    EXPECT_EQ(instance->SetNewInput(1, other), QORResult::Fail);
    instance->Init();
    QORBaseUnknown_var input;
    // Inputs are numbered from 1. Number 0 is not reported as an error but gives null, so the
    // result has to be tested as well.
    EXPECT_EQ(instance->GetInput(0, input), QORResult::Ok);
    EXPECT_FALSE(input);
    instance->GetInput(1, input);
    ASSERT_EQ(input, chain.start);

    QORPathElement filtered;
    // The last point is built on this one, so taking it as an input would close a loop.
    instance->FilterInput(1, QORPathOf(chain.Last()), filtered);
    EXPECT_TRUE(filtered.IsEmpty());
    QORHandle<QOREUdfToolInstance>(instance)->SetVFSMode(true);
    instance->FilterInput(1, other, filtered);
    EXPECT_EQ(filtered, other);
    // Already the other input of this point, and refused as a second one.
    EXPECT_EQ(instance->SetNewInput(1, QORPathOf(chain.end)), QORResult::Fail);
    EXPECT_EQ(instance->SetNewInput(1, other), QORResult::Ok);
    // Halfway from the new start (0, 1024, 0) to the end (1024, 0, 0).
    EXPECT_THAT(PositionOf(chain.points[1]), IsAt(512, 512, 0));
    EXPECT_TRUE(IsConsistent(chain.part.Document()));

    // A feature is no template: it has no outputs of its own.
    int count = -1;
    EXPECT_EQ(instance->GetOutputsNumber(count), QORResult::Ok);
    EXPECT_EQ(count, 0);
    // Filled beforehand to show that the failing call also clears what it was handed.
    QORBaseUnknown_var output = chain.end;
    EXPECT_EQ(instance->GetOutput(1, output), QORResult::Fail);
    EXPECT_FALSE(output);
}

TEST(ToolInstance, GivesParametersOnlyToAComparisonWindow) {
    const Chain chain;
    const auto line = chain.part.AddLine(chain.start, chain.end);
    QOROptionalObjects parameters;
    // Succeeds without a list: the absence of a comparison window is no error, so callers have to
    // test the optional too.
    EXPECT_EQ(QORIUdfFeatureInstance_var(chain.points[1])->GetParameters(parameters), QORResult::Ok);
    EXPECT_FALSE(parameters);

    QORFrmEditor editor{chain.part.Document()};
    QORIUdfComparisonFactory_var(chain.part.Container())
        ->CreateComparisonWindow(LinkedCopyOf(ChainTemplate(), chain.part), editor);
    EXPECT_EQ(QORIUdfFeatureInstance_var(chain.set)->GetParameters(parameters), QORResult::Ok);
    EXPECT_FALSE(parameters);
    // With the window open the point offers its ratio, whereas the set, asked just before, still
    // has no list.
    EXPECT_EQ(QORIUdfFeatureInstance_var(chain.points[1])->GetParameters(parameters), QORResult::Ok);
    EXPECT_EQ(parameters, QORListValQORBaseUnknown_var{chain.Ratio()});
    EXPECT_EQ(QORIUdfFeatureInstance_var(line)->GetParameters(parameters), QORResult::Fail);
    // The list still held the ratio from the call before, so the failure must have emptied it.
    EXPECT_FALSE(parameters);
}

}  // namespace
