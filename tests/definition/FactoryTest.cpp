/*
 * Checks the factories that part and product documents offer for templates, user features,
 * document templates and external views. What a List call returns depends on the sets that
 * GetOrCreateTemplateSet makes: without the set it gives std::nullopt, and with an empty set an
 * empty list. The tests therefore create objects before and after their set exists and compare the
 * two answers. Other tests cover automatic names, set names that may or may not be changed, and
 * failed creation that must leave nothing behind.
 */
#include "feature/QORIDescendants.h"
#include "feature/QORIExtendable.h"
#include "product/QORIProduct.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfConfiguration.h"
#include "templates/QORUdfTypes.h"
#include "view/QORINavigateObject.h"

namespace {

using testing::ElementsAre;
using Feature = QORISpecObject_var;
using enum QORUdfSetKind;

TEST(PartFactory, MakesASetOnlyWhenAskedAndThenFilesCopyTemplatesInIt) {
    const QORPartModeller part;
    const QORIUdfFactory_var factory = part.Container();
    // Created before there is a set, so it stays outside: it is missing from the lists below even
    // after the set has been made.
    const Feature unfiled = factory->CreateCopyTemplate();
    EXPECT_TRUE(unfiled.IsAKindOf(kUdfTemplate));
    EXPECT_EQ(QORIconNameOf(unfiled), "I_Template");
    EXPECT_EQ(factory->ListCopyTemplates(), std::nullopt);

    const auto set = factory->GetOrCreateTemplateSet(CopyTemplates);
    EXPECT_EQ(QORIDescendants_var(part.Part())->GetPosition(set), 4);
    EXPECT_EQ(factory->ListCopyTemplates(), QORListValQORISpecObject_var{});
    // Each kind has a set of its own, and asking again for the same kind gives the set that is
    // already there.
    EXPECT_NE(factory->GetOrCreateTemplateSet(KnowledgeTemplates), set);
    EXPECT_EQ(factory->GetOrCreateTemplateSet(CopyTemplates), set);

    // The set exists by now, so both templates are filed without further steps, in order of
    // creation. The list is read from the reopened document to show that the filing is saved.
    Named(factory->CreateCopyTemplate(), "Empty");
    ChainTemplate(Chain{part});
    const auto reopened = TemporaryFolder{}.Reopen(part.Document());
    EXPECT_THAT(NamesOf(QORIUdfFactory_var(reopened->GetMainContainer())->ListCopyTemplates().value()),
                ElementsAre("Empty", "Chain"));
    EXPECT_TRUE(IsConsistent(reopened));
}

TEST(PartFactory, NumbersUserFeaturesAfterThoseThatAreFiled) {
    // Runs once for each kind of user feature. The flag decides both the type that the factory
    // creates and the stem of its automatic name.
    for (const auto& [newer, type, stem] :
         {std::tuple{false, kUdfFeature, std::string{"UserFeature."}}, {true, kUserFeatureSpec, "UserFeatureSpec."}}) {
        SCOPED_TRACE(type);
        const QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, newer};
        const QORPartModeller part;
        const QORIUdfFactory_var factory = part.Container();
        factory->CreateUserFeature({});
        factory->CreateUserFeature("Rib");
        // Unlike the copy templates above, new user features have to be put into the set by hand,
        // as the loop below does.
        EXPECT_EQ(factory->ListUserFeatures(), std::nullopt);

        for (const auto& feature : {part.Find(stem + "1"), part.Find("Rib")}) {
            ASSERT_TRUE(feature.IsAKindOf(type));
            QORUdfConfigData data;
            EXPECT_EQ(GetConfigUDF(feature, data), QORResult::Ok);
            EXPECT_FALSE(data.mustBeStored);
            // The first pass creates the set and the second one finds it again.
            factory->GetOrCreateTemplateSet(KnowledgeTemplates)->AddSetElement(feature);
        }
        // Lies in the same set as the user features, but must neither be listed with them nor
        // count in their numbering.
        factory->CreateDocumentTemplate(/*fileInSet=*/true);
        EXPECT_THAT(NamesOf(factory->ListUserFeatures().value()), ElementsAre(stem + "1", "Rib"));
        factory->CreateUserFeature({});
        // Two user features are filed, one of them named "Rib", so the next unnamed one gets
        // number 3.
        EXPECT_TRUE(part.Find(stem + "3"));
    }
}

TEST(PartFactory, ReplacesOnlyTheFormerNameOfTheKnowledgeSet) {
    const QORIUdfFactory_var factory = QORPartModeller{}.Container();
    // The second pass goes on with the same set. "Userfeatures" is replaced by the present name,
    // while "Mine", a name that a user could have chosen, is kept.
    for (const auto& [name, expected] : {std::pair{"Userfeatures", "Knowledge Templates"}, {"Mine", "Mine"}}) {
        const auto set = Named(factory->GetOrCreateTemplateSet(KnowledgeTemplates), name);
        // Listing must not rename the set; the former name goes when the set is next asked for
        // through GetOrCreateTemplateSet, two lines down.
        factory->ListUserFeatures();
        EXPECT_EQ(QORAliasOf(set), name);
        EXPECT_EQ(QORAliasOf(factory->GetOrCreateTemplateSet(KnowledgeTemplates)), expected);
    }
}

TEST(PartFactory, LeavesNothingOfAnInstanceThatCannotBeMade) {
    const QORPartModeller part;
    const QORIUdfFactoryPrivate_var factory = part.Container();
    const auto before = part.Container()->ListMembers();
    // Neither a null reference nor the main body can be instantiated.
    for (const Feature& reference : {Feature{}, part.MainBody()}) {
        QORBaseUnknown_var instance;
        EXPECT_TRUE(Failed(factory->CreateTemplateInstance(reference, instance, /*duplicate=*/true)));
        EXPECT_FALSE(instance);
        // Compares the whole member list, so a feature that was begun and not taken back would
        // show up here.
        EXPECT_EQ(part.Container()->ListMembers(), before);
    }
    QORIUdfFeatureInstance_var comparable;
    EXPECT_EQ(factory->FindComparableInstance(std::nullopt, comparable), QORResult::Fail);
}

TEST(GenericFactory, GivesCopyTemplatesAFreeNumberAndMakesNoUserFeatures) {
    const auto document = QORDocumentServices::New(kProductDocument);
    const QORIUdfFactory_var factory = document->GetMainContainer();
    EXPECT_EQ(QORAliasOf(factory->CreateCopyTemplate()), "Template.1");
    // In a product document the set hangs under the root product.
    EXPECT_EQ(Feature(factory->GetOrCreateTemplateSet(CopyTemplates))->GetFather(), PrdGiveDocRootProduct(document));
    // Both are filed, as the set exists since the line above. The next template then takes 4, the
    // gap between 3 and 5, and not 6. "Template.1" was created before the set and is not listed.
    for (const char* name : {"Template.3", "Template.5"}) Named(factory->CreateCopyTemplate(), name);
    EXPECT_TRUE(factory->CreateCopyTemplate().IsAKindOf(kUdfGenericTemplate));
    EXPECT_THAT(NamesOf(factory->ListCopyTemplates().value()), ElementsAre("Template.3", "Template.5", "Template.4"));

    factory->GetOrCreateTemplateSet(KnowledgeTemplates);
    EXPECT_FALSE(factory->CreateUserFeature("Rib"));
    EXPECT_FALSE(factory->CreateStopUpdate());
    // Still std::nullopt although the knowledge set has just been made, since this factory makes
    // no user features; in a part the same call gives a list once the set exists.
    EXPECT_EQ(factory->ListUserFeatures(), std::nullopt);
    EXPECT_TRUE(IsConsistent(document));
}

TEST(GenericFactory, MakesSetsThatCannotBeRenamed) {
    const QORIUdfFactory_var factory = QORDocumentServices::New(kProductDocument)->GetMainContainer();
    // Tries to rename the set and hands it back, so the checks below read the name that it has
    // kept.
    const auto renamed = [&](QORUdfSetKind kind) { return Named(factory->GetOrCreateTemplateSet(kind), "Mine"); };
    EXPECT_EQ(QORAliasOf(renamed(CopyTemplates)), "Copy Templates");
    EXPECT_EQ(QORAliasOf(renamed(KnowledgeTemplates)), "Knowledge Templates");
    const auto instances = renamed(CopyTemplateInstances);
    EXPECT_EQ(QORAliasOf(instances), instances->GetName());
}

TEST(Factories, FileADocumentTemplateOnlyWhenAsked) {
    for (const auto type : {kPartDocument, kProductDocument}) {
        SCOPED_TRACE(type);
        const QORIUdfFactory_var factory = QORDocumentServices::New(type)->GetMainContainer();
        EXPECT_TRUE(factory->CreateDocumentTemplate(/*fileInSet=*/false).IsAKindOf(kDocTemplate));
        // An unfiled template must not bring the set into being, otherwise this would be an empty
        // list.
        EXPECT_EQ(factory->ListDocumentTemplates(), std::nullopt);
        // Makes the set by itself when it is missing. The check below then gets that same set from
        // the factory and compares it with the father.
        const auto filed = factory->CreateDocumentTemplate(/*fileInSet=*/true);
        EXPECT_EQ(filed->GetFather(), factory->GetOrCreateTemplateSet(KnowledgeTemplates));
    }
}

TEST(Factories, KeepExternalViewsInAContainerOfTheirOwn) {
    for (const auto type : {kPartDocument, kProductDocument}) {
        SCOPED_TRACE(type);
        const auto document = QORDocumentServices::New(type);
        const QORIUdfFactory_var factory = document->GetMainContainer();
        const auto view = factory->CreateExternalView();
        EXPECT_TRUE(view.IsAKindOf(kExternalView));
        EXPECT_EQ(view->GetFeatContainer(), document->FindContainer("QORExtViewCont"));

        // The root of the external views is the second root of the document, apart from the main
        // one.
        EXPECT_EQ(factory->GetExternalViewsRoot(), document->GetRoots()[1]);
        const QORIExtendable_var root = factory->GetExternalViewsRoot();
        // The root has been asked for twice by now, and that must not add a second extension.
        EXPECT_EQ(root->ListExtensions().Size(), 1);
        EXPECT_EQ(root->FindExtension(kExternalViews)->GetFeatContainer(), view->GetFeatContainer());

        factory->GetOrCreateTemplateSet(KnowledgeTemplates);
        // A view exists, but it is not in the knowledge set, so the list is empty. It is a list at
        // all because the set was made on the line above.
        EXPECT_EQ(factory->ListExternalViews(), QORListValQORISpecObject_var{});
        // The set of knowledge templates lies in the part's own container, which a view never leaves.
        const auto documentTemplate = factory->CreateDocumentTemplate(/*fileInSet=*/true);
        EXPECT_EQ(factory->ListDocumentTemplates(), QORListValQORISpecObject_var{documentTemplate});
        EXPECT_EQ(factory->ListExternalViews(), QORListValQORISpecObject_var{});
        // With the flag off the answer is std::nullopt although the set is there.
        const QORLevelFlagOverride off{QORUILevelManager::DTE_EXTERNAL_VIEWS, false};
        EXPECT_EQ(factory->ListExternalViews(), std::nullopt);
    }
}

}  // namespace
