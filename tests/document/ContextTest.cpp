#include "WZMUtilities/QORDocTemplateServices.h"
#include "document/QORIExternalLink.h"
#include "mechanical/QORPartModeller.h"
#include "product/QORIPrdObjectPublisher.h"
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

TEST(DesignContext, TheTemplateTellsWhichPartIsDesignedOutsideItAndHoldsItsInputs) {
    const TemporaryFolder folder;
    const BracketInContext bracket{folder};
    const QORISpecObject_var feature = bracket.Open();
    const QORIDocumentTemplate_var held = feature;
    QORDocTemplate& documentTemplate = ExportedClassOf(held);
    const QORDocument_var document = QORDocumentOf(feature);
    QORIPrdContext::Context context;
    ASSERT_EQ(Services::GetContext(PrdGiveDocRootProduct(document), context, QORLinkAccess::Load), QORResult::Ok);

    // The document, or any object in it.
    for (const QORBaseUnknown_var& asked : {QORBaseUnknown_var{document}, QORBaseUnknown_var{feature}}) {
        bool outside = false;
        bool contextIsLoaded = false;
        EXPECT_TRUE(documentTemplate.IsAContextualPart(asked, outside, contextIsLoaded));
        EXPECT_TRUE(outside);
        EXPECT_TRUE(contextIsLoaded);
    }
    const QORPartModeller alone;
    for (const QORDocument_var& other : {alone.Document(), QORDocumentOf(context.root), QORDocument_var{}}) {
        bool outside = true;
        bool contextIsLoaded = true;
        EXPECT_FALSE(documentTemplate.IsAContextualPart(other, outside, contextIsLoaded));
        EXPECT_FALSE(outside || contextIsLoaded);
    }

    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    ASSERT_EQ(QORIUdfInstantiate_var(feature)->GetOldInputs(inputs, roles), QORResult::Ok);
    const QORIPrtPart_var part = Services::GetProductPart(PrdGiveDocRootProduct(document));
    int references = -1;
    int count = -1;
    QORListValQORBaseUnknown_var own;
    EXPECT_TRUE(documentTemplate.PartContainsInput(part, *inputs, references, count, own));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(references, 0);
    EXPECT_EQ(own, *inputs);
    QORListValQORBaseUnknown_var none;
    EXPECT_FALSE(documentTemplate.PartContainsInput(Services::GetProductPart(PrdGiveDocRootProduct(alone.Document())),
                                                    *inputs, references, count, none));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(none.IsEmpty());
    QORListValQORBaseUnknown_var withMissing = *inputs;
    withMissing.Append(nullptr);
    EXPECT_FALSE(documentTemplate.PartContainsInput(part, withMissing, references, count, none));
}

}  // namespace
