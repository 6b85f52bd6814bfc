#include "robustness/TemplateKinds.h"

#include <memory>

#include "build/PlacedFeatures.h"
#include "document/QORDocumentServices.h"
#include "feature/QORIDescendants.h"
#include "instantiation/Instantiation.h"
#include "knowledge/QORLqeServices.h"
#include "own_feature/OwnFeatureTypes.h"
#include "product/QORIProduct.h"
#include "support/Checks.h"
#include "support/DocumentTemplates.h"
#include "support/Snapshot.h"
#include "templates/QORIMetaInputs.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORLqePattern.h"
#include "templates/QORMmrDuplicateObject.h"

namespace {

using enum QORResult;

/// Runs steps until one does not succeed.
QORResult Run(std::initializer_list<std::function<QORResult()>> steps) {
    QORResult result = Ok;
    for (const auto& step : steps) {
        result = step();
        if (Failed(result)) break;
    }
    return result;
}

/// The steps of the instantiation dialog, each answering its code.
struct Steps {
    explicit Steps(const QORBaseUnknown_var& reference) : object{reference} {}

    /// Chooses the destination, and the place in it: `where` itself with `mode`, or else the default place.
    QORResult Choose(const QORBaseUnknown_var& where, const QORUnicodeString& mode = {}) {
        QORPathElement path;
        QORPathElement place = QORPathOf(where);
        QORUnicodeString chosenMode = mode;
        QORResult result = object->SetDestinationPath(QORPathOf(where), path, destination);
        if (Succeeded(result) && mode.IsEmpty())
            result = object->GetDefaultDestinationOfInsertion(QORPathOf(destination), place, chosenMode);
        if (Succeeded(result)) result = object->SetDestinationPathOfInsertion(place, chosenMode);
        return result == NotImplemented ? Ok : result;
    }
    /// Sets the input of that role: by the template's own reckoning of roles where it has one, else as the dialog does
    /// with a wrapping helper, which presents inputs of its own: the pick is filtered first, at the role's position.
    QORResult SetInput(const QORUnicodeString& role, const QORBaseUnknown_var& input) const {
        const QORPathElement pick = QORPathOf(input);
        if (const QORHandle<QORUdfInstantiateAdapter> adapter{object}) return adapter->SetNewInputByRole(role, pick);
        QOROptionalObjects inputs;
        QOROptionalTexts roles;
        object->GetOldInputs(inputs, roles);
        const int number = QOROrEmpty(roles).Locate(role);
        QORPathElement filtered;
        return Run({[&] { return OkOrFail(number != 0); }, [&] { return object->FilterInput(number, pick, filtered); },
                    [&] { return object->SetNewInput(number, pick); }});
    }
    QORResult Instantiate() const { return object->Instantiate(destination); }

    QORIUdfInstantiate_var object;
    QORBaseUnknown_var destination;
};

/// Finds in the steps what is to be checked, ends the placement with `end`, then checks.
using Check = std::function<void(Steps& steps, const std::function<void()>& end)>;

/// A trial of the dialog's steps, on the destination of `watched`.
Trial DialogTrial(std::vector<QORDocument_var> watched, const std::shared_ptr<Steps>& steps,
                  const std::function<QORResult(Steps&)>& place, const Check& check) {
    return {.watched = std::move(watched),
            .place = [=] { return place(*steps); },
            .reset = [=] { EXPECT_EQ(steps->object->Reset(), Ok); },
            .endAndCheck = [=] { check(*steps, [&] { ASSERT_EQ(steps->object->EndInstantiate(), Ok); }); },
            .end = [=] { return steps->object->EndInstantiate(); }};
}

/// The boss on a plate, as a copy or as a user feature.
Trial BossTrial(const QORIUdfFeature_var& reference) {
    const auto plate = std::make_shared<Plate>();
    const auto top = plate->TopFace();
    const auto centre = plate->PointAt(30, 30);
    return DialogTrial(
        {plate->Document()}, std::make_shared<Steps>(reference),
        [=](Steps& steps) {
            return Run({[&] { return steps.Choose(plate->Part()); }, [&] { return steps.SetInput("Support", top); },
                        [&] { return steps.SetInput("Centre", centre); }, [&] { return steps.Instantiate(); }});
        },
        [=](Steps&, const auto& end) {
            end();
            EXPECT_NEAR(plate->Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
        });
}

/// Checks that the last point of a chain of ten, as `lastPoint` finds it, lies where the chain's formula says.
Check LastOfTen(const std::function<QORISpecObject_var(Steps&)>& lastPoint) {
    return [=](Steps& steps, const auto& end) {
        const QORISpecObject_var last = lastPoint(steps);
        end();
        EXPECT_THAT(PositionOf(last), IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd)));
    };
}

/// Gives a chain its inputs on a site.
using ChainInputs = std::function<QORResult(Steps&, const ChainSite&)>;

QORResult StartAndEnd(Steps& steps, const ChainSite& site) {
    return Run({[&] { return steps.SetInput("Start", site.start); }, [&] { return steps.SetInput("End", site.end); }});
}

/// A chain between the two points of a site, inside its set. The documents of the template may be watched as well.
Trial ChainTrial(const std::shared_ptr<Steps>& steps, const QORUnicodeString& mode, ChainInputs inputs,
                 const Check& check, std::vector<QORDocument_var> watched = {}) {
    const auto site = std::make_shared<ChainSite>();
    watched.insert(watched.begin(), site->Document());
    return DialogTrial(
        std::move(watched), steps,
        [=](Steps& placing) {
            return Run({[&] { return placing.Choose(site->set, mode); }, [&] { return inputs(placing, *site); },
                        [&] { return placing.Instantiate(); }});
        },
        check);
}

/// A chain of ten, whose last point `lastPoint` finds.
Trial ChainTrial(const QORBaseUnknown_var& reference, const QORUnicodeString& mode,
                 const std::function<QORISpecObject_var(Steps&)>& lastPoint) {
    return ChainTrial(std::make_shared<Steps>(reference), mode, StartAndEnd, LastOfTen(lastPoint));
}

/// What a linked copy has copied; empty when there is none.
QORListValQORISpecObject_var CopiesOf(const QORIUdfClonsetInstance_var& instance) {
    QOROptionalObjects copies;
    if (instance) instance->GetCopiedComponents(copies);
    return QORThoseAnswering<QORISpecObject>(QOROrEmpty(copies));
}

/// A linked copy of the chain, in a site that has one already. It lives from its creation on, and its copies stay when
/// it is deleted: to give it up is to delete them and it.
Trial LinkedCopyTrial() {
    const auto reference = ChainTemplate();
    const auto site = std::make_shared<ChainSite>();
    LinkedCopyOf(reference, *site);
    const auto instance = std::make_shared<QORIUdfFeatureInstance_var>();
    return {.watched = {site->Document()},
            .place =
                [=] {
                    *instance = LinkedCopyOf(reference, *site);
                    if (!*instance) return Fail;
                    return Run({[&] { return (*instance)->Init(); },
                                [&] { return (*instance)->SetNewInput("Start", QORPathOf(site->start)); },
                                [&] { return (*instance)->SetNewInput("End", QORPathOf(site->end)); }});
                },
            .reset =
                [=] {
                    if (!*instance) return;
                    const auto copies = CopiesOf(*instance);
                    EXPECT_EQ((*instance)->Reset(), Ok);
                    LifeCycleObject_var(*instance)->remove();
                    for (const auto& copy : copies) {
                        if (copy) LifeCycleObject_var(copy)->remove();
                    }
                },
            .endAndCheck =
                [=] {
                    EXPECT_THAT(PositionOf(CopiesOf(*instance).Last()),
                                IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd)));
                    EXPECT_EQ((*instance)->Reset(), Ok);
                }};
}

/// A formula of a product, whose copy in another product sums a parameter there and a published one.
Trial GenericTrial() {
    const SumModel sum;
    const QORISpecObject_var target = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    const QORISpecObject_var span = SumModel::AddParameter(target, "Span", 100);
    return DialogTrial(
        {QORDocumentOf(target)}, std::make_shared<Steps>(sum.reference),
        [=](Steps& steps) {
            return Run({[&] { return steps.Choose(target, kInsertAfter); },
                        [&] { return steps.SetInput("Width", span); }, [&] { return steps.Instantiate(); }});
        },
        [=, total = sum.total](Steps& steps, const auto& end) {
            const QORISpecObject_var copy = steps.object->GetInstantiated(total);
            end();
            ASSERT_TRUE(copy);
            copy->Update();
            EXPECT_EQ(QORICkeParm_var(copy)->AsReal(), 104);
        });
}

Trial DocumentTrial() {
    const auto bracket = std::make_shared<BracketTemplate>();
    const auto assembly = std::make_shared<BracketAssembly>();
    const auto anchor = assembly->Publish("Anchor1", {100, 50, 0});
    // A placement uses up the documents that it loads, reset or not: each one begins with a fresh load.
    const auto steps =
        std::make_shared<std::unique_ptr<DocumentSteps>>(std::make_unique<DocumentSteps>(bracket->Open()));
    const auto used = std::make_shared<bool>(false);
    return {.watched = {QORDocumentOf(assembly->assembly), assembly->frame.Document()},
            .place =
                [=] {
                    if (std::exchange(*used, true)) *steps = std::make_unique<DocumentSteps>(bracket->Open());
                    DocumentSteps& placing = **steps;
                    return Run({[&] { return placing.Pick(assembly->assembly); },
                                [&] { return placing.SetInput("Anchor", assembly->PathTo(anchor)); },
                                [&] { return placing.instantiate->Instantiate(placing.destination); }});
                },
            .reset = [=] { EXPECT_EQ((*steps)->instantiate->Reset(), Ok); },
            .endAndCheck =
                [=] {
                    ASSERT_EQ((*steps)->instantiate->EndInstantiate(), Ok);
                    ASSERT_EQ(assembly->Placed().Size(), 1);
                    EXPECT_THAT(BracketAssembly::CentreOf(assembly->Placed()[1]), IsAt(100, 50, 5));
                },
            .end = [=] { return (*steps)->instantiate->EndInstantiate(); }};
}

/// The boss as a user feature of the newer kind: a result of the application's solid type, beside its specification.
Trial NewerBossTrial() {
    auto level = std::make_shared<const QORLevelFlagOverride>(QORUdfLevelManager::NEW_USERFEATURE, true);
    const QORIUdfFeature_var reference = BossFeature(BossModel{BossModel::On::Face});
    QORIUdfFeatureUser_var(reference)->SetType(OwnFeatureTypes::kSolid);
    Trial trial = BossTrial(reference);
    trial.held = std::move(level);
    return trial;
}

/// The chain of three as a user feature of the newer kind and of the application's wireframe type: its result lies
/// where the third point does, and its further outputs where the first and the second do.
Trial NewerOutputsTrial() {
    const auto newer = std::make_shared<const NewerChain>();
    QORIUdfFeatureUser_var(newer->reference)->SetType(OwnFeatureTypes::kWireframe);
    Trial trial = ChainTrial(std::make_shared<Steps>(newer->reference), kInsertInside, StartAndEnd,
                             [=](Steps& steps, const auto& end) {
                                 const QORIUdfFeatureInstance_var result =
                                     steps.object->GetInstantiated(newer->reference);
                                 end();
                                 ASSERT_TRUE(result);
                                 QORBaseUnknown_var near;
                                 QORBaseUnknown_var far;
                                 ASSERT_EQ(result->GetOutput("Near", near), Ok);
                                 ASSERT_EQ(result->GetOutput("Far", far), Ok);
                                 EXPECT_THAT(PositionOf(near), IsAt(0, 1024, 0));
                                 EXPECT_THAT(PositionOf(far), IsAt(0, 1536, 0));
                                 EXPECT_THAT(PositionOf(QORISpecObject_var{result}), IsAt(0, 1792, 0));
                             },
                             {newer->chain.part.Document()});
    trial.held = newer;
    return trial;
}

/// The chain as a user feature whose two inputs are one meta-input "Ends", placed through the meta-inputs helper from
/// one pick: the site's set, whose points are named as the inputs. While it places, the helper gives the template's
/// meta-input the points of the pick, so the template's document is watched as well.
Trial MetaInputsTrial() {
    struct Model {
        Chain chain;
        QORIUdfFeature_var reference = ChainFeature(chain);
    };
    const auto model = std::make_shared<const Model>();
    QORBaseUnknown_var made;
    EXPECT_EQ(QORIMetaInputs_var(model->reference)->AddMetaInput("Ends", made), Ok);
    const QORIMetaInput_var ends = made;
    ends->AddSubInput(model->chain.start);
    ends->AddSubInput(model->chain.end);
    QORIMetaInputsHelper_var helper;
    EXPECT_EQ(
        QORIMetaInputsFactory_var(QORDocumentServices::GetSession())
            ->CreateHelper(QORIUdfInstantiate_var(model->reference), QORMetaInputsHelperKind::Instantiation, helper),
        Ok);
    Trial trial = ChainTrial(
        std::make_shared<Steps>(helper), kInsertInside,
        [](Steps& steps, const ChainSite& site) { return steps.SetInput("Ends", site.set); },
        LastOfTen([=](Steps& steps) { return QORISpecObject_var{steps.object->GetInstantiated(model->reference)}; }),
        {model->chain.part.Document()});
    trial.held = model;
    return trial;
}

/// A knowledge pattern of bosses as user features over two points; with `rerun`, after a first run over one point,
/// whose item the first new one replaces. A run that fails leaves the former item as it was, so there is nothing to
/// cancel.
Trial PatternTrial(bool rerun) {
    const auto plate = std::make_shared<Plate>();
    const QORIUdfFeature_var reference = BossFeature();
    const auto items = [&](std::initializer_list<double> xs) {
        std::vector<QORLqePattern::Inputs> made;
        for (const double x : xs) {
            QORLqePattern::Inputs inputs{nullptr, nullptr};
            for (int number = 1; number <= 2; ++number) {
                QORUnicodeString role;
                reference->GetInputRole(number, role);
                inputs[number] = role == "Support" ? plate->TopPlane() : plate->PointAt(x, 30);
            }
            made.push_back(inputs);
        }
        return made;
    };
    const auto pattern = std::make_shared<const QORLqePattern>("Bosses");
    // What stands on the former item's published parameter moves to the item that takes its place, or stays.
    QORICkeRelation_var formula;
    if (rerun) {
        const auto former = pattern->Run(reference, plate->MainBody(), items({30}));
        formula = plate->AddFormula(plate->AddParameter("Twice", 0.0), 0, {{2, HeightOf(former[1])}});
    }
    return {.watched = {plate->Document()},
            .place =
                [=, again = items({40, 100})] {
                    pattern->Run(reference, plate->MainBody(), again);
                    return Ok;
                },
            .reset = [] {},
            .endAndCheck =
                [=] {
                    const auto made = pattern->ItemsIn(plate->Part());
                    EXPECT_EQ(made.Size(), 2);
                    EXPECT_NEAR(plate->Volume(), Plate::kVolume + 2 * Boss::Volume(8), 1e-6);
                    if (formula) {
                        EXPECT_TRUE(QORISpecObject_var(formula)->DependsOn(
                            QORISpecObject_var{HeightOf(QORIUdfFeatureInstance_var{made[1]})}));
                    }
                }};
}

}  // namespace

const std::vector<TemplateKind>& TemplateKinds() {
    static const std::vector<TemplateKind> kinds{
        {"Copy", [] { return BossTrial(BossTemplate(BossModel{BossModel::On::Face})); }},
        {"LinkedCopy", LinkedCopyTrial},
        {"UserFeature", [] { return BossTrial(BossFeature(BossModel{BossModel::On::Face})); }},
        {"GenericTemplate", GenericTrial},
        {"Duplicator",
         [] {
             const Chain chain;
             const auto request = QORMake<QORMmrDuplicateObject>(QORListValQORBaseUnknown_var{chain.points});
             return ChainTrial(request, kInsertInside, [=](Steps& steps) {
                 return QORISpecObject_var{steps.object->GetInstantiated(chain.Last())};
             });
         }},
        {"Tool",
         [] {
             const Chain chain;
             return ChainTrial(chain.set, kInsertInside, [=](Steps& steps) {
                 return QORIDescendants_var(steps.object->GetInstantiated(chain.set))->GetChildAtPosition(10);
             });
         }},
        {"DocumentTemplate", DocumentTrial},
        {"NewerUserFeature", NewerBossTrial},
        {"NewerOutputs", NewerOutputsTrial},
        {"MetaInputsHelper", MetaInputsTrial},
        {"PatternItem", [] { return PatternTrial(false); }},
        // Once an item has taken the place of the former one, the update that follows is the part's: an item that it
        // cannot build stays in its place, out of date, as any feature does.
        {"PatternRerun", [] { return PatternTrial(true); }, {QORFaultSite::FeatureCreation, QORFaultSite::Replacement}},
    };
    return kinds;
}

std::string SnapshotOf(const std::vector<QORDocument_var>& documents) {
    std::string text = std::to_string(QORDocumentServices::ListDocuments().Size()) + " documents\n";
    for (const auto& document : documents) text += SnapshotOf(document);
    return text;
}

void ExpectNothingLeftOpen() {
    EXPECT_LE(QORLqeServices::GetPhase(), QORLqePhase::Idle);
    for (const auto& document : QORDocumentServices::ListDocuments()) EXPECT_FALSE(document->IsLocked());
}

void ExpectUndoneByResetAndThenPlaced(const Trial& trial, const std::string& before) {
    trial.reset();
    EXPECT_EQ(SnapshotOf(trial.watched), before);
    for (const auto& document : trial.watched) EXPECT_TRUE(IsConsistent(document));
    ExpectNothingLeftOpen();

    ASSERT_EQ(trial.place(), QORResult::Ok);
    trial.endAndCheck();
    ExpectNothingLeftOpen();
    for (const auto& document : trial.watched) EXPECT_TRUE(IsConsistent(document));
}
