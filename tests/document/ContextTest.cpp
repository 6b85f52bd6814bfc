#include "WZMUtilities/QORDocTemplateServices.h"
#include "document/QORIExternalLink.h"
#include "mechanical/QORPartModeller.h"
#include "product/QORIPrdObjectPublisher.h"
#include "support/Checks.h"
#include "support/DocumentTemplates.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORTemplatePlacement.h"

namespace {

using Services = QORDocTemplateServices;

/// A part "Bracket", designed in an assembly beside a part "Skeleton": it imports the skeleton's point "Anchor"
/// through that assembly, and is saved as a document template whose one input is that import.
struct BracketInContext {
    explicit BracketInContext(const TemporaryFolder& folder) {
        const QORIAProducts_var design = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
        const QORPartModeller skeleton;
        const QORPartModeller bracket;
        const auto skeletonInstance = design->AddComponent(PrdGiveDocRootProduct(skeleton.Document()));
        design->AddComponent(PrdGiveDocRootProduct(bracket.Document()));
        const auto anchor = skeleton.AddPoint({0, 0, 0});
        QORIPrdObjectPublisher_var(PrdGiveDocRootProduct(skeleton.Document()))->Publish("Anchor", anchor);
        PrdGiveDocRootProduct(bracket.Document())->SetPartNumber("Bracket");
        const auto pick = Services::BuildPathFromProductToObject(QORIProduct_var(design), anchor);
        EXPECT_EQ(pick.FromRoot()[2], QORBaseUnknown_var(skeletonInstance));
        bracket.AddPad(bracket.AddRectangle(bracket.OriginPlane(), bracket.AddImport(pick), 40, 20), 10);

        const QORIDocumentTemplate_var definition =
            QORIUdfFactory_var(bracket.Container())->CreateDocumentTemplate(true);
        int inputs = 0;
        definition->FindAutomaticInputs(inputs);
        EXPECT_EQ(inputs, 1);
        QORDocumentServices::SaveAs(skeleton.Document(), folder / "Skeleton.QORPart");
        QORDocumentServices::SaveAs(bracket.Document(), folder / "Bracket.QORPart");
        QORDocumentServices::SaveAs(QORDocumentOf(design), folder / "Design.QORProduct");
        file = folder / "Bracket.QORPart";
    }

    QORISpecObject_var Open() const {
        const QORIUdfFactory_var factory = QORDocumentServices::Open(file)->GetMainContainer();
        return Given(factory->ListDocumentTemplates())[1];
    }

    std::filesystem::path file;
};

/// An assembly with a part "Frame", on whose point the bracket is placed.
struct Destination {
    explicit Destination(const BracketInContext& bracket) {
        QORIAProducts_var(assembly)->AddComponent(PrdGiveDocRootProduct(frame.Document()));
        point = frame.AddPoint({100, 50, 0});
        QORTemplatePlacement{bracket.Open(), assembly}
            .SetInput("Anchor", QORDocTemplateServices::BuildPathFromProductToObject(assembly, point))
            .Finish();
    }

    QORIProduct_var NewBracket() const { return assembly->GetChildren().Last(); }
    QORResult GetContext(QORIPrdContext::Context& context) const {
        return QORDocTemplateServices::GetContext(NewBracket(), context, QORLinkAccess::LoadedOnly);
    }

    QORIProduct_var assembly = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    QORPartModeller frame;
    QORISpecObject_var point;
};

/// Restores the user's choices at the end of the scope.
struct Settings {
    ~Settings() { QORMmuPartInfrastructureSettings::Current() = saved; }
    QORMmuPartInfrastructureSettings& operator*() const { return QORMmuPartInfrastructureSettings::Current(); }
    QORMmuPartInfrastructureSettings saved = QORMmuPartInfrastructureSettings::Current();
};

QORISpecObject_var ImportOf(const QORIProduct_var& product) {
    const QORIPrtPart_var part = Services::GetProductPart(product);
    for (const auto& feature : QORISpecObject_var(part)->ListTree()) {
        if (feature.Answers<QORIBreak>()) return feature;
    }
    return nullptr;
}

TEST(DesignContext, APartThatHoldsAnInputGetsTheDestinationAsContext) {
    const TemporaryFolder folder;
    const BracketInContext bracket{folder};
    const Settings settings;
    for (const bool usesRootContext : {true, false}) {
        SCOPED_TRACE(usesRootContext);
        (*settings).usesRootContext = usesRootContext;
        const Destination destination{bracket};

        QORIPrdContext::Context context;
        ASSERT_EQ(destination.GetContext(context), QORResult::Ok);
        EXPECT_EQ(context.root, destination.assembly);
        EXPECT_EQ(context.instance, destination.NewBracket());
        EXPECT_EQ(QORIBreak_var(ImportOf(destination.NewBracket()))->GetBreakStatus(), QORIBreak::Status::Linked);
        EXPECT_TRUE(IsConsistent(QORDocumentOf(destination.assembly)));
    }
}

/// Without a context the new part keeps nothing contextual: its input is cut, or taken as a reference link.
TEST(DesignContext, WithTheContextSettingOffThePartGetsNoContext) {
    const TemporaryFolder folder;
    const BracketInContext bracket{folder};
    const Settings settings;
    const struct {
        bool keepsLinks, prefersReferenceLinks;
        QORIBreak::Status status;
    } cases[] = {{false, false, QORIBreak::Status::Broken}, {true, true, QORIBreak::Status::Linked}};
    for (const auto& [keepsLinks, prefersReferenceLinks, status] : cases) {
        SCOPED_TRACE(keepsLinks);
        (*settings).keepsLinks = keepsLinks;
        (*settings).prefersReferenceLinks = prefersReferenceLinks;
        const Destination destination{bracket};

        QORIPrdContext::Context context;
        EXPECT_EQ(destination.GetContext(context), QORResult::Fail);
        const auto import = ImportOf(destination.NewBracket());
        EXPECT_EQ(QORIBreak_var(import)->GetBreakStatus(), status);
        QORUnicodeString linkName;
        if (const QORIExternalLink_var link = import) link->GetLinkName(linkName);
        EXPECT_NE(linkName, QORLinkNames::kContextualImport);
    }
}

TEST(DesignContext, TheExportedTemplateTellsTheInputsOfAPartAndWhetherItIsDesignedInContext) {
    const TemporaryFolder folder;
    const BracketInContext bracket{folder};
    const QORISpecObject_var feature = bracket.Open();
    const QORIDocumentTemplate_var held = feature;
    QORDocTemplate& documentTemplate = ExportedClassOf(held);
    const QORDocument_var part = QORDocumentOf(feature);
    const QORDocument_var skeleton = QORDocumentServices::Open(folder / "Skeleton.QORPart");

    // The bracket imports the skeleton's point through the design assembly, which is none of the template's documents.
    bool outside = false;
    bool loaded = false;
    EXPECT_TRUE(documentTemplate.IsAContextualPart(part, outside, loaded));
    EXPECT_TRUE(outside);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(documentTemplate.IsAContextualPart(feature, outside, loaded));
    for (const QORDocument_var& other :
         {skeleton, QORDocumentOf(PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument))),
          QORDocument_var{}}) {
        outside = true;
        EXPECT_FALSE(documentTemplate.IsAContextualPart(other, outside, loaded));
        EXPECT_FALSE(outside);
    }

    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    ASSERT_EQ(QORIUdfInstantiate_var(feature)->GetOldInputs(inputs, roles), QORResult::Ok);
    ASSERT_EQ(inputs->Size(), 1);
    const QORListValQORBaseUnknown_var all{(*inputs)[1], skeleton->GetRoots()[1]};
    int references = -1;
    int count = -1;
    QORListValQORBaseUnknown_var inPart;
    EXPECT_TRUE(documentTemplate.PartContainsInput(feature, all, references, count, inPart));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(references, 0) << "an import needs a context";
    EXPECT_EQ(inPart, QORListValQORBaseUnknown_var{(*inputs)[1]});
    inPart = {};
    EXPECT_FALSE(
        documentTemplate.PartContainsInput(skeleton->GetRoots()[1], {(*inputs)[1]}, references, count, inPart));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(inPart.IsEmpty());
}

}  // namespace
