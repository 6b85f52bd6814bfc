#include "WZMUtilities/QORDocTemplate.h"
#include "document/QORDocumentServices.h"
#include "document/QORIPDMPersistency.h"
#include "feature/QORIAlias.h"
#include "product/QORIDrawing.h"
#include "runtime/QORLevelFlags.h"
#include "support/DocumentTemplates.h"
#include "templates/QORIUdfFeature.h"
#include "view/QORINavigateObject.h"
#include "view/QORModelEvents.h"

namespace {

using testing::ElementsAre;

TEST(DocumentTemplate, KeepsItsSwitchesEachUnderItsOwnKey) {
    const BracketTemplate bracket;
    const QORIDocumentTemplate_var documentTemplate = bracket.Open();
    const QORIIcon_var icon = documentTemplate;
    QORUnicodeString name;
    icon->GetIconName(name);
    EXPECT_EQ(name, "I_DocumentTemplate");
    icon->SetIconName("I_Bracket");
    icon->GetIconName(name);
    EXPECT_EQ(name, "I_Bracket");

    documentTemplate->SetBlackBoxModeInstantiation(true);
    bool defaultMode = true;
    bool blackBox = false;
    bool externalView = true;
    documentTemplate->GetDefaultModeInstantiation(defaultMode);
    documentTemplate->GetBlackBoxModeInstantiation(blackBox);
    documentTemplate->GetExternalViewModeInstantiation(externalView);
    EXPECT_FALSE(defaultMode);
    EXPECT_TRUE(blackBox);
    EXPECT_FALSE(externalView);

    int accept = 0;
    EXPECT_EQ(documentTemplate->SetAcceptInstantiationWithNotAllInputs(7), QORResult::Ok);
    documentTemplate->GetAcceptInstantiationWithNotAllInputs(accept);
    EXPECT_EQ(accept, 7);
    {
        const QORLevelFlagOverride off{QORCkeVersion12, false};
        documentTemplate->GetAcceptInstantiationWithNotAllInputs(accept);
        EXPECT_EQ(accept, 0);
    }

    // A reference product is never its instance.
    QORBaseUnknown_var root;
    documentTemplate->GetRootOfTemplate(root);
    EXPECT_EQ(documentTemplate->SetProductInstance(PrdGiveDocRootProduct(QORDocumentOf(root))), QORResult::Ok);
    EXPECT_FALSE(QORSpecAttribute(QORISpecObject_var(documentTemplate), "dteProductInstance").GetSpecObject());

    std::optional<QORPixelImage> preview;
    EXPECT_EQ(QORIUdfFeature_var(documentTemplate)->SetPreview(std::nullopt), QORResult::Ok);
    EXPECT_EQ(QORIUdfFeature_var(documentTemplate)->GetPreview(preview), QORResult::Ok);
    EXPECT_FALSE(preview);

    const QORITarnisG7Driver1_var driver = documentTemplate;
    EXPECT_TRUE(driver->Dirty());
    EXPECT_FALSE(driver->CanBeImported());
}

TEST(DocumentTemplate, PublishesItsSuffixOnceAndRemovesTheFirstOfTwoEqualParameters) {
    const BracketTemplate bracket;
    const QORIDocumentTemplate_var documentTemplate = bracket.Open();
    const QORIUdfFeature_var definition = documentTemplate;
    QORBaseUnknown_var root;
    documentTemplate->GetRootOfTemplate(root);
    const QORPartModeller part{QORDocumentOf(root)};
    const auto width = part.AddParameter("Width", 40.0);
    const auto depth = part.AddParameter("Depth", 20.0);
    definition->AddParameter(width);
    definition->AddParameter(depth);
    definition->AddParameter(width);
    EXPECT_EQ(definition->RemoveParameter(width), QORResult::Ok);
    definition->SetParameterRole(width, "Wide");

    QOROptionalObjects parameters;
    definition->GetParameters(parameters);
    ASSERT_TRUE(parameters);
    // The factory makes templates that rename all part numbers, so the suffix is published behind the others.
    EXPECT_EQ(Given(parameters).Size(), 3);
    EXPECT_EQ(Given(parameters)[1], QORBaseUnknown_var{depth});
    EXPECT_EQ(Given(parameters)[2], QORBaseUnknown_var{width});
    QOROptionalTexts roles;
    documentTemplate->GetParametersRole(roles);
    const QORUnicodeString suffixRole = QORIAlias_var(documentTemplate)->GetAlias() + "\\Suffix";
    EXPECT_THAT(Given(roles), ElementsAre("", "Wide", suffixRole));

    QOROptionalObjects again;
    definition->GetParameters(again);
    EXPECT_EQ(Given(again).Size(), 3);
}

TEST(DocumentTemplate, CountsItsAutomaticInputsFirstAndListsPartNumbersOnlyWhenItLeavesThemAlone) {
    const BracketTemplate bracket;
    const QORISpecObject_var feature = bracket.Open();
    const QORIDocumentTemplate_var documentTemplate = feature;
    const QORIUdfFeature_var definition = feature;
    QORBaseUnknown_var root;
    documentTemplate->GetRootOfTemplate(root);
    const QORPartModeller part{QORDocumentOf(root)};
    const auto first = part.AddPoint({1, 0, 0});
    const auto second = part.AddPoint({2, 0, 0});
    ASSERT_EQ(documentTemplate->SetInputs(QORListValQORBaseUnknown_var{first, second},
                                          QORListValQORUnicodeString{"First", ""}),
              QORResult::Ok);

    int count = 0;
    EXPECT_EQ(definition->GetInputsNumber(count), QORResult::Ok);
    EXPECT_EQ(count, 3);
    std::optional<QORListValQORISpecObject_var> all;
    QOROptionalTexts allRoles;
    EXPECT_EQ(QORIUdfInstantiate_var(feature)->GetListInputs(all, allRoles), QORResult::Ok);
    EXPECT_EQ(all->Size(), 3);
    EXPECT_EQ((*allRoles)[1], "Anchor");
    EXPECT_EQ((*all)[2], first);
    // An input without a role goes by its name where the user chooses it, and has none in the definition.
    EXPECT_FALSE((*allRoles)[3].IsEmpty());
    QORUnicodeString role = "unchanged";
    EXPECT_EQ(definition->GetInputRole(2, role), QORResult::Ok);
    EXPECT_TRUE(role.IsEmpty());
    EXPECT_EQ(definition->GetInputRole(3, role), QORResult::Fail);
    EXPECT_EQ(definition->SetInputRole(3, "Third"), QORResult::Fail);
    EXPECT_EQ(definition->SetInputRole(2, "Second"), QORResult::Ok);
    definition->GetInputRole(2, role);
    EXPECT_EQ(role, "Second");
    QORBaseUnknown_var input;
    EXPECT_EQ(definition->GetInput(1, input), QORResult::Ok);
    EXPECT_EQ(input, first);

    const auto width = part.AddParameter("Width", 40.0);
    QOROptionalObjects internal;
    EXPECT_EQ(definition->GetInternalParameters(internal), QORResult::Ok);
    EXPECT_TRUE(internal->Contains(width));
    EXPECT_EQ(definition->GetInternalParameters(internal), QORResult::Fail);

    QOROptionalObjects partNumbers;
    documentTemplate->GetPartNumbers(partNumbers);
    ASSERT_EQ(partNumbers->Size(), 1);
    const QORBaseUnknown_var partNumber = partNumbers.value()[1];
    for (const bool renames : {true, false}) {
        SCOPED_TRACE(renames);
        documentTemplate->SetAutoRenamePartNumbers(renames);
        QOROptionalObjects parameters;
        QOROptionalTexts roles;
        EXPECT_EQ(QORIUdfInstantiate_var(feature)->GetParameters(parameters, roles), QORResult::Ok);
        EXPECT_EQ(parameters->Contains(partNumber), !renames);
        EXPECT_EQ(parameters->Size(), roles->Size());
    }
}

TEST(DocumentTemplate, HandsItsProductInstanceAndTheContainerOfItsRootToOtherLibraries) {
    const UnitTemplate unit;
    const QORISpecObject_var feature = unit.Open();
    const QORIDocumentTemplate_var held = feature;
    QORDocTemplate* const documentTemplate = &ExportedClassOf(held);
    QORBaseUnknown_var root;
    documentTemplate->GetRootOfTemplate(root);
    EXPECT_EQ(documentTemplate->GetContainerOfRoot(), QORISpecObject_var(root)->GetFeatContainer());
    EXPECT_EQ(documentTemplate->GetProductInstance(), QORIProduct_var(root));

    const BracketAssembly assembly;
    const QORIProduct_var instance = QORIAProducts_var(assembly.assembly)->AddComponent(QORIProduct_var(root));
    EXPECT_EQ(documentTemplate->SetProductInstance(instance), QORResult::Ok);
    EXPECT_EQ(documentTemplate->GetProductInstance(), instance);

    // Its lists keep naming the old inputs, so any element may replace one, and nothing changes.
    for (const QORBaseUnknown_var& element : {QORBaseUnknown_var{}, QORBaseUnknown_var{instance}}) {
        QORUnicodeString message = "unset";
        bool valid = false;
        EXPECT_EQ(documentTemplate->IsElementValidForReplace("", element, message, valid, {}), QORResult::Ok);
        EXPECT_TRUE(valid);
        EXPECT_EQ(message, "");
    }
}

TEST(DocumentTemplate, TellsTheTreeOfItsRemovalUnlessTheCallerSaysItNeedNot) {
    const BracketTemplate bracket;
    for (const auto& [notice, told] : {std::pair{QORRemovalNotice::Tell, 1}, {QORRemovalNotice::Untold, 0}}) {
        SCOPED_TRACE(told);
        const QORISpecObject_var feature = bracket.Open();
        int redrawn = 0;
        const auto subscription = QOREvents::Subscribe(feature, kRedraw, [&](const QORBaseUnknown_var&) { ++redrawn; });
        const QORDocument_var document = QORDocumentOf(feature);
        LifeCycleObject_var(feature)->remove(notice);
        EXPECT_EQ(redrawn, told);
        EXPECT_FALSE(feature);
        // The next one is loaded afresh.
        QORDocumentServices::Close(document);
    }
}

TEST(DocumentTemplate, IsolatesTheLinksOfObjectsOrAllThoseOfTheirDocuments) {
    const BracketTemplate bracket;
    const QORIDocumentTemplate_var held = bracket.Open();
    QORDocTemplate& documentTemplate = ExportedClassOf(held);
    const QORPartModeller source;
    const QORPartModeller part;
    const auto point = source.AddPoint({1, 2, 3});
    const QORIBreak_var first = part.AddImport(QORPathOf(point));
    const QORIBreak_var second = part.AddImport(QORPathOf(point));
    ASSERT_TRUE(first && second);

    documentTemplate.Isolate({first}, 1);
    EXPECT_EQ(first->GetBreakStatus(), QORIBreak::Status::Broken);
    EXPECT_EQ(second->GetBreakStatus(), QORIBreak::Status::Linked);
    documentTemplate.Isolate({first}, 0);
    EXPECT_EQ(second->GetBreakStatus(), QORIBreak::Status::Broken);
}

/// A data manager's log of the part documents, as an application would bring it.
class DataManagerLog final : public QORExtension<QORIPDMLog1> {
public:
    void Log(const QORBaseUnknown_var& saved) override { logged().Append(saved); }
    static QORListValQORBaseUnknown_var& logged() {
        static QORListValQORBaseUnknown_var objects;
        return objects;
    }
};

const auto dataManagerLog = QORRegister<DataManagerLog>("DataManagerLog").On(kPartDocument).As<QORIPDMLog1>();

bool IsOpen(std::string_view type) {
    return std::ranges::any_of(QORDocumentServices::ListDocuments(),
                               [&](const QORDocument_var& document) { return document.IsAKindOf(type); });
}

TEST(DocumentTemplate, TellsADataManagerWhatToSaveFirstWithoutOpeningItAndIsLogged) {
    const BracketTemplate bracket;
    {
        const QORIDocumentTemplate_var definition = bracket.Open();
        const QORDocument_var drawing = QORDocumentServices::New(kDrawingDocument);
        QORDocumentServices::SaveAs(drawing, bracket.folder / "Bracket.QORDrawing");
        definition->SetExternalDocuments({QORDocId{*drawing}});
        QORListValQORBaseUnknown_var prerequisites;
        EXPECT_EQ(QORITarnisG7Driver1_var(definition)->ListPrerequisites(prerequisites), QORResult::Ok);
        EXPECT_EQ(prerequisites,
                  (QORListValQORBaseUnknown_var{QORDocumentOf(definition), QORBaseUnknown_var{drawing}}));
        QORDocumentServices::Save(QORDocumentOf(definition));
        QORDocumentServices::CloseAll();
    }

    // A closed external document is not needed for a save, and stays closed.
    const QORISpecObject_var feature = bracket.Open();
    const QORITarnisG7Driver1_var driver = feature;
    QORListValQORBaseUnknown_var prerequisites;
    EXPECT_EQ(driver->ListPrerequisites(prerequisites), QORResult::Ok);
    EXPECT_EQ(prerequisites, QORListValQORBaseUnknown_var{QORDocumentOf(feature)});
    EXPECT_FALSE(IsOpen(kDrawingDocument));

    DataManagerLog::logged().RemoveAll();
    driver->SaveSucceeded();
    EXPECT_EQ(DataManagerLog::logged(), QORListValQORBaseUnknown_var{feature});
    DataManagerLog::logged().RemoveAll();
}

}  // namespace
