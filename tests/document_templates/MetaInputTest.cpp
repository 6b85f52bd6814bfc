/*
 * Exercises meta-inputs, which are named groups letting one pick stand for several inputs of a
 * user feature or document template, and the helpers that present such a group as a single input.
 * The first tests act on a meta-input directly; the later ones go through HelperOver, which wraps
 * either a template about to be placed or an instance already placed. Placing through a helper
 * sets a destination, filters and sets the inputs, instantiates, fetches the instance and ends the
 * instantiation. The fixtures supply the template, and most placements are judged by comparing the
 * resulting geometry with points worked out from the new inputs. Positions of inputs and list
 * elements count from 1.
 */
#include "WZMUtilities/QORDocTemplateKeys.h"
#include "WZMUtilities/QORDocTemplateServices.h"
#include "WZMUtilities/QORMetaInputsHelper.h"
#include "document/QORDocumentServices.h"
#include "instantiation/Instantiation.h"
#include "knowledge/QORIInstance.h"
#include "mechanical/QORInputServices.h"
#include "product/QORIPrdObjectPublisher.h"
#include "support/DocumentTemplates.h"
#include "templates/QORIMetaInputs.h"
#include "templates/QORUdfTypes.h"

namespace {

using enum QORResult;
using testing::ElementsAre;

/// The chain as a user feature whose two inputs are one meta-input, "Ends".
struct ChainWithEnds {
    ChainWithEnds() {
        // AddSubInput appends, so start becomes sub-input 1 and end sub-input 2. The tests below
        // rely on that order when they replace or invert by position.
        QORBaseUnknown_var made;
        EXPECT_EQ(metaInputs->AddMetaInput("Ends", made), Ok);
        ends = made;
        ends->AddSubInput(chain.start);
        ends->AddSubInput(chain.end);
    }

    // Answers the template's own sub-inputs, even while a replacement stands in the attribute, and
    // throws away the roles and inversion flags. It can be const because only the handle is const,
    // not the object behind it: the refresh may still drop sub-inputs that have stopped being
    // inputs.
    QOROptionalObjects SubInputs() const {
        QOROptionalObjects inputs;
        QOROptionalTexts roles;
        std::optional<QORList<int>> inversions;
        ends->RefreshSubInputs(inputs, roles, inversions);
        return inputs;
    }

    Chain chain;
    // Members are initialised in the order of declaration, so chain has to stay above this line
    // and metaInputs, which is the same feature seen through another interface, below it.
    QORIUdfFeature_var reference = ChainFeature(chain);
    QORIMetaInputs_var metaInputs = reference;
    // Empty until the constructor body stores the newly made meta-input here.
    QORIMetaInput_var ends;
};

// Collects the role names as plain strings so that they can be matched in one line. The flag
// decides whether GetMetaInputs also lists groups such as those that were given neither a name nor
// a sub-input.
std::vector<std::string> RolesOf(const QORIMetaInputs_var& metaInputs, bool all) {
    // Both lists must be handed over unset, because GetMetaInputs refuses a list that already has
    // a value.
    QOROptionalObjects found;
    QOROptionalTexts roles;
    EXPECT_EQ(metaInputs->GetMetaInputs(found, roles, all), Ok);
    std::vector<std::string> names;
    // A feature without meta-inputs may leave the roles unset, which counts here as an empty list.
    for (const auto& role : QOROrEmpty(roles)) names.push_back(role.Utf8());
    return names;
}

TEST(MetaInputs, NameGroupsOfInputsAndLeaveTheOthersRemaining) {
    const ChainWithEnds model;
    QORBaseUnknown_var second;
    QORBaseUnknown_var third;
    // An empty name is replaced by one made from the position: the second group becomes
    // "MetaInput2" and the third "MetaInput3".
    model.metaInputs->AddMetaInput("", second);
    model.metaInputs->AddMetaInput("", third);
    EXPECT_THAT(RolesOf(model.metaInputs, /*all=*/false), ElementsAre("Ends"));
    EXPECT_THAT(RolesOf(model.metaInputs, /*all=*/true), ElementsAre("Ends", "MetaInput2", "MetaInput3"));
    // The optional holds an empty list, which still counts as filled. The call therefore fails,
    // and it leaves the roles untouched.
    QOROptionalObjects given = QORListValQORBaseUnknown_var{};
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    EXPECT_EQ(model.metaInputs->GetMetaInputs(given, roles, true), Fail);
    EXPECT_FALSE(roles);

    // Both chain inputs belong to "Ends" at this point, so none remains. Once end is taken out of
    // the group, it comes back under its own role "End".
    EXPECT_EQ(model.metaInputs->GetRemainingInputs(inputs, roles), Ok);
    EXPECT_TRUE(inputs->IsEmpty());
    model.ends->RemoveSubInput(model.chain.end);
    // The first call filled both optionals, so they are emptied before they are handed over again.
    inputs.reset();
    roles.reset();
    EXPECT_EQ(model.metaInputs->GetRemainingInputs(inputs, roles), Ok);
    EXPECT_EQ(inputs, QORListValQORBaseUnknown_var{model.chain.end});
    EXPECT_THAT(*roles, ElementsAre("End"));

    // Deleting the second group does not renumber the others: the third one moves up to second
    // place and is still called "MetaInput3".
    EXPECT_EQ(model.metaInputs->DeleteMetaInput(second), Ok);
    EXPECT_EQ(model.metaInputs->DeleteMetaInput(nullptr), Fail);
    EXPECT_THAT(RolesOf(model.metaInputs, true), ElementsAre("Ends", "MetaInput3"));
    // Starting from -1 shows that the call really writes the default of 0.
    int force = -1;
    EXPECT_EQ(model.metaInputs->GetForceInstanciation(force), Ok);
    EXPECT_EQ(force, 0);
    model.metaInputs->SetForceInstanciation(1);
    model.metaInputs->GetForceInstanciation(force);
    EXPECT_EQ(force, 1);

    // A feature that never had a meta-input answers with an empty list rather than an error, which
    // RolesOf would report.
    const QORIMetaInputs_var plain = ChainFeature();
    EXPECT_THAT(RolesOf(plain, true), ElementsAre());
}

TEST(MetaInputs, DropASubInputThatIsNoLongerAnInputWithItsFlag) {
    const ChainWithEnds model;
    // The point lies in the same part, but the feature does not have it as an input. AddSubInput
    // takes it as number 3, and the refresh below sorts it out.
    const auto stranger = model.chain.part.AddPoint({5, 5, 5});
    model.ends->AddSubInput(stranger);
    // Each call toggles one flag. Position 3 goes to 1, position 2 goes to 1, and position 1 goes
    // to 1 and back to 0, so the flags read 0, 1, 1 before the refresh.
    model.ends->InvertSubInput(3);
    model.ends->InvertSubInput(2);
    model.ends->InvertSubInput(1);
    model.ends->InvertSubInput(1);
    EXPECT_EQ(model.ends->AddSubInput(nullptr), Fail);

    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    std::optional<QORList<int>> inversions;
    // The refresh drops the third sub-input together with its flag. Were the two lists not cut at
    // the same position, the flags left over would no longer belong to the right inputs.
    EXPECT_EQ(model.ends->RefreshSubInputs(inputs, roles, inversions), Ok);
    EXPECT_EQ(inputs, (QORListValQORBaseUnknown_var{model.chain.start, model.chain.end}));
    EXPECT_THAT(*roles, ElementsAre("Start", "End"));
    EXPECT_THAT(*inversions, ElementsAre(0, 1));
    // The count agrees with the refreshed lists, so the dropped point no longer counts as a
    // sub-input.
    int count = 0;
    model.ends->GetSubInputsNumber(count);
    EXPECT_EQ(count, 2);

    QORUnicodeString type = "unset";
    // Reading the type has a side effect: the attribute does not exist before GetType, which
    // answers an empty text and leaves the attribute behind. A check for its absence must
    // therefore come before the first read.
    EXPECT_FALSE(QORSpecAttribute(model.ends, miType));
    EXPECT_EQ(model.ends->GetType(type), Ok);
    EXPECT_EQ(type, "");
    EXPECT_TRUE(QORSpecAttribute(model.ends, miType));
}

TEST(MetaInputs, TakeAnyElementWhereTheReplaceCommandPutsOneInPlaceOfASubInput) {
    const ChainWithEnds model;
    const QORIReplace_var replace = model.ends;
    const auto elsewhere = model.chain.part.AddPoint({7, 0, 0});
    // Message and flag start with values opposite to the expected ones, so the test notices if the
    // call leaves them as they are.
    QORUnicodeString message = "unset";
    bool valid = false;
    EXPECT_EQ(replace->IsElementValidForReplace(miSubInputs, elsewhere, message, valid, nullptr), Ok);
    EXPECT_TRUE(valid);
    EXPECT_TRUE(message.IsEmpty());
    // The new element comes before the one it replaces. The point elsewhere takes over position 1
    // from start, and end keeps position 2.
    EXPECT_EQ(replace->Replace(miSubInputs, elsewhere, model.chain.start), Ok);
    EXPECT_EQ(QORSpecAttribute(model.ends, miSubInputs).GetSpecObjects(),
              (QORListValQORISpecObject_var{elsewhere, model.chain.end}));
}

TEST(MetaInputs, RememberWhatAnInstantiationReplacedUntilItIsUndone) {
    const ChainWithEnds model;
    const auto elsewhere = model.chain.part.AddPoint({7, 0, 0});
    // With two sub-inputs the valid positions are 1 and 2, so these are the nearest values outside
    // the range on either side.
    for (const int position : {0, 3}) EXPECT_EQ(model.ends->ReplaceSubInput(position, elsewhere), Fail);
    EXPECT_EQ(model.ends->ReplaceSubInput(2, elsewhere), Ok);
    QORBaseUnknown_var replacing;
    // The replacement can be asked for by position for as long as it is in force. Position 0 is
    // refused here too.
    EXPECT_EQ(model.ends->GetNewSubInput(2, replacing), Ok);
    EXPECT_EQ(replacing, elsewhere);
    EXPECT_EQ(model.ends->GetNewSubInput(0, replacing), Fail);
    // The attribute already holds the replacement while a refresh still answers the original pair.
    // The template thus remembers its own sub-inputs during an instantiation, and that is what
    // makes the restore below possible.
    EXPECT_EQ(QORSpecAttribute(model.ends, miSubInputs).GetSpecObject(2), elsewhere);
    EXPECT_EQ(model.SubInputs(), (QORListValQORBaseUnknown_var{model.chain.start, model.chain.end}));

    // Restoring puts the original end back at position 2 and also forgets the replacement, so
    // asking for it afterwards yields a null object in place of the earlier point.
    EXPECT_EQ(model.ends->RestoreSubInputs(), Ok);
    EXPECT_EQ(QORSpecAttribute(model.ends, miSubInputs).GetSpecObject(2), model.chain.end);
    model.ends->GetNewSubInput(2, replacing);
    EXPECT_FALSE(replacing);
}

// The session object itself serves as the factory. A failed creation is recorded as a test failure
// but does not stop the test, so a caller that cannot go on with a null helper has to assert on
// the result.
QORIMetaInputsHelper_var HelperOver(const QORBaseUnknown_var& object, QORMetaInputsHelperKind kind) {
    QORIMetaInputsHelper_var helper;
    EXPECT_EQ(QORIMetaInputsFactory_var(QORDocumentServices::GetSession())->CreateHelper(object, kind, helper), Ok);
    return helper;
}

/// Places through the helper, picking `pick` for the first presented input; answers the new instance.
QORISpecObject_var PlaceThrough(const QORIUdfInstantiate_var& helper, const QORPartModeller& site,
                                const QORPathElement& pick) {
    // The destination object that this call hands out is what Instantiate needs later, so this
    // step has to come first.
    QORPathElement destinationPath;
    QORPathElement filtered;
    QORBaseUnknown_var destination;
    EXPECT_EQ(helper->SetDestinationPath(QORPathOf(site.Part()), destinationPath, destination), Ok);
    EXPECT_FALSE(helper->GetNewInput(1));
    // A meta-input has to be filtered before it is set: setting a pick that was not filtered is
    // refused, as the test on remaining inputs shows.
    EXPECT_EQ(helper->FilterInput(1, pick, filtered), Ok);
    EXPECT_EQ(helper->SetNewInput(1, pick), Ok);
    // The helper reports the end of the filtered path as the input's value, and not the sub-inputs
    // that were found through it.
    EXPECT_EQ(helper->GetNewInput(1), filtered.GetLeaf());
    EXPECT_EQ(helper->Instantiate(destination), Ok);
    // The instance is looked up by the wrapped template, which GetTrueObject returns, and not by
    // the helper. It is fetched before EndInstantiate closes the placement.
    QORISpecObject_var instance = helper->GetInstantiated(QORIMetaInputsHelper_var(helper)->GetTrueObject());
    EXPECT_EQ(helper->EndInstantiate(), Ok);
    return instance;
}

/// A knowledge type whose attributes are named as the chain's inputs.
QORIType_var EndsType() {
    // The name "ChainEnds" has to agree with the type that the test below gives to the meta-input,
    // since this type is what links the picked view to it.
    auto& dictionary = QORGlobalFunctions::GetTypeDictionary();
    return dictionary.AddType("ChainEnds", dictionary.FindType(QORTypeDictionary::kRootType),
                              {{"Start", "Start"}, {"End", "End"}});
}

// Shows that the way in which the two points are found does not matter: products match by
// publication name, sets by the names of their members, and knowledge objects by the attributes of
// their type. The placed result has to be the same in the three cases.
TEST(MetaInputsHelper, FillsStartAndEndFromOnePickByEachMethod) {
    enum class Pick { PublishingProduct, SetOfNamedPoints, KnowledgeInstance };
    for (const Pick pick : {Pick::PublishingProduct, Pick::SetOfNamedPoints, Pick::KnowledgeInstance}) {
        SCOPED_TRACE(static_cast<int>(pick));
        // Template and site are made anew in each pass. A publication, a type or a named point
        // from one method could otherwise help the next one to succeed.
        const ChainWithEnds model;
        const ChainSite site;
        QORPathElement path;
        switch (pick) {
            case Pick::PublishingProduct: {
                // Publication names have to equal the roles of the sub-inputs, because that is how
                // the points are told apart.
                const QORIPrdObjectPublisher_var product = PrdGiveDocRootProduct(site.Document());
                product->Publish("Start", site.start);
                product->Publish("End", site.end);
                path = QORPathOf(product);
                break;
            }
            case Pick::SetOfNamedPoints:
                // The set in the site holds points that already carry the names "Start" and "End",
                // so it needs no preparation.
                path = QORPathOf(site.set);
                break;
            case Pick::KnowledgeInstance: {
                // The view declares the two points as its inputs under the role names, and the
                // added type then offers them as attributes. The meta-input is given the same
                // type, which the other two methods do without.
                const QORIDocExternalView_var view = QORIUdfFactory_var(site.Container())->CreateExternalView();
                view->SetInputs(QORListValQORBaseUnknown_var{site.start, site.end},
                                QORListValQORUnicodeString{"Start", "End"});
                QORIDynamicAttributes_var(view)->AddTypeSupport(EndsType());
                model.ends->SetType("ChainEnds");
                path = QORPathOf(view);
                break;
            }
        }
        const QORIUdfInstantiate_var helper =
            HelperOver(QORIUdfInstantiate_var(model.reference), QORMetaInputsHelperKind::Instantiation);
        ASSERT_TRUE(helper);
        // A template that has a meta-input puts the helper into meta mode from the start.
        EXPECT_EQ(QORIMetaInputsHelper_var(helper)->GetMetaInputsMode(), 1);
        QOROptionalObjects inputs;
        QOROptionalTexts roles;
        EXPECT_EQ(helper->GetOldInputs(inputs, roles), Ok);
        EXPECT_THAT(*roles, ElementsAre("Ends"));
        // The two chain inputs are hidden behind the group, so the helper presents a single input,
        // which is the meta-input itself, and position 2 is empty.
        EXPECT_EQ(helper->GetOldInput(1), model.ends);
        EXPECT_FALSE(helper->GetOldInput(2));

        // This has to be checked before placing, because the type attribute comes into being when
        // the type is read. Up to here it exists only where SetType was called.
        EXPECT_EQ(QORSpecAttribute(model.ends, miType).operator bool(), pick == Pick::KnowledgeInstance);
        const auto instance = PlaceThrough(helper, site, path);
        EXPECT_THAT(PositionOf(instance), IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd)));
        // Placing reads the meta-input's type, which one made without a type is then given.
        EXPECT_TRUE(QORSpecAttribute(model.ends, miType));
        // The template has its own sub-inputs again, and the instance those that it stands on.
        EXPECT_EQ(model.SubInputs(), (QORListValQORBaseUnknown_var{model.chain.start, model.chain.end}));
        // The attribute is checked besides the refresh, since the refresh would answer the
        // original sub-inputs even if a replacement were still in place.
        EXPECT_EQ(QORSpecAttribute(model.ends, miSubInputs).GetSpecObject(1), model.chain.start);
        QOROptionalObjects copied;
        QOROptionalTexts copiedRoles;
        QORIMetaInputs_var(instance)->GetMetaInputs(copied, copiedRoles, true);
        // The next lines read element 1, so the test stops here if the instance has no meta-input.
        ASSERT_EQ(copied->Size(), 1);
        EXPECT_THAT(*copiedRoles, ElementsAre("Ends"));
        EXPECT_EQ(QORSpecAttribute(copied.value()[1], miSubInputs).GetSpecObjects(),
                  (QORListValQORISpecObject_var{site.start, site.end}));
        EXPECT_TRUE(IsConsistent(site.Document()));
    }
}

// Covers picks that cannot fill each sub-input, the loss of a counterpart between filtering and
// setting, and the passing on of inversion flags to the picked elements.
TEST(MetaInputsHelper, RefusesAPickThatLacksASubInputAndGivesInversionsToTheOrientation) {
    const ChainWithEnds model;
    // This sets the flag of end only, so the orientations checked further down have to differ
    // between the two points.
    model.ends->InvertSubInput(2);
    const ChainSite site;
    const auto lonely = site.AddSet(QORSetType::Unordered, "Lonely");
    // The set gets a point for "Start" but none for "End", which makes it half a match.
    Named(site.AddPoint({1, 1, 1}), "Start");
    const QORIUdfInstantiate_var helper =
        HelperOver(QORIUdfInstantiate_var(model.reference), QORMetaInputsHelperKind::Instantiation);
    QORPathElement destinationPath;
    QORPathElement filtered;
    QORBaseUnknown_var destination;
    helper->SetDestinationPath(QORPathOf(site.Part()), destinationPath, destination);
    EXPECT_EQ(helper->FilterInput(1, QORPathOf(lonely), filtered), Fail);
    // Setting refuses the half match as well, and an empty path likewise. The input stays without
    // a value after each refusal.
    EXPECT_EQ(helper->SetNewInput(1, QORPathOf(lonely)), Fail);
    EXPECT_EQ(helper->SetNewInput(1, QORPathElement{}), Fail);
    EXPECT_FALSE(helper->GetNewInput(1));

    // A sub-input that has lost its counterpart since the pick was accepted leaves the meta-input without value.
    EXPECT_EQ(helper->FilterInput(1, QORPathOf(site.set), filtered), Ok);
    QORIAlias_var(site.end)->SetAlias("Elsewhere");
    // The names are looked up again when the pick is set, so the earlier approval by the filter is
    // not enough.
    EXPECT_EQ(helper->SetNewInput(1, QORPathOf(site.set)), Fail);
    EXPECT_FALSE(helper->GetNewInput(1));
    // Start could still be found in the set, yet neither input of the wrapped template has
    // received a value. A meta-input is filled completely or not at all.
    for (const int wrapped : {1, 2}) EXPECT_FALSE(QORIUdfInstantiate_var(model.reference)->GetNewInput(wrapped));
    QORIAlias_var(site.end)->SetAlias("End");

    EXPECT_EQ(helper->FilterInput(1, QORPathOf(site.set), filtered), Ok);
    EXPECT_EQ(helper->SetNewInput(1, QORPathOf(site.set)), Ok);
    // The flags of the group are 0 for start and 1 for end, so setting the pick reverses the
    // second point and leaves the first as it is.
    EXPECT_TRUE(QORIOrientationFlag_var(site.end)->IsReversed());
    EXPECT_FALSE(QORIOrientationFlag_var(site.start)->IsReversed());
    // A cancelled instantiation leaves the template as it was.
    EXPECT_EQ(helper->Reset(), Ok);
    EXPECT_EQ(QORSpecAttribute(model.ends, miSubInputs).GetSpecObject(2), model.chain.end);
}

// Without meta-inputs the helper passes the two plain inputs through. The last part shows that a
// template can insist on being placed through its meta-inputs.
TEST(MetaInputsHelper, ChangesNothingOverATemplateWithoutMetaInputsAndObeysTheForceFlag) {
    const Chain chain;
    const auto reference = ChainFeature(chain);
    const ChainSite site;
    const QORIUdfInstantiate_var helper =
        HelperOver(QORIUdfInstantiate_var(reference), QORMetaInputsHelperKind::Instantiation);
    EXPECT_EQ(QORIMetaInputsHelper_var(helper)->GetMetaInputsMode(), 0);
    // Holder and position start with wrong values on purpose, to show that the call clears both
    // when it finds no group.
    QORBaseUnknown_var holder = chain.start;
    int position = -1;
    // The method is called on the implementation class, so the interface handle has to be cast to
    // it.
    auto* base = dynamic_cast<QORMetaInputsHelper*>(QORIMetaInputsHelper_var(helper).operator->());
    // Finding no group is not an error: the answer is Ok with a null holder and position 0, which
    // cannot be mistaken for a real position because these begin at 1.
    EXPECT_EQ(base->GetMetaInputContainingSub(0, chain.start, holder, position), Ok);
    EXPECT_FALSE(holder);
    EXPECT_EQ(position, 0);
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    EXPECT_EQ(helper->GetOldInputs(inputs, roles), Ok);
    EXPECT_THAT(*roles, ElementsAre("Start", "End"));
    QORPathElement destinationPath;
    QORBaseUnknown_var destination;
    EXPECT_EQ(helper->SetDestinationPath(QORPathElement{}, destinationPath, destination), Fail);
    helper->SetDestinationPath(QORPathOf(site.Part()), destinationPath, destination);
    // Plain inputs are accepted here without a call to FilterInput first, unlike meta-inputs.
    EXPECT_EQ(helper->SetNewInput(1, QORPathOf(site.start)), Ok);
    EXPECT_EQ(helper->SetNewInput(2, QORPathOf(site.end)), Ok);
    EXPECT_EQ(helper->GetNewInput(2), site.end);
    // The helper offers the document template interface only over a document template. Over a user
    // feature the conversion yields a null handle.
    EXPECT_FALSE(QORIDocumentTemplate_var(helper));
    helper->Instantiate(destination);
    const QORISpecObject_var instance = helper->GetInstantiated(reference);
    EXPECT_EQ(helper->EndInstantiate(), Ok);
    EXPECT_THAT(PositionOf(instance), IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd)));

    const ChainWithEnds forced;
    forced.metaInputs->SetForceInstanciation(1);
    const QORIMetaInputsHelper_var strict =
        HelperOver(QORIUdfInstantiate_var(forced.reference), QORMetaInputsHelperKind::Instantiation);
    // With the force flag set, leaving meta mode is refused and the mode stays at 1.
    EXPECT_EQ(strict->SetMetaInputsMode(0), Fail);
    EXPECT_EQ(strict->GetMetaInputsMode(), 1);
}

TEST(MetaInputsHelper, PresentsTheRemainingInputsBehindTheMetaInputs) {
    const ChainWithEnds model;
    // The end is now outside the group, so the user has to make two picks: one for "Ends", which
    // is down to start, and one for the end itself.
    model.ends->RemoveSubInput(model.chain.end);
    const ChainSite site;
    const QORIUdfInstantiate_var helper =
        HelperOver(QORIUdfInstantiate_var(model.reference), QORMetaInputsHelperKind::Instantiation);
    std::optional<QORListValQORISpecObject_var> features;
    QOROptionalTexts roles;
    EXPECT_EQ(helper->GetListInputs(features, roles), Ok);
    // Meta-inputs come first and ungrouped inputs follow, so the meta-input has position 1 and end
    // has position 2.
    EXPECT_THAT(*roles, ElementsAre("Ends", "End"));
    EXPECT_EQ(features, (QORListValQORISpecObject_var{model.ends, model.chain.end}));
    EXPECT_EQ(helper->GetOldInput(2), model.chain.end);
    EXPECT_FALSE(helper->GetOldInput(3));

    QORPathElement destinationPath;
    QORPathElement filtered;
    QORBaseUnknown_var destination;
    helper->SetDestinationPath(QORPathOf(site.Part()), destinationPath, destination);
    EXPECT_EQ(helper->FilterInput(2, QORPathOf(site.end), filtered), Ok);
    // The second input is set before the first, so the order of the picks is free as long as the
    // destination is known.
    EXPECT_EQ(helper->SetNewInput(2, QORPathOf(site.end)), Ok);
    EXPECT_EQ(helper->GetNewInput(2), site.end);
    // The same pick is refused before it has been filtered and accepted afterwards.
    EXPECT_EQ(helper->SetNewInput(1, QORPathOf(site.set)), Fail);
    EXPECT_EQ(helper->FilterInput(1, QORPathOf(site.set), filtered), Ok);
    EXPECT_EQ(helper->SetNewInput(1, QORPathOf(site.set)), Ok);
    EXPECT_EQ(helper->Instantiate(destination), Ok);
    const QORISpecObject_var instance = helper->GetInstantiated(model.reference);
    EXPECT_EQ(helper->EndInstantiate(), Ok);
    EXPECT_THAT(PositionOf(instance), IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd)));
}

// A minimal object of a late type that has no specification behind it. It stands for results on
// which meta-inputs cannot be stored.
class Result final : public QORBaseUnknown {
public:
    Result() : QORBaseUnknown{QORLateType::Declare("MetaInputTestResult", kNullType)} {}
};

TEST(MetaInputs, OfAUserResultWithoutSpecInstanceAreRefused) {
    const QORIMetaInputs_var metaInputs = QORMake<Result>();
    // The interface itself is available, so the failures below come from the calls and not from a
    // null handle.
    ASSERT_TRUE(metaInputs);
    QOROptionalObjects objects;
    QOROptionalTexts roles;
    QORBaseUnknown_var made;
    int force = 0;
    // The braced list is evaluated from left to right and in full before the first check. As
    // AddMetaInput fails, made is still null when it reaches DeleteMetaInput.
    for (const auto result :
         {metaInputs->GetMetaInputs(objects, roles, true), metaInputs->GetRemainingInputs(objects, roles),
          metaInputs->AddMetaInput("M", made), metaInputs->DeleteMetaInput(made),
          metaInputs->GetForceInstanciation(force), metaInputs->SetForceInstanciation(1)})
        EXPECT_EQ(result, Fail);
}

TEST(MetaInputsHelper, ReplacesTheMetaInputOfAPlacedInstance) {
    const ChainWithEnds model;
    const ChainSite site;
    const QORIPrdObjectPublisher_var product = PrdGiveDocRootProduct(site.Document());
    product->Publish("Start", site.start);
    product->Publish("End", site.end);
    // The instance is first placed from the product's publications. The replacements below pick
    // sets, so a later pick need not be of the same kind as the first.
    const auto instance =
        PlaceThrough(HelperOver(QORIUdfInstantiate_var(model.reference), QORMetaInputsHelperKind::Instantiation), site,
                     QORPathOf(product));

    const QORIMetaInputsHelper_var helper = HelperOver(instance, QORMetaInputsHelperKind::Instance);
    EXPECT_EQ(helper->GetTrueObject(), instance);
    // The helper can be used like the instance itself, except that it shows one input named "Ends"
    // where the instance has two.
    const QORIUdfFeatureInstance_var shown = helper;
    int count = 0;
    EXPECT_EQ(shown->GetInputsNumber(count), Ok);
    EXPECT_EQ(count, 1);
    QORUnicodeString role;
    EXPECT_EQ(shown->GetInputRole(1, role), Ok);
    EXPECT_EQ(role, "Ends");
    QORBaseUnknown_var input;
    EXPECT_EQ(shown->GetInput(2, input), Fail);

    QORBaseUnknown_var holder;
    int position = -1;
    EXPECT_EQ(dynamic_cast<QORMetaInputsHelper*>(helper.operator->())
                  ->GetMetaInputContainingSub(0, site.end, holder, position),
              Ok);
    // The position is that of the meta-input among the inputs shown and not the place within the
    // group: site.end is the second sub-input, yet the answer is 1.
    EXPECT_EQ(position, 1);

    const auto moved = site.AddSet(QORSetType::Unordered, "Moved");
    // The points are named as the roles demand. They differ from the original ones in position, so
    // the instance has to move if the pick takes effect.
    Named(site.AddPoint({0, 0, 512}), "Start");
    Named(site.AddPoint({0, 1024, 512}), "End");
    QORPathElement filtered;
    EXPECT_EQ(shown->FilterInput(1, QORPathOf(moved), filtered), Ok);
    // On a placed instance the new input takes effect at once. There is no Instantiate step, and
    // the geometry is checked directly afterwards.
    EXPECT_EQ(shown->SetNewInput(1, QORPathOf(moved)), Ok);
    EXPECT_THAT(PositionOf(instance), IsAt(Chain::LastPoint({0, 0, 512}, {0, 1024, 512})));

    // The instance's meta-input now stands on the new points, and can be replaced once more.
    const QORIUdfFeatureInstance_var again = HelperOver(instance, QORMetaInputsHelperKind::Instance);
    EXPECT_EQ(again->GetInputsNumber(count), Ok);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(again->FilterInput(1, QORPathOf(site.set), filtered), Ok);
    EXPECT_EQ(again->SetNewInput(1, QORPathOf(site.set)), Ok);
    // Going back to the original set returns the instance to its first position, so the
    // replacement in between has left no trace in the geometry.
    EXPECT_THAT(PositionOf(instance), IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd)));
}

TEST(MetaInputsHelper, OfAPlacedInstanceHandsOnWhatIsNoInputAndAllOutsideMetaMode) {
    const ChainWithEnds model;
    const ChainSite site;
    // The instance is placed without a helper, so what the helper shows later does not depend on
    // how the instance was made.
    const Instantiation placing = site.Begin(model.reference);
    ASSERT_EQ(placing.Instantiate(), Ok);
    const QORIUdfFeatureInstance_var instance = placing->GetInstantiated(model.reference);
    ASSERT_EQ(placing->EndInstantiate(), Ok);
    const QORIMetaInputsHelper_var helper = HelperOver(instance, QORMetaInputsHelperKind::Instance);
    const QORIUdfFeatureInstance_var shown = helper;
    ASSERT_EQ(helper->GetMetaInputsMode(), 1);

    // Parameters, outputs and links are the instance's own, in either mode.
    const auto sameAsInstance = [&] {
        // Asks the helper and the instance the same questions and compares the answers. Captured
        // by reference, it can be run again after the mode has changed.
        QOROptionalObjects parameters;
        QOROptionalObjects ownParameters;
        QOROptionalObjects links;
        QOROptionalObjects ownLinks;
        EXPECT_EQ(shown->GetParameters(parameters), Ok);
        instance->GetParameters(ownParameters);
        // Element 1 is read below, so the list must not be empty. A failure here leaves only this
        // lambda, and the test itself goes on.
        ASSERT_FALSE(QOROrEmpty(ownParameters).IsEmpty());
        EXPECT_EQ(parameters, ownParameters);
        QORUnicodeString role;
        QORUnicodeString ownRole;
        EXPECT_EQ(shown->GetParameterRole(ownParameters.value()[1], role), Ok);
        instance->GetParameterRole(ownParameters.value()[1], ownRole);
        EXPECT_EQ(role, ownRole);
        QORBaseUnknown_var parameter;
        QORBaseUnknown_var ownParameter;
        QORBaseUnknown_var output;
        QORBaseUnknown_var ownOutput;
        QORBaseUnknown_var named;
        QORBaseUnknown_var ownNamed;
        // Both return codes are compared with each other instead of with Ok, so the helper also
        // has to pass on a refusal unchanged.
        EXPECT_EQ(shown->GetParameter(role, parameter), instance->GetParameter(role, ownParameter));
        EXPECT_EQ(parameter, ownParameter);
        // The two counts start from different values, so they cannot agree by accident if neither
        // call writes its argument.
        int outputs = 0;
        int ownOutputs = -1;
        EXPECT_EQ(shown->GetOutputsNumber(outputs), Ok);
        instance->GetOutputsNumber(ownOutputs);
        EXPECT_EQ(outputs, ownOutputs);
        EXPECT_EQ(shown->GetOutput(1, output), instance->GetOutput(1, ownOutput));
        EXPECT_EQ(output, ownOutput);
        EXPECT_EQ(shown->GetOutput("Last", named), instance->GetOutput("Last", ownNamed));
        EXPECT_EQ(named, ownNamed);
        EXPECT_EQ(shown->GetExternalLinks(links), instance->GetExternalLinks(ownLinks));
        EXPECT_EQ(links, ownLinks);
        EXPECT_EQ(shown->Init(), Ok);
    };
    sameAsInstance();
    QORBaseUnknown_var input;
    QORPathElement filtered;
    // The instance has a copy of the template's meta-input.
    EXPECT_EQ(shown->GetInput("Ends", input), Ok);
    // The input is a meta-input but not the one of the template, so changing the sub-inputs of the
    // instance does not touch the template's group.
    EXPECT_TRUE(QORIMetaInput_var(input));
    EXPECT_NE(input, model.ends);
    EXPECT_EQ(shown->GetSourceInput("Start", input), Fail);
    // The calls by role behave differently from those by position: filtering "Ends" by its role
    // answers Fail, while setting it by its role answers Ok.
    EXPECT_EQ(shown->FilterInput("Ends", QORPathOf(site.set), filtered), Fail);
    EXPECT_EQ(shown->SetNewInput("Ends", QORPathOf(site.set)), Ok);

    // Outside meta mode, the inputs are the instance's own too.
    EXPECT_EQ(helper->SetMetaInputsMode(0), Ok);
    sameAsInstance();
    EXPECT_THAT(RolesOf(shown), ElementsAre("Start", "End"));
    EXPECT_EQ(shown->GetInput("End", input), Ok);
    EXPECT_EQ(input, site.end);
    const auto further = site.AddPoint({0, 4096, 0});
    EXPECT_EQ(shown->FilterInput(2, QORPathOf(further), filtered), Ok);
    // Only the end is replaced. The expected position therefore combines the original start with
    // the new end at y = 4096.
    EXPECT_EQ(shown->SetNewInput(2, QORPathOf(further)), Ok);
    EXPECT_THAT(PositionOf(QORISpecObject_var(instance)), IsAt(Chain::LastPoint(ChainSite::kStart, {0, 4096, 0})));
    EXPECT_EQ(shown->Reset(), Ok);
}

TEST(MetaInputsHelper, MadeOverNothingStaysOutOfMetaMode) {
    // A helper made directly, and not by the factory, wraps no object. It still answers its calls
    // instead of crashing.
    const QORIMetaInputsHelper_var empty = QORMake<QORMetaInputsInstanceHelper>();
    EXPECT_FALSE(empty->GetTrueObject());
    EXPECT_EQ(empty->GetMetaInputsMode(), 0);
    // Meta mode needs an object with meta-inputs, so it is refused and the mode stays at 0. Asking
    // for the mode that is already set succeeds.
    EXPECT_EQ(empty->SetMetaInputsMode(1), Fail);
    EXPECT_EQ(empty->GetMetaInputsMode(), 0);
    EXPECT_EQ(empty->SetMetaInputsMode(0), Ok);
}

// Reads the stored sub-inputs straight from the attribute, without a refresh, so that the test
// sees what the instance really holds.
QORListValQORISpecObject_var SubInputsOfTheOnlyMetaInput(const QORIMetaInputs_var& owner) {
    QOROptionalObjects metaInputs;
    QOROptionalTexts roles;
    EXPECT_EQ(owner->GetMetaInputs(metaInputs, roles, /*all=*/true), Ok);
    // Protects the access to element 1 below. The failure is recorded and an empty list is
    // returned, so the caller's comparison fails too while the test carries on.
    if (!metaInputs || metaInputs->Size() != 1) {
        ADD_FAILURE() << "not one meta-input";
        return {};
    }
    return QORSpecAttribute(metaInputs.value()[1], miSubInputs).GetSpecObjects();
}

TEST(MetaInputs, OfAUserFeaturePlacedWithoutTheHelperGroupTheInstancesInputs) {
    const ChainWithEnds model;
    // Gives the two sub-inputs different flags, so that a copy with lost or swapped flags is
    // noticed.
    model.ends->InvertSubInput(2);
    const ChainSite site;
    const Instantiation placing = site.Begin(model.reference);
    EXPECT_EQ(placing.Instantiate(), Ok);
    const QORISpecObject_var instance = placing->GetInstantiated(placing.object);
    EXPECT_EQ(placing->EndInstantiate(), Ok);

    // The copied group refers to the points of the site and not to those of the template's chain.
    EXPECT_EQ(SubInputsOfTheOnlyMetaInput(instance), (QORListValQORISpecObject_var{site.start, site.end}));
    QOROptionalObjects copied;
    QOROptionalTexts roles;
    QORIMetaInputs_var(instance)->GetMetaInputs(copied, roles, true);
    const QORSpecAttribute inversions(copied.value()[1], miInversions);
    // The flags are copied in the order of the sub-inputs: 0 for start and 1 for end.
    EXPECT_EQ(inversions.GetInteger(1), 0);
    EXPECT_EQ(inversions.GetInteger(2), 1);
    // The instance can therefore be given new ends by one pick.
    const QORIUdfFeatureInstance_var shown = HelperOver(instance, QORMetaInputsHelperKind::Instance);
    const auto moved = site.AddSet(QORSetType::Unordered, "Moved");
    Named(site.AddPoint({0, 0, 512}), "Start");
    Named(site.AddPoint({0, 1024, 512}), "End");
    QORPathElement filtered;
    EXPECT_EQ(shown->FilterInput(1, QORPathOf(moved), filtered), Ok);
    EXPECT_EQ(shown->SetNewInput(1, QORPathOf(moved)), Ok);
    EXPECT_THAT(PositionOf(instance), IsAt(Chain::LastPoint({0, 0, 512}, {0, 1024, 512})));
    EXPECT_TRUE(IsConsistent(site.Document()));
}

}  // namespace

namespace {

/// A bracket of two equal pads, each on a point that it imports from a skeleton, saved as a document template whose
/// two inputs are one meta-input; an assembly with a frame that publishes two points of the same names.
struct BracketOnTwoPoints {
    // Builds the skeleton, the bracket on it and the template, saves both parts, and then fills
    // the assembly. The bracket must be complete before it is saved, because the tests work on the
    // copy read back from the file.
    BracketOnTwoPoints() {
        const QORPartModeller skeleton;
        const QORPartModeller bracket;
        const QORIPrdObjectPublisher_var published = PrdGiveDocRootProduct(skeleton.Document());
        // These points lie 100 apart at x = 0, unlike those of the frame. A bracket that stayed on
        // the skeleton would have its centre at (0, 50, 5), so it cannot pass for one that was
        // moved.
        published->Publish("Start", skeleton.AddPoint({0, 0, 0}));
        published->Publish("End", skeleton.AddPoint({0, 100, 0}));
        PrdGiveDocRootProduct(bracket.Document())->SetPartNumber("Bracket");
        for (const auto& publication : published->ListPublications()) {
            // Importing the published point makes the bracket depend on another document. The two
            // imports are what the template later finds as its automatic inputs.
            const auto import = bracket.AddImport(QORPathOf(publication->GetObject()));
            bracket.AddPad(bracket.AddRectangle(bracket.OriginPlane(), import, 20, 20), 10);
        }
        const QORIDocumentTemplate_var definition =
            QORIUdfFactory_var(bracket.Container())->CreateDocumentTemplate(true);
        int count = 0;
        // The search has to run before the list is read. The count is not needed here, and a later
        // test checks that it is 2.
        definition->FindAutomaticInputs(count);
        QOROptionalObjects inputs;
        QOROptionalTexts roles;
        definition->GetListAutomaticInputs(inputs, roles);
        QORBaseUnknown_var made;
        QORIMetaInputs_var(definition)->AddMetaInput("Ends", made);
        // The group takes the inputs in the order in which they were found, under the roles that
        // the template gave them.
        for (const auto& input : *inputs) QORIMetaInput_var(made)->AddSubInput(input);
        QORDocumentServices::SaveAs(skeleton.Document(), folder / "Skeleton.QORPart");
        QORDocumentServices::SaveAs(bracket.Document(), folder / "Bracket.QORPart");

        QORIAProducts_var(assembly)->AddComponent(PrdGiveDocRootProduct(frame.Document()));
        const QORIPrdObjectPublisher_var framePoints = PrdGiveDocRootProduct(frame.Document());
        // The frame's points lie at y = 0 and y = 60 with x = 300. Two equal pads of height 10 on
        // them have their common centre at (300, 30, 5), the value that the tests expect.
        framePoints->Publish("Start", frame.AddPoint({300, 0, 0}));
        framePoints->Publish("End", frame.AddPoint({300, 60, 0}));
    }

    // Opens the saved part and answers its first document template. The tests thereby also show
    // that the meta-input survives saving and loading.
    QORISpecObject_var OpenTemplate() const {
        const QORIUdfFactory_var factory = QORDocumentServices::Open(folder / "Bracket.QORPart")->GetMainContainer();
        return factory->ListDocumentTemplates().value()[1];
    }

    // Declared first and therefore destroyed last, after the handles and the frame below.
    TemporaryFolder folder;
    QORDocument_var document = QORDocumentServices::New(kProductDocument);
    QORIProduct_var assembly = PrdGiveDocRootProduct(document);
    QORPartModeller frame;
};

TEST(MetaInputsHelper, PlacesADocumentTemplateFromOneProductThatPublishesItsInputs) {
    const BracketOnTwoPoints model;
    const auto documentTemplate = model.OpenTemplate();
    const QORIUdfInstantiate_var helper =
        HelperOver(QORIUdfInstantiate_var(documentTemplate), QORMetaInputsHelperKind::Instantiation);
    ASSERT_TRUE(helper);
    QOROptionalDocuments own;
    QOROptionalDocuments shown;
    QORIDocumentTemplate_var(documentTemplate)->GetDocuments(own);
    // Unlike the helper over a user feature, this one can also be used as a document template, and
    // it names the same documents as the template does.
    ASSERT_TRUE(QORIDocumentTemplate_var(helper));
    EXPECT_EQ(QORIDocumentTemplate_var(helper)->GetDocuments(shown), Ok);
    EXPECT_EQ(shown, own);
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    EXPECT_EQ(helper->GetOldInputs(inputs, roles), Ok);
    EXPECT_THAT(*roles, ElementsAre("Ends"));

    QORPathElement destinationPath;
    QORPathElement filtered;
    QORBaseUnknown_var destination;
    EXPECT_EQ(helper->SetDestinationPath(QORPathOf(model.assembly), destinationPath, destination), Ok);
    // The frame is picked by a path that starts at the assembly and leads to its component, which
    // places the points in their assembly context. It is child 1, as it was the first component
    // added.
    const QORPathElement frame =
        QORDocTemplateServices::BuildPathFromProductToProduct(model.assembly, model.assembly->GetChildren()[1]);
    EXPECT_EQ(helper->FilterInput(1, frame, filtered), Ok);
    EXPECT_EQ(helper->SetNewInput(1, frame), Ok);
    EXPECT_EQ(helper->Instantiate(destination), Ok);
    EXPECT_EQ(helper->EndInstantiate(), Ok);

    // The assembly is brought up to date before the solid is measured. The placed bracket is the
    // last child, because new components are appended.
    QORISpecObject_var(model.assembly)->Update();
    const auto placed = model.assembly->GetChildren().Last();
    const QORBody_var solid = QORBodyOf(QORDocTemplateServices::GetProductPart(placed)->GetMainBody());
    ASSERT_TRUE(solid);
    EXPECT_THAT(solid->GetCentre(), IsAt(300, 30, 5));
}

TEST(MetaInputsHelper, FindsTheProductNamedAsAMetaInputInTheDestination) {
    const BracketOnTwoPoints model;
    const QORIUdfInstantiate_var helper =
        HelperOver(QORIUdfInstantiate_var(model.OpenTemplate()), QORMetaInputsHelperKind::Instantiation);
    QORPathElement destinationPath;
    QORBaseUnknown_var destination;
    helper->SetDestinationPath(QORPathOf(model.assembly), destinationPath, destination);
    // The root in which to search is required. A search that finds no product of a fitting name
    // still answers Ok and leaves the input unset.
    EXPECT_EQ(helper->UseIdenticalName(nullptr), Fail);
    EXPECT_EQ(helper->UseIdenticalName(model.assembly), Ok);
    EXPECT_FALSE(helper->GetNewInput(1));

    // The products are gathered once: one added later is not seen, one renamed is.
    const auto later = QORIAProducts_var(model.assembly)->AddComponent(PrdGiveDocRootProduct(model.frame.Document()));
    QORIAlias_var(later)->SetAlias("Ends");
    EXPECT_EQ(helper->UseIdenticalName(model.assembly), Ok);
    EXPECT_FALSE(helper->GetNewInput(1));
    // The first frame was among the products gathered, and its name is read afresh at each search.
    // It is therefore found, and the component added later is not.
    QORIAlias_var(model.assembly->GetChildren()[1])->SetAlias("Ends");
    EXPECT_EQ(helper->UseIdenticalName(model.assembly), Ok);
    EXPECT_EQ(helper->GetNewInput(1), model.assembly->GetChildren()[1]);
    EXPECT_EQ(helper->Instantiate(destination), Ok);
    EXPECT_EQ(helper->EndInstantiate(), Ok);
    QORISpecObject_var(model.assembly)->Update();
    // The list is kept in a local variable, so that the iterator found and the end it is compared
    // with belong to the same list.
    const auto children = model.assembly->GetChildren();
    // The bracket is found by the start of its part number, so a suffix added while placing does
    // no harm. The frames have the other component's number and are skipped.
    const auto placed = std::ranges::find_if(
        children, [](const QORIProduct_var& child) { return child->GetPartNumber().Utf8().starts_with("Bracket"); });
    ASSERT_NE(placed, children.end());
    EXPECT_THAT(QORBodyOf(QORDocTemplateServices::GetProductPart(*placed)->GetMainBody())->GetCentre(),
                IsAt(300, 30, 5));
}

/// What one call answered and the text of what it handed out.
struct Answer {
    // Results of different types are turned into text, so that answers to unlike questions fit
    // into one list and can be compared by the defaulted operator. The stream operator makes a
    // mismatch readable in the test output.
    QORResult result;
    std::string out;
    friend bool operator==(const Answer&, const Answer&) = default;
    friend std::ostream& operator<<(std::ostream& stream, const Answer& answer) {
        return stream << static_cast<int>(answer.result) << " " << answer.out;
    }
};

// A null object gets a text of its own, so two null answers compare as equal and need no separate
// check.
std::string NameOf(const QORBaseUnknown_var& object) { return object ? QORAliasOf(object).Utf8() : "none"; }

// Puts the same questions to the helper and to the bare template and expects equal answers. It
// then places the template through the helper step by step, as a dialog would.
TEST(MetaInputsHelper, OverADocumentTemplateWithoutMetaInputsAnswersAsTheTemplateAndPlacesIt) {
    const BracketTemplate bracket;
    const QORISpecObject_var documentTemplate = bracket.Open();
    const QORIUdfInstantiate_var helper =
        HelperOver(QORIUdfInstantiate_var(documentTemplate), QORMetaInputsHelperKind::Instantiation);
    ASSERT_EQ(QORIMetaInputsHelper_var(helper)->GetMetaInputsMode(), 0);
    const BracketAssembly assembly;
    const auto anchor = assembly.PublishPoint("Anchor", {100, 50, 0});

    using Call = std::function<Answer(QORIUdfInstantiate&, QORIUdfUIInstantiate&)>;
    // Turns a question without arguments into an entry of the table. The member pointer is
    // captured by value, because the entry is called long after this lambda has returned.
    const auto asking = [](QORResult (QORIUdfUIInstantiate::*question)()) -> Call {
        return [question](QORIUdfInstantiate&, QORIUdfUIInstantiate& ui) { return Answer{(ui.*question)(), ""}; };
    };
    // Each entry pairs a label with a call that gets the same object through two interfaces. An
    // entry must not depend on being asked only once, since the whole table is run for the helper
    // and for the template.
    const std::vector<std::pair<std::string, Call>> calls = {
        {"formats",
         [](QORIUdfInstantiate& i, QORIUdfUIInstantiate&) {
             QOROptionalTexts formats;
             const QORResult result = i.GetListAvalaibleFormat(formats);
             return Answer{result, formats ? formats.value()[1].Utf8() : ""};
         }},
        {"format",
         [](QORIUdfInstantiate& i, QORIUdfUIInstantiate&) {
             i.SetCurrentFormat("Mine");
             QORUnicodeString format;
             // The parts of a braced initialiser are evaluated from left to right, so the call has
             // filled format before its text is taken. Ordinary function arguments would give no
             // such guarantee. Several entries below rely on the same order.
             return Answer{i.GetCurrentFormat(format), format.Utf8()};
         }},
        {"insertion",
         [&](QORIUdfInstantiate& i, QORIUdfUIInstantiate&) {
             QORPathElement place;
             QORUnicodeString mode;
             return Answer{i.GetDefaultDestinationOfInsertion(QORPathOf(assembly.assembly), place, mode), mode.Utf8()};
         }},
        {"filter message",
         [](QORIUdfInstantiate& i, QORIUdfUIInstantiate&) {
             QORUnicodeString message;
             return Answer{i.GetFilterInputMessage(message), message.Utf8()};
         }},
        {"parameters",
         [](QORIUdfInstantiate& i, QORIUdfUIInstantiate&) {
             QOROptionalObjects parameters;
             QOROptionalTexts roles;
             const QORResult result = i.GetParameters(parameters, roles);
             return Answer{result, std::to_string(QOROrEmpty(parameters).Size())};
         }},
        {"links",
         [](QORIUdfInstantiate& i, QORIUdfUIInstantiate&) {
             QOROptionalObjects links;
             return Answer{i.GetExternalLinks(links), ""};
         }},
        {"preview",
         [](QORIUdfInstantiate& i, QORIUdfUIInstantiate&) {
             return Answer{i.UpdatePreview(), ""};
         }},
        {"display name",
         [](QORIUdfInstantiate& i, QORIUdfUIInstantiate&) {
             QORUnicodeString name;
             return Answer{i.GetDisplayName(name), name.Utf8()};
         }},
        {"preview interfaces",
         [](QORIUdfInstantiate&, QORIUdfUIInstantiate& ui) {
             QORString name;
             // Given a value in advance, so that the text compared is well defined even if the
             // call does not write the mode.
             QORUdfPreviewMode mode{};
             const QORResult result = ui.GetPreviewInterfaces(name, mode);
             return Answer{result, name + " " + std::to_string(static_cast<int>(mode))};
         }},
        {"preview object",
         [](QORIUdfInstantiate&, QORIUdfUIInstantiate& ui) {
             QORBaseUnknown_var object;
             const QORResult result = ui.GetPreviewObject(object);
             return Answer{result, NameOf(object)};
         }},
        {"preview text",
         [](QORIUdfInstantiate&, QORIUdfUIInstantiate& ui) {
             QORUnicodeString text;
             return Answer{ui.GetPreviewText(text), text.Utf8()};
         }},
        {"highlighted",
         [](QORIUdfInstantiate&, QORIUdfUIInstantiate& ui) {
             QORBaseUnknown_var object;
             const QORResult result = ui.GetToHLObject(object);
             return Answer{result, NameOf(object)};
         }},
        {"begin", asking(&QORIUdfUIInstantiate::OnBegin)},
        {"ok", asking(&QORIUdfUIInstantiate::OnOk)},
        {"end", asking(&QORIUdfUIInstantiate::OnEnd)},
        {"cancel", asking(&QORIUdfUIInstantiate::OnCancel)},
        {"mode",
         [](QORIUdfInstantiate&, QORIUdfUIInstantiate& ui) {
             return Answer{ui.SetInstantiateMode(QORUdfInputsBehavior{}), ""};
         }},
        {"repeat", asking(&QORIUdfUIInstantiate::IsRepeatAllowed)},
        {"identical names", asking(&QORIUdfUIInstantiate::IsUseIdenticalNameAllowed)},
        {"preview allowed", asking(&QORIUdfUIInstantiate::IsPreviewAllowed)},
        {"renaming", asking(&QORIUdfUIInstantiate::IsNameModificationAllowed)},
        {"default name",
         [](QORIUdfInstantiate&, QORIUdfUIInstantiate& ui) {
             // If the call leaves the name alone, the answer shows "unset", which differs from an
             // empty default name.
             QORUnicodeString name = "unset";
             return Answer{ui.GetDefaultName(name), name.Utf8()};
         }},
        {"frame",
         [](QORIUdfInstantiate&, QORIUdfUIInstantiate& ui) {
             QORBaseUnknown_var frame;
             const QORResult result = ui.GetPreviewFrame(nullptr, frame);
             return Answer{result, NameOf(frame)};
         }},
        {"reroute", asking(&QORIUdfUIInstantiate::SupportsRerouteProcess)},
    };
    // Runs the table from top to bottom on one object, so begin, ok, end and cancel follow one
    // another in the order listed.
    const auto answerAll = [&](const QORIUdfInstantiate_var& instantiate) {
        std::vector<Answer> answers;
        answers.reserve(calls.size());
        for (const auto& [name, call] : calls)
            answers.push_back(call(*instantiate, *QORIUdfUIInstantiate_var(instantiate)));
        return answers;
    };
    // The order in which the two lists are made is not fixed by the language, and both act on the
    // same template. The entries thus have to give equal answers whichever object is asked first.
    EXPECT_EQ(answerAll(helper), answerAll(QORIUdfInstantiate_var(documentTemplate)));

    // The dialog's whole protocol, through the helper.
    const QORIUdfUIInstantiate_var ui = helper;
    QORPathElement destinationPath;
    QORPathElement filtered;
    QORPathElement importPath;
    QORBaseUnknown_var destination;
    // An empty path is refused as a place of insertion, and the valid destination is then given by
    // the other call.
    EXPECT_EQ(helper->SetDestinationPathOfInsertion(QORPathElement{}, "After"), Fail);
    EXPECT_EQ(helper->SetDestinationPath(QORPathOf(assembly.assembly), destinationPath, destination), Ok);
    EXPECT_EQ(ui->OnSelectInput(1, 0), Ok);
    EXPECT_EQ(helper->FilterInput(1, anchor, filtered), Ok);
    EXPECT_EQ(helper->SetNewInput(1, anchor), Ok);
    // What stands for the input in the new part is the new part's own import.
    EXPECT_EQ(helper->GetNewInputPathElement(1, importPath), Ok);
    EXPECT_NE(importPath.GetLeaf(), anchor.GetLeaf());
    QORPathElement sameImport;
    // The helper answers the same import path through its document template interface as through
    // the instantiation interface.
    EXPECT_EQ(QORIDocumentTemplate_var(helper)->GetPathImportForInput(1, sameImport), Ok);
    EXPECT_EQ(sameImport, importPath);
    EXPECT_EQ(ui->OnPreview(), Ok);
    EXPECT_EQ(helper->SetDisplayName("Placed bracket"), Ok);
    // The display name given to the helper ends up as the name of the template itself.
    EXPECT_EQ(QORISpecObject_var(documentTemplate)->GetName(), "Placed bracket");
    EXPECT_EQ(helper->Instantiate(destination), Ok);
    QOROptionalObjects elements;
    // The elements are asked for before EndInstantiate, and the list holds just the one component
    // that was placed.
    EXPECT_EQ(ui->GetInstantiatedElements(elements), Ok);
    EXPECT_EQ(*elements, QORListValQORBaseUnknown_var{assembly.Placed()[1]});
    EXPECT_EQ(helper->EndInstantiate(), Ok);
    // The anchor was published at (100, 50, 0), so the bracket stands on it with its centre 5
    // above.
    EXPECT_THAT(BracketAssembly::CentreOf(assembly.Placed()[1]), IsAt(100, 50, 5));
}

// Writes settings through the helper and reads them back from the template or its attributes, to
// show that the helper keeps no copy of its own.
TEST(MetaInputsHelper, OverADocumentTemplateKeepsWhatIsGivenInTheTemplate) {
    const BracketOnTwoPoints model;
    const QORISpecObject_var feature = model.OpenTemplate();
    const QORIDocumentTemplate_var own = feature;
    const QORIDocumentTemplate_var shown =
        HelperOver(QORIUdfInstantiate_var(feature), QORMetaInputsHelperKind::Instantiation);
    ASSERT_TRUE(shown);

    EXPECT_EQ(shown->SetDefaultModeInstantiation(true), Ok);
    EXPECT_EQ(shown->SetBlackBoxModeInstantiation(true), Ok);
    EXPECT_EQ(shown->SetExternalViewModeInstantiation(true), Ok);
    // This switch is turned off while the three modes above are turned on, so a mix-up between the
    // settings would show.
    EXPECT_EQ(shown->SetAutoRenamePartNumbers(false), Ok);
    EXPECT_EQ(shown->SetAutoRenamePartNumbersSuffix("-Y"), Ok);
    EXPECT_EQ(shown->SetAcceptInstantiationWithNotAllInputs(2), Ok);
    EXPECT_EQ(shown->SetProductInstance(nullptr), Ok);
    EXPECT_EQ(shown->SetSilentMode(true), Ok);
    // Reads the stored attributes of the template directly. A value held back in the helper would
    // not appear here.
    for (const auto& key : {dteDefaultModeInstatiation, dteBlackBoxModeInstatiation, dteExternalViewModeInstantiation})
        EXPECT_TRUE(QORSpecAttribute(feature, key).GetBoolean()) << key.Utf8();
    EXPECT_FALSE(QORSpecAttribute(feature, dteAutoRenamePartNumbers).GetBoolean());
    EXPECT_EQ(QORSpecAttribute(feature, dteAcceptInstantiation).GetInteger(), 2);
    // Each variable starts with the opposite of the value expected, so a getter that writes
    // nothing is caught. For the same reason the flag on is set back to false before each further
    // use.
    bool on = false;
    bool rename = true;
    QORUnicodeString suffix;
    int accept = 0;
    for (const auto result :
         {shown->GetDefaultModeInstantiation(on), shown->GetAutoRenamePartNumbers(rename),
          shown->GetAutoRenamePartNumbersSuffix(suffix), shown->GetAcceptInstantiationWithNotAllInputs(accept)})
        EXPECT_EQ(result, Ok);
    EXPECT_TRUE(on);
    EXPECT_FALSE(rename);
    EXPECT_EQ(suffix, "-Y");
    own->GetAutoRenamePartNumbersSuffix(suffix);
    EXPECT_EQ(suffix, "-Y");
    EXPECT_EQ(accept, 2);
    on = false;
    shown->GetBlackBoxModeInstantiation(on);
    EXPECT_TRUE(on);
    on = false;
    shown->GetExternalViewModeInstantiation(on);
    EXPECT_TRUE(on);

    QORBaseUnknown_var root;
    QORBaseUnknown_var ownRoot;
    shown->GetRootOfTemplate(root);
    own->GetRootOfTemplate(ownRoot);
    EXPECT_EQ(root, ownRoot);
    QOROptionalDocuments renewed;
    QOROptionalDocuments ownRenewed;
    EXPECT_EQ(shown->GetDocsToNewFrom(renewed), Ok);
    own->GetDocsToNewFrom(ownRenewed);
    EXPECT_EQ(renewed, ownRenewed);
    // The list is still filled from the call before, and a filled list is refused here as well.
    EXPECT_EQ(shown->GetDocsToNewFrom(renewed), Fail);
    EXPECT_EQ(shown->SetDocsToNewFrom(renewed), Ok);
    QORList<QORDocId> ids;
    QORList<QORDocId> external;
    EXPECT_EQ(shown->GetDocIdsToNewFrom(ids, false), Ok);
    EXPECT_EQ(ids.Size(), 1);
    EXPECT_EQ(shown->SetExternalDocuments({}), Ok);
    EXPECT_EQ(shown->GetExternalDocuments(external), Ok);
    EXPECT_TRUE(external.IsEmpty());
    QOROptionalObjects partNumbers;
    EXPECT_EQ(shown->GetPartNumbers(partNumbers), Ok);
    EXPECT_EQ(partNumbers->Size(), 1);
    QOROptionalTexts parameterRoles;
    EXPECT_EQ(shown->GetParametersRole(parameterRoles), Ok);

    // Declared inputs: one that the bracket takes from outside stays, a point of another part is dropped.
    int count = 0;
    EXPECT_EQ(shown->FindAutomaticInputs(count), Ok);
    // The two are the imported start and end points on which the bracket's pads stand.
    EXPECT_EQ(count, 2);
    QOROptionalObjects automatic;
    QOROptionalTexts automaticRoles;
    EXPECT_EQ(shown->GetListAutomaticInputs(automatic, automaticRoles), Ok);
    EXPECT_EQ(shown->SetListAutomaticInputs(automatic, automaticRoles), Ok);
    const QORBaseUnknown_var start = automatic.value()[1];
    // The frame's point is no element that the bracket imports, so it cannot be an input of the
    // template. SetInputs still accepts it, and RemoveForbiddenInputs does the checking.
    const QORBaseUnknown_var elsewhere = model.frame.AddPoint({1, 2, 3});
    EXPECT_EQ(shown->SetInputs(QORListValQORBaseUnknown_var{start, elsewhere}, QORListValQORUnicodeString{"S", "E"}),
              Ok);
    EXPECT_EQ(shown->RemoveForbiddenInputs(), Ok);
    QOROptionalObjects declared;
    QOROptionalTexts declaredRoles;
    EXPECT_EQ(QORIUdfFeature_var(feature)->GetListInputs(declared, declaredRoles), Ok);
    // The foreign point goes together with its role "E", so the remaining input keeps the role "S"
    // that was declared for it.
    EXPECT_EQ(declared, QORListValQORBaseUnknown_var{start});
    EXPECT_THAT(*declaredRoles, ElementsAre("S"));

    const QORIIcon_var icon = shown;
    EXPECT_EQ(icon->SetIconName("I_Bracket"), Ok);
    QORUnicodeString iconName;
    // The name set through the helper is read from the template first and then through the helper,
    // so both sides have to agree.
    QORIIcon_var(feature)->GetIconName(iconName);
    EXPECT_EQ(iconName, "I_Bracket");
    EXPECT_EQ(icon->GetIconName(iconName), Ok);
    EXPECT_EQ(iconName, "I_Bracket");

    QORPathElement path;
    // No destination and no new input have been set on this helper, so there is no import yet to
    // which a path could lead.
    EXPECT_EQ(shown->GetPathImportForInput(1, path), Fail);
    EXPECT_EQ(shown->SetCatalogDescription(nullptr), Ok);
    EXPECT_EQ(shown->SetUpdateBehavior(true), Ok);
}

}  // namespace
