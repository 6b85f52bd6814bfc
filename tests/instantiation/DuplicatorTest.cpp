/*
 * Checks that a selection of features can be wrapped in a request and placed like a template: in
 * its own part, in another part or in a new one. RequestFor builds the request. The tests then let
 * QORTemplatePlacement take all the steps, or go through destination, inputs, Instantiate and
 * EndInstantiate themselves. Inputs are addressed by roles, which come from the names that the
 * inputs of the selection bear. Refused placements must leave the destination document equal to
 * its earlier snapshot.
 */
#include "instantiation/Instantiation.h"
#include "product/QORIProduct.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "support/Snapshot.h"
#include "templates/QORMmrDuplicateObject.h"
#include "templates/QORTemplatePlacement.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

QORMmrDuplicateObject_var RequestFor(const QORListValQORISpecObject_var& features) {
    return QORMake<QORMmrDuplicateObject>(QORListValQORBaseUnknown_var{features});
}

TEST(Duplicator, RepeatsABossWithTheFormulaThatWasNotSelected) {
    const BossModel model;
    const auto& [padSketch, pad, pocketSketch, pocket, formula] = model.boss;
    // These names become the roles "Centre" and "Top" below, so they must be given before the
    // placement sets its inputs.
    Named(model.centre, "Centre");
    Named(model.support, "Top");
    const auto request = RequestFor({padSketch, pad, pocketSketch, pocket});

    // The destination is the plate's own pad, which comes before the boss, so the copies are
    // inserted between the two.
    const auto copies = QORTemplatePlacement{request, model.plate.pad}
                            .SetInput("Top", model.support)
                            .SetInput("Centre", model.plate.PointAt(30, 30))
                            .Finish();
    // The formula was left out of the selection, yet the request has added it to its list.
    EXPECT_TRUE(request->GetListToDuplicate()->Contains(formula));
    EXPECT_NEAR(model.plate.Volume(), Plate::kVolume + 2 * Boss::Volume(8), 1e-6);
    // The lists count from 1, so copies[4] is the copied pocket. The original pad now builds on
    // it.
    EXPECT_TRUE(pad->DependsOn(copies[4]));

    // Changes the copied pad alone: the original boss keeps its volume for height 8.
    QORCke_GetParm(copies[2], "Height")->Valuate(16);
    EXPECT_NEAR(model.plate.Volume(), Plate::kVolume + Boss::Volume(8) + Boss::Volume(16), 1e-6);
    EXPECT_TRUE(IsConsistent(model.plate.Document()));
}

TEST(Duplicator, CopiesIntoAnotherPartAfterAPointOfAnUnorderedSet) {
    const Chain chain;
    const Plate plate;
    const auto start = plate.PointAt(0, 0);
    const auto end = plate.PointAt(0, 2048);
    const auto copies =
        QORTemplatePlacement{RequestFor(chain.points), start}.SetInput("Start", start).SetInput("End", end).Finish();
    // Ten halvings of 2048 leave 2048 / 1024 = 2, hence 2046. The 10 is the height of the plate's
    // points.
    EXPECT_THAT(PositionOf(copies.Last()), IsAt(0, 2046, 10));
    EXPECT_EQ(copies.Last()->GetFather(), plate.inputs);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(Duplicator, TakesANewPartOrASecondDestination) {
    const Chain chain;
    const auto assembly = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    const auto copies = QORTemplatePlacement{RequestFor({chain.end}), assembly}.Finish();
    // The empty product gains exactly one child to hold the copy.
    EXPECT_EQ(assembly->GetChildren().Size(), 1);
    EXPECT_THAT(PositionOf(copies[1]), IsAt(Chain::kEnd));

    const Plate first;
    const Chain second;
    const std::string before = SnapshotOf(first.Document());
    const QORIUdfInstantiate_var instantiate = RequestFor(chain.points);
    QORPathElement path;
    QORBaseUnknown_var destination;
    // The second call replaces the first destination, and the first document must show no trace of
    // having been chosen.
    for (const auto& part : {first.Part(), second.part.Part()})
        ASSERT_EQ(instantiate->SetDestinationPath(QORPathOf(part), path, destination), QORResult::Ok);
    // Supplies the inputs without SetInput, by finding Start and End in the second part under
    // their own names.
    ASSERT_EQ(instantiate->UseIdenticalName(destination), QORResult::Ok);
    ASSERT_EQ(instantiate->Instantiate(destination), QORResult::Ok);
    const QORISpecObject_var copy = instantiate->GetInstantiated(chain.Last());
    ASSERT_EQ(instantiate->EndInstantiate(), QORResult::Ok);
    EXPECT_EQ(copy->GetFather(), second.set);
    EXPECT_TRUE(copy->DependsOn(second.start));
    EXPECT_EQ(SnapshotOf(first.Document()), before);
}

TEST(Duplicator, RefusesAGapInTheSelectionAndASolidOutsideABody) {
    const BossModel model;
    const Plate plate;
    const std::string before = SnapshotOf(plate.Document());
    // The pad and the pocket's sketch lie between the two selected features, so the selection has
    // a gap.
    EXPECT_THROW(QORTemplatePlacement(RequestFor({model.boss.padSketch, model.boss.pocket}), plate.pad), QORError);
    EXPECT_EQ(ErrorOf([&] { QORTemplatePlacement(RequestFor({model.boss.pad}), plate.inputs); }),
              "BossPad cannot be inserted there (inside Inputs). Choose another place.");
    EXPECT_EQ(SnapshotOf(plate.Document()), before);
}

TEST(Duplicator, TheRequestKeepsTheRolesUntilItsListChanges) {
    const Chain chain;
    const auto request = RequestFor(chain.points);
    const QORIUdfFeature_var definition = request;
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    definition->GetListInputs(inputs, roles);
    ASSERT_THAT(*roles, UnorderedElementsAre("Start", "End"));

    // The new role must survive the next GetListInputs, which would otherwise derive "Start" again
    // from the name.
    definition->SetInputRole(roles->Locate("Start"), "From");
    definition->GetListInputs(inputs, roles);
    EXPECT_THAT(*roles, UnorderedElementsAre("From", "End"));
    const Instantiation placing{request, chain.set};
    ASSERT_EQ(placing.SetInput("From", chain.end), QORResult::Ok);
    const auto copies = FinishAll(placing);
    EXPECT_THAT(PositionOf(copies[1]), IsAt(Chain::kEnd));

    // A new component list discards the renamed role too: the plane stands on the origin plane
    // alone, so Floor is the one role left.
    definition->SetComponents(
        QORListValQORBaseUnknown_var{chain.part.AddOffsetPlane(Named(chain.part.OriginPlane(), "Floor"), 1)});
    definition->GetListInputs(inputs, roles);
    EXPECT_THAT(*roles, ElementsAre("Floor"));
}

TEST(Duplicator, IsNamedAfterItsRequestAndPreviewsTheSourcePart) {
    const Chain chain;
    const auto request = RequestFor(chain.points);
    QORUnicodeString name;
    QORIUdfInstantiate_var(request)->GetDisplayName(name);
    EXPECT_EQ(name, "Duplicate Selection");
    request->SetAlias("Again");
    QORIUdfInstantiate_var(request)->GetDisplayName(name);
    EXPECT_EQ(name, "Again");

    QORBaseUnknown_var preview;
    QORIUdfUIInstantiate_var(request)->GetPreviewObject(preview);
    EXPECT_EQ(preview, chain.part.Part());
}

}  // namespace
