#include <fstream>

#include "WZMUtilities/QORDocTemplateServices.h"
#include "document/QORDocumentServices.h"
#include "document/QORIPDMPersistency.h"
#include "product/QORIProduct.h"
#include "support/DocumentTemplates.h"
#include "templates/QORIUdfFactory.h"
#include "view/QORFrmEditor.h"

namespace {

using Services = QORDocTemplateServices;
using testing::HasSubstr;

TEST(DocumentDestination, PlacesTheBracketAsANewPartOnThePickedPoint) {
    const BracketTemplate bracket;
    const BracketAssembly assembly;
    const auto anchor = assembly.Publish("Anchor1", {100, 50, 0});
    DocumentSteps steps{bracket.Open()};

    ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
    EXPECT_EQ(steps.destination, assembly.assembly);
    ASSERT_EQ(assembly.Placed().Size(), 1);
    // Confirming the same destination adds nothing.
    ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
    EXPECT_EQ(assembly.Placed().Size(), 1);

    ASSERT_EQ(steps.SetInput("Anchor", assembly.PathTo(anchor)), QORResult::Ok);
    ASSERT_EQ(steps.Finish(), QORResult::Ok);
    const auto placed = assembly.Placed();
    ASSERT_EQ(placed.Size(), 1);
    EXPECT_EQ(placed[1]->GetPartNumber(), "Bracket-X");
    EXPECT_NE(QORDocumentOf(placed[1]->GetReferenceProduct())->GetStorageName(), bracket.file);
    EXPECT_THAT(BracketAssembly::CentreOf(placed[1]), IsAt(100, 50, 5));
    EXPECT_TRUE(IsConsistent(QORDocumentOf(assembly.assembly)));
}

TEST(DocumentDestination, AnotherDestinationOnceBegunNeedsTheCommandAgain) {
    const BracketTemplate bracket;
    const BracketAssembly first;
    const BracketAssembly second;
    DocumentSteps steps{bracket.Open()};
    ASSERT_EQ(steps.Pick(first.assembly), QORResult::Ok);

    EXPECT_EQ(steps.Pick(second.assembly), QORResult::Fail);
    EXPECT_EQ(steps.Message(), "You have to restart the command, something wrong happened");
    EXPECT_EQ(steps.error.GetSeverity(), QORUdfSeverity::Fatal);
    EXPECT_TRUE(second.Placed().IsEmpty());
    EXPECT_EQ(first.Placed().Size(), 1);

    // After a cancel, not even the same destination is taken again.
    EXPECT_EQ(steps.instantiate->Reset(), QORResult::Ok);
    EXPECT_EQ(steps.Pick(first.assembly), QORResult::Fail);
    EXPECT_EQ(steps.Message(), "The instantiation was cancelled. Start the command again.");
    EXPECT_TRUE(first.Placed().IsEmpty());
}

/// Each refusal is told, and leaves the assembly as it was, so that the user may pick another.
TEST(DocumentDestination, RefusesWhatCannotTakeNewDocuments) {
    const BracketTemplate bracket;
    const auto openBracket = [&] { return bracket.Open(); };
    // A template whose skeleton is made anew too, when the skeleton's file can no longer be read.
    const BracketTemplate unreadable;
    {
        const QORIDocumentTemplate_var definition = unreadable.Open();
        definition->SetDocsToNewFrom(QORListPtrQORDocument{QORDocumentServices::Open(unreadable.skeletonFile)});
        QORDocumentServices::Save(QORDocumentOf(definition));
        QORDocumentServices::Close(QORDocumentOf(definition));
        QORDocumentServices::Close(QORDocumentServices::Open(unreadable.skeletonFile));
        std::ofstream{unreadable.skeletonFile} << "not a document";
    }
    // A template kept outside any set of templates has no product to place.
    const QORPartModeller loose;
    loose.AddPad(loose.AddRectangle(loose.OriginPlane(), loose.AddPoint({0, 0, 0}), 10, 10), 5);
    QORISpecObject_var looseTemplate = QORIUdfFactory_var(loose.Container())->CreateDocumentTemplate(false);
    const UnitTemplate unit;

    struct Case {
        std::string name;
        std::function<QORISpecObject_var()> open;
        std::function<QORPathElement(const BracketAssembly&)> pick;
        testing::Matcher<std::string> message;
        /// Whether the assembly itself will do once this is refused.
        bool assemblyWillDo = true;
    };
    const auto assemblyItself = [](const BracketAssembly& at) { return QORPathOf(at.assembly); };
    const std::vector<Case> cases{
        {"a part", openBracket,
         [](const BracketAssembly& at) {
             return Services::BuildPathFromProductToProduct(at.assembly, at.frameComponent);
         },
         "The selected component is a part. Select an assembly."},
        {"a feature of a part", openBracket,
         [](const BracketAssembly& at) {
             return at.PathTo(at.Publish("Anchor1", {1, 2, 3}));
         },
         "A document template is placed in an assembly. Select a product."},
        {"a part's own product", openBracket,
         [](const BracketAssembly& at) { return QORPathOf(at.frameComponent->GetReferenceProduct()); },
         "A document template is placed in an assembly. Select a product."},
        {"a document of the template that cannot be loaded", [&] { return unreadable.Open(); }, assemblyItself,
         testing::AllOf(HasSubstr("Skeleton.QORPart"), HasSubstr("of the template cannot be loaded.")), false},
        {"a template without a product", [&] { return looseTemplate; }, assemblyItself,
         "A template that belongs to a component of an assembly cannot be placed.", false},
        {"an assembly with inputs, into an assembly kept element by element", [&] { return unit.Open(); },
         [](const BracketAssembly& at) {
             QORIPDMPersistency_var(at.document)->SetPersistency(QORPersistency::Structure);
             return QORPathOf(at.assembly);
         },
         "No product of the destination can be the design context of the new parts.", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const BracketAssembly assembly;
        const auto feature = each.open();
        const auto before = assembly.assembly->GetChildren();
        DocumentSteps steps{feature};
        EXPECT_EQ(steps.Pick(each.pick(assembly)), QORResult::Fail);
        EXPECT_THAT(steps.Message(), each.message);
        EXPECT_EQ(steps.error.GetSeverity(), QORUdfSeverity::Fatal);
        EXPECT_EQ(assembly.assembly->GetChildren(), before);
        if (!each.assemblyWillDo) continue;

        // The way stays open for a destination that will do.
        EXPECT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
        EXPECT_EQ(assembly.Placed().Size(), 1);
        steps.instantiate->Reset();
    }
}

/// A document that is not to be made anew, but points at one that is, cannot stay shared: the user is warned, and
/// the placement goes on with it made anew too.
TEST(DocumentDestination, WarnsOfASharedDocumentThatMustBeMadeAnewToo) {
    const UnitTemplate unit{/*sharesCover=*/true};
    const auto coverBytes = BytesOf(unit.coverFile);
    const BracketAssembly assembly;
    assembly.Publish("Anchor", {100, 50, 0});
    DocumentSteps steps{unit.Open()};

    ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
    EXPECT_EQ(steps.Message(),
              "These documents cannot be shared with the template, and are made anew too: " + unit.coverFile.string());
    EXPECT_EQ(steps.error.GetSeverity(), QORUdfSeverity::None);
    ASSERT_EQ(steps.instantiate->UseIdenticalName(steps.path.GetLeaf()), QORResult::Ok);
    ASSERT_EQ(steps.Finish(), QORResult::Ok);

    const auto placed = assembly.Placed();
    ASSERT_EQ(placed.Size(), 1);
    const auto components = placed[1]->GetReferenceProduct()->GetChildren();
    ASSERT_EQ(components.Size(), 2);
    // The loaded cover has become the new one: its file opens as a separate document, as it was.
    const QORDocument_var cover = QORDocumentOf(components[2]->GetReferenceProduct());
    EXPECT_NE(cover->GetStorageName(), unit.coverFile);
    EXPECT_NE(QORDocumentServices::Open(unit.coverFile), cover);
    EXPECT_EQ(BytesOf(unit.coverFile), coverBytes);
}

TEST(DocumentDestination, RefusesWhileADocumentOfTheTemplateIsEdited) {
    const BracketTemplate bracket;
    const BracketAssembly assembly;
    const auto feature = bracket.Open();
    DocumentSteps steps{feature};
    {
        const QORFrmEditor editor{QORDocumentOf(feature)};
        EXPECT_EQ(steps.Pick(assembly.assembly), QORResult::Fail);
        EXPECT_THAT(steps.Message(), HasSubstr("is being edited, and belongs to the template or points at it"));
        EXPECT_THAT(steps.Message(), HasSubstr("Bracket"));
        EXPECT_TRUE(assembly.Placed().IsEmpty());
    }
    EXPECT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
    EXPECT_EQ(assembly.Placed().Size(), 1);
}

TEST(DocumentDestination, RefusesATemplateThatWasNeverSaved) {
    const QORPartModeller part;
    part.AddPad(part.AddRectangle(part.OriginPlane(), part.AddPoint({0, 0, 0}), 10, 10), 5);
    const auto feature = QORIUdfFactory_var(part.Container())->CreateDocumentTemplate(true);
    const BracketAssembly assembly;
    DocumentSteps steps{feature};

    EXPECT_EQ(steps.Pick(assembly.assembly), QORResult::Fail);
    EXPECT_EQ(steps.Message(), "The template, or a document that points at it, has never been saved. Save it first.");
    EXPECT_TRUE(assembly.Placed().IsEmpty());
    EXPECT_EQ(steps.Pick(QORPathElement{}), QORResult::Fail);
}

TEST(DocumentDestination, EndsOnlyAfterADestinationWasTaken) {
    const BracketTemplate bracket;
    const BracketAssembly assembly;
    DocumentSteps steps{bracket.Open()};
    EXPECT_EQ(steps.instantiate->EndInstantiate(), QORResult::Fail);
    EXPECT_EQ(steps.Pick(Services::BuildPathFromProductToProduct(assembly.assembly, assembly.frameComponent)),
              QORResult::Fail);
    EXPECT_EQ(steps.instantiate->EndInstantiate(), QORResult::Fail);
    EXPECT_TRUE(assembly.Placed().IsEmpty());
}

}  // namespace
