/*
 * Builds small assemblies and parts in memory and checks what the structure services answer about
 * them: chains, paths, parts, children, reroutes, fathers, document links and deletion. Most tests
 * make their own fixture with one nested sub-assembly, so that depth, repeated instances and a
 * part directly below the top all occur in one tree. Results are compared as whole lists, which
 * makes order and duplicates part of what is checked. Several answers tell an empty list from no
 * list at all, and the tests keep the two apart.
 */
#include "WZMUtilities/QORDocTemplateServices.h"
#include "WZMUtilities/QORIsUnderFather.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORPartModeller.h"
#include "support/Checks.h"
#include "templates/QORIUdfFactory.h"
#include "view/QORFrmEditor.h"
#include "view/QORRecord.h"

namespace {

using Services = QORDocTemplateServices;

/// An assembly "Top" that holds a sub-assembly "Group" with two instances of the part "Base", and a part "Side".
struct Structure {
    // The members below are already built when this body runs, so it only gives the part numbers
    // and hangs the documents together. The tree becomes top with group and sideInstance under it,
    // and group with first and second under it.
    Structure() {
        PrdGiveDocRootProduct(base.Document())->SetPartNumber("Base");
        PrdGiveDocRootProduct(side.Document())->SetPartNumber("Side");
        const QORIAProducts_var components = top;
        // What comes back is the instance in the top assembly. The product inside the new document
        // is reached through GetReferenceProduct, as the tests do where they need that one.
        group = components->AddNewComponent("Product", "Group");
        // Both instances are made from one document. A search for the part alone therefore has two
        // possible ends, and the tests rely on first being the one that is found.
        first = QORIAProducts_var(group)->AddComponent(PrdGiveDocRootProduct(base.Document()));
        second = QORIAProducts_var(group)->AddComponent(PrdGiveDocRootProduct(base.Document()));
        sideInstance = components->AddComponent(PrdGiveDocRootProduct(side.Document()));
        point = base.AddPoint({1, 2, 3});
    }

    QORIPrtPart_var BasePart() const { return base.Part(); }

    // Members are initialised in the order of their declaration, so the top product and both
    // modellers exist before the constructor body uses them. The handles after them start out null
    // and are filled there.
    QORIProduct_var top = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    QORPartModeller base, side;
    QORIProduct_var group, first, second, sideInstance;
    QORISpecObject_var point;
};

TEST(StructureServices, AChainLeadsFromAProductDownToAProductOrAPart) {
    const Structure structure;
    Services::Chain chain;
    // Start and goal are the same product here, which gives a chain of that one product and not an
    // empty one.
    EXPECT_TRUE(Services::FindProductListToProduct(structure.top, chain, structure.top));
    EXPECT_EQ(chain, Services::Chain{structure.top});

    // A chain that is searched in vain is left as it was.
    const QORPartModeller elsewhere;
    EXPECT_FALSE(Services::FindProductListToProduct(structure.top, chain, PrdGiveDocRootProduct(elsewhere.Document())));
    EXPECT_FALSE(Services::FindProductListToPart(structure.top, chain, elsewhere.Part()));
    EXPECT_EQ(chain, Services::Chain{structure.top});
    // The same two searches from an empty chain show that a failure does not leave the start
    // behind either.
    chain = {};
    EXPECT_FALSE(Services::FindProductListToProduct(structure.top, chain, PrdGiveDocRootProduct(elsewhere.Document())));
    EXPECT_EQ(chain, Services::Chain{});
    EXPECT_FALSE(Services::FindProductListToPart(structure.top, chain, elsewhere.Part()));
    EXPECT_EQ(chain, Services::Chain{});

    // The chain is still empty at this point. It receives each step from the start down to the
    // instance of the part, both ends of that walk included, but not the part itself.
    EXPECT_TRUE(Services::FindProductListToPart(structure.top, chain, structure.BasePart()));
    EXPECT_EQ(chain, (Services::Chain{structure.top, structure.group, structure.first}));
    chain = {};
    // The last argument picks the instance: with second given, the chain ends there although first
    // comes earlier in the group.
    EXPECT_TRUE(Services::FindProductListToPart(structure.top, chain, structure.BasePart(), structure.second));
    EXPECT_EQ(chain, (Services::Chain{structure.top, structure.group, structure.second}));

    // What stands for a product in another document is its instance.
    chain = {};
    EXPECT_TRUE(Services::FindProductListToProduct(structure.top, chain, structure.group->GetReferenceProduct()));
    EXPECT_EQ(chain, (Services::Chain{structure.top, structure.group}));
    // A missing start or a missing goal is answered with false.
    EXPECT_FALSE(Services::FindProductListToProduct(nullptr, chain, structure.top));
    EXPECT_FALSE(Services::FindProductListToPart(structure.top, chain, nullptr));
}

TEST(StructureServices, APathToAnObjectInAPartBeginsWithTheStartAndOneInAnAssemblyWithout) {
    const Structure structure;
    const auto toPoint = Services::BuildPathFromProductToObject(structure.top, structure.point, structure.second);
    ASSERT_FALSE(toPoint.IsEmpty());
    // Positions count from 1: top is at 1, the group at 2, the chosen instance at 3, and the point
    // ends the path as its leaf.
    EXPECT_EQ(toPoint.FromRoot()[1], QORBaseUnknown_var(structure.top));
    EXPECT_EQ(toPoint.FromRoot()[3], QORBaseUnknown_var(structure.second));
    EXPECT_EQ(toPoint.GetLeaf(), QORBaseUnknown_var(structure.point));

    // The goal now lies in the group's own assembly document. The path starts with the group's
    // instance, and the start product is nowhere in it.
    const QORIProduct_var groupReference = structure.group->GetReferenceProduct();
    const auto toGroup = Services::BuildPathFromProductToObject(structure.top, groupReference);
    ASSERT_FALSE(toGroup.IsEmpty());
    EXPECT_EQ(toGroup.FromRoot()[1], QORBaseUnknown_var(structure.group));
    EXPECT_FALSE(toGroup.Contains(structure.top));

    // The End argument decides where the path stops: at the part itself or at the instance that
    // stands for it. No instance is named, so the product variant ends at first.
    const auto toPart = Services::BuildPathFromProductToPart(structure.top, structure.BasePart(), Services::End::Part);
    EXPECT_EQ(toPart.GetLeaf(), QORBaseUnknown_var(structure.BasePart()));
    EXPECT_EQ(
        Services::BuildPathFromProductToPart(structure.top, structure.BasePart(), Services::End::Product).GetLeaf(),
        QORBaseUnknown_var(structure.first));
    EXPECT_EQ(Services::BuildPathFromProductToProduct(structure.top, structure.sideInstance).FromRoot().Size(), 2);
    EXPECT_TRUE(Services::BuildPathFromProductToObject(structure.top, nullptr).IsEmpty());
}

/// The session offers the same paths to those that do not link to the services.
TEST(StructureServices, TheSessionBuildsTheSamePaths) {
    const Structure structure;
    const QORIPathElementServices_var session = QORDocumentServices::GetSession();
    // The session is asked for another interface by conversion, which yields a null handle if it
    // has none. The assertion stops the test before that handle is used.
    ASSERT_TRUE(session);
    Services::Chain chain;
    EXPECT_TRUE(session->FindProductListToPart(structure.top, chain, structure.BasePart(), structure.second));
    EXPECT_EQ(chain.Last(), QORBaseUnknown_var(structure.second));
    // Here a plain true takes the place of End::Part, and the null at the end means that no
    // particular instance is asked for.
    EXPECT_EQ(session->BuildPathFromProductToPart(structure.top, structure.BasePart(), true, nullptr),
              Services::BuildPathFromProductToPart(structure.top, structure.BasePart(), Services::End::Part));
    EXPECT_EQ(session->BuildPathFromProductToProduct(structure.top, structure.sideInstance),
              Services::BuildPathFromProductToProduct(structure.top, structure.sideInstance));
    EXPECT_EQ(session->BuildPathFromProductToObjectInPart(structure.top, structure.point, nullptr),
              Services::BuildPathFromProductToObjectInPart(structure.top, structure.point));
    chain = {};
    EXPECT_TRUE(session->FindProductListToProduct(structure.top, chain, structure.sideInstance));
}

TEST(StructureServices, PartsAndPartNumbersOfAProductStructure) {
    const Structure structure;
    // Three part instances give two parts: the base part is listed once although the group holds
    // it twice. It comes before the side part, as its branch was added first.
    EXPECT_EQ(Services::GetAllParts(structure.top),
              (QOROptionalObjects{{structure.BasePart(), structure.side.Part()}}));
    EXPECT_EQ(Services::GetAllParts(structure.sideInstance), (QOROptionalObjects{{structure.side.Part()}}));
    // An assembly without parts has an empty list, whereas a null product has no list. Callers
    // have to check for the missing list before they read it.
    const auto empty = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    EXPECT_EQ(Services::GetAllParts(empty), QOROptionalObjects{Services::Chain{}});
    EXPECT_EQ(Services::GetAllParts(nullptr), std::nullopt);

    EXPECT_EQ(Services::GetPart(structure.base.Document()), structure.BasePart());
    // The document of an assembly has no part to give, so the answer is null.
    EXPECT_EQ(Services::GetPart(QORDocumentOf(structure.top)), nullptr);
    EXPECT_EQ(Services::GetMainPartNumber(structure.side.Document()), "Side");
    EXPECT_EQ(Services::GetMainPartNumber(nullptr), "");
    // The instance answers with the number that was set on the product of the base document.
    EXPECT_EQ(Services::GetPartNumber(structure.first)->Value(), QORCkeValue{QORUnicodeString{"Base"}});

    for (const auto& [kind, result] :
         std::initializer_list<std::pair<std::string_view, QORResult>>{{kProductDocument, QORResult::Ok},
                                                                       {kPartDocument, QORResult::Ok},
                                                                       {"QORShape", QORResult::Ok},
                                                                       {"QORAnalysis", QORResult::Ok},
                                                                       {"QORDrawing", QORResult::Fail},
                                                                       {"", QORResult::Fail}}) {
        EXPECT_EQ(Services::IsAModifyableDocument(kind), result) << kind;
    }
}

TEST(StructureServices, ChildrenOfAProductAndThePartsDesignedInTheContextOfAnotherAssembly) {
    const Structure structure;
    // Only the direct children are listed, so the two instances inside the group do not show up
    // under the top.
    EXPECT_EQ(Services::GetChildren(structure.top), (QOROptionalObjects{{structure.group, structure.sideInstance}}));
    EXPECT_EQ(Services::GetChildren(structure.group), (QOROptionalObjects{{structure.first, structure.second}}));
    // An instance of a part gives no list at all, not an empty one, just like a null product.
    EXPECT_EQ(Services::GetChildren(structure.first), std::nullopt);
    EXPECT_EQ(Services::GetChildren(nullptr), std::nullopt);

    // The side part is put into a second assembly as well, so that its context can be set to an
    // assembly other than the one under test.
    const QORIProduct_var other = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    QORIAProducts_var(other)->AddComponent(PrdGiveDocRootProduct(structure.side.Document()));
    ASSERT_EQ(Services::ChangeContext(structure.side.Part(), other), QORResult::Ok);
    // Without an editor on the assembly there is no answer, not even an empty list. The same call
    // inside the block below does give one.
    EXPECT_EQ(Services::FindPartsWithBadContext(structure.top), std::nullopt);
    {
        // The block ends the life of this editor before the next one is made for the other
        // assembly.
        const QORFrmEditor editor{QORDocumentOf(structure.top)};
        EXPECT_EQ(Services::FindPartsWithBadContext(structure.top), (QOROptionalObjects{{structure.side.Part()}}));
    }
    const QORFrmEditor editor{QORDocumentOf(other)};
    // Seen from the assembly that is its context, the side part is in order, so the list is there
    // but empty.
    EXPECT_EQ(Services::FindPartsWithBadContext(other), QOROptionalObjects{Services::Chain{}});
}

TEST(StructureServices, ARerouteIsNeededWhereASelectionLeansOnAFeatureLeftOut) {
    const QORPartModeller part;
    const auto lower = part.AddPad(part.AddRectangle(part.OriginPlane(), part.AddPoint({0, 0, 0}), 40, 20), 10);
    const auto upper = part.AddPad(part.AddRectangle(part.OriginPlane(), part.AddPoint({0, 0, 0}), 10, 10), 30);
    // The upper block keeps a side face of the lower one, as its own result shows it.
    const auto side = QORPickFace(upper, {20, 0, 5})->Featurize(part.Container());
    // The lower block spans x from -20 to 20 and z from 0 to 10, so a pick at x 20 and z 5 hits
    // its side. The upper block reaches only to x 5. Storing that face makes the upper block
    // depend on the lower one.
    QORSpecAttribute{upper, QORMechanicalKeys::strSelections}.SetSpecObject(side);
    const QORIDocumentTemplate_var documentTemplate =
        QORIUdfFactory_var(part.Container())->CreateDocumentTemplate(true);

    struct Case {
        const char* what;
        // An empty optional stands for the whole part, unlike a list that names the features to be
        // taken.
        QOROptionalObjects objects;
        bool needed;
    };
    for (const auto& [what, objects, expected] :
         {Case{"upper alone", Services::Chain{upper}, true}, Case{"both blocks", Services::Chain{upper, lower}, false},
          Case{"the whole part", std::nullopt, false}}) {
        SCOPED_TRACE(what);
        // The flag starts with the wrong value, so the check passes only if the call really writes
        // it.
        bool needed = !expected;
        Services::Chain parents;
        EXPECT_EQ(Services::IsRerouteNeeded(documentTemplate, needed, objects, &parents), QORResult::Ok);
        EXPECT_EQ(needed, expected);
        // The list receives the feature that holds the selection, which is the upper block, and
        // not the lower one that was left out.
        EXPECT_EQ(parents, expected ? Services::Chain{upper} : Services::Chain{});
        needed = !expected;
        // The list of parents is optional: with null in its place, the flag is still answered.
        EXPECT_EQ(Services::IsRerouteNeeded(documentTemplate, needed, objects, nullptr), QORResult::Ok);
        EXPECT_EQ(needed, expected);
    }
    bool needed = true;
    EXPECT_EQ(Services::IsRerouteNeeded(nullptr, needed, std::nullopt, nullptr), QORResult::Fail);
}

TEST(StructureServices, AFeatureIsUnderEachOfItsFathersAndUnderItselfOnlyWhenThatCounts) {
    const Structure structure;
    const QORISpecObject_var& point = structure.point;
    const QORISpecObject_var part = structure.BasePart();
    const QORISpecObject_var other = structure.side.Part();
    struct Case {
        QORISpecObject_var object, father;
        bool allowSame;
        QORResult answer;
    };
    // The relation runs upwards only, so a part is not under its own point. An object counts as
    // its own father only when allowSame is set, and that flag does not help when either side is
    // null.
    for (const auto& [object, father, allowSame, answer] :
         {Case{point, part, false, QORResult::Ok}, Case{point, point->GetFather(), false, QORResult::Ok},
          Case{part, point, false, QORResult::Fail}, Case{point, other, false, QORResult::Fail},
          Case{point, point, true, QORResult::Ok}, Case{point, point, false, QORResult::Fail},
          Case{nullptr, part, true, QORResult::Fail}, Case{point, nullptr, true, QORResult::Fail}})
        EXPECT_EQ(QORIsUnderFather(object, father, allowSame), answer);
}

TEST(DocHierarchy, AnAssemblyListsItsAssembliesFirstAndEachPartBehindTheAssemblyThatHoldsIt) {
    const Structure structure;
    const QORIDocHierarchy_var top = QORDocumentOf(structure.top);
    const QORDocument_var group = QORDocumentOf(structure.group->GetReferenceProduct());
    QOROptionalDocuments children;
    ASSERT_EQ(top->GetChildDocuments(children), QORResult::Ok);
    // The base document appears once for its two instances. It follows the group that holds it,
    // ahead of the side part that hangs directly under the top.
    EXPECT_EQ(children, (QOROptionalDocuments{{group, structure.base.Document(), structure.side.Document()}}));

    // The list passed in must not be set yet. One that already exists is refused, even when it is
    // empty.
    QOROptionalDocuments again{QORListPtrQORDocument{}};
    EXPECT_EQ(top->GetChildDocuments(again), QORResult::Fail);

    // A part has no child documents. That is a success with an empty list, and an assembly without
    // components answers the same.
    QOROptionalDocuments ofPart;
    EXPECT_EQ(QORIDocHierarchy_var(structure.base.Document())->GetChildDocuments(ofPart), QORResult::Ok);
    EXPECT_EQ(ofPart, QOROptionalDocuments{QORListPtrQORDocument{}});
    QOROptionalDocuments ofEmpty;
    const QORIDocHierarchy_var empty = QORDocumentServices::New(kProductDocument);
    EXPECT_EQ(empty->GetChildDocuments(ofEmpty), QORResult::Ok);
    EXPECT_EQ(ofEmpty, QOROptionalDocuments{QORListPtrQORDocument{}});
}

/// A part designed in an assembly points at it, and so finds it among those that it hangs under.
TEST(DocHierarchy, APartFindsTheAssembliesThatItPointsAtAndThatHoldIt) {
    const Structure structure;
    // The import takes a point of the base part by way of the top assembly, so the side part now
    // points at that assembly's document.
    structure.side.AddImport(Services::BuildPathFromProductToObject(structure.top, structure.point));
    QOROptionalDocuments fathers;
    ASSERT_EQ(QORIDocHierarchy_var(structure.side.Document())->GetPointedFathers(fathers), QORResult::Ok);
    EXPECT_EQ(fathers, QOROptionalDocuments{{QORDocumentOf(structure.top)}});

    // The base part is held by the group too but imports nothing, and its list is empty. Being
    // held is not enough to get an assembly listed.
    QOROptionalDocuments none;
    ASSERT_EQ(QORIDocHierarchy_var(structure.base.Document())->GetPointedFathers(none), QORResult::Ok);
    EXPECT_EQ(none, QOROptionalDocuments{QORListPtrQORDocument{}});
}

/// A feature is removed as its type asks, with its father or without one, and the answer tells whether it is gone.
TEST(StructureServices, DeleteObjectTellsWhetherTheFeatureIsGone) {
    const Structure structure;
    const QORIContainer_var container = structure.base.Container();
    QORISpecObject_var point = structure.point;
    QORISpecObject_var loose = QORCreateFeature(container, "Features.feat", "QORFeatureGroup", "Loose");
    ASSERT_TRUE(point->GetFather());
    ASSERT_FALSE(loose->GetFather());
    // The loop goes over pointers to the handles, so that the handle passed to DeleteObject can
    // itself be tested afterwards.
    for (QORISpecObject_var* feature : {&point, &loose}) {
        // The name is read before the deletion, because it is needed for the search below and the
        // feature can no longer be asked for it then.
        const QORUnicodeString name = (*feature)->GetName();
        SCOPED_TRACE(name.Utf8());
        EXPECT_EQ(Services::DeleteObject(*feature), QORResult::Ok);
        EXPECT_FALSE(*feature);
        EXPECT_TRUE(container->FindByName(name).IsEmpty());
    }
    // Null fails, and so does a document, which is not a feature that could be removed.
    EXPECT_EQ(Services::DeleteObject(nullptr), QORResult::Fail);
    EXPECT_EQ(Services::DeleteObject(structure.base.Document()), QORResult::Fail);
}

}  // namespace
