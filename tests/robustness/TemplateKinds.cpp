#include "robustness/TemplateKinds.h"

#include <memory>

#include "feature/QORIDescendants.h"
#include "instantiation/Instantiation.h"
#include "product/QORIProduct.h"
#include "support/DocumentTemplates.h"
#include "templates/QORMmrDuplicateObject.h"

namespace {

using enum QORResult;

/// The steps of the instantiation dialog, each answering its code.
struct Steps {
    explicit Steps(const QORBaseUnknown_var& reference) : object{QORIUdfInstantiate_var{reference}} {}

    /// Chooses the destination, and the place in it: `where` itself with `mode`, or else the default place.
    QORResult Choose(const QORBaseUnknown_var& where, const QORUnicodeString& mode = {}) {
        QORPathElement path, place = QORPathOf(where);
        QORUnicodeString chosenMode = mode;
        QORResult result = object->SetDestinationPath(QORPathOf(where), path, destination);
        if (Succeeded(result) && mode.IsEmpty())
            result = object->GetDefaultDestinationOfInsertion(QORPathOf(destination), place, chosenMode);
        if (Succeeded(result)) result = object->SetDestinationPathOfInsertion(place, chosenMode);
        return result == NotImplemented ? Ok : result;
    }
    QORResult SetInput(const QORUnicodeString& role, const QORBaseUnknown_var& input) {
        return object->SetNewInputByRole(role, QORPathOf(input));
    }
    QORResult Instantiate() { return object->Instantiate(destination); }

    QORUdfInstantiationError error;
    QORHandle<QORUdfInstantiateAdapter> object;
    QORBaseUnknown_var destination;
};

/// Runs steps until one does not succeed.
QORResult Run(std::initializer_list<std::function<QORResult()>> steps) {
    QORResult result = Ok;
    for (const auto& step : steps) {
        if (Failed(result = step())) break;
    }
    return result;
}

/// Finds in the steps what is to be checked, ends the placement with `end`, then checks.
using Check = std::function<void(Steps& steps, const std::function<void()>& end)>;

/// A trial of the dialog's steps, on the destination of `watched`.
Trial DialogTrial(const QORDocument_var& watched, const std::shared_ptr<Steps>& steps,
                  std::function<QORResult(Steps&)> place, Check check) {
    return {.watched = {watched},
            .place = [=] { return place(*steps); },
            .reset = [=] { EXPECT_EQ(steps->object->Reset(), Ok); },
            .endAndCheck = [=] { check(*steps, [&] { ASSERT_EQ(steps->object->EndInstantiate(), Ok); }); }};
}

/// The boss on a plate, as a copy or as a user feature.
Trial BossTrial(const QORIUdfFeature_var& reference) {
    const auto plate = std::make_shared<Plate>();
    const auto top = plate->TopFace();
    const auto centre = plate->PointAt(30, 30);
    return DialogTrial(
        plate->Document(), std::make_shared<Steps>(reference),
        [=](Steps& steps) {
            return Run({[&] { return steps.Choose(plate->Part()); }, [&] { return steps.SetInput("Support", top); },
                        [&] { return steps.SetInput("Centre", centre); }, [&] { return steps.Instantiate(); }});
        },
        [=](Steps&, const auto& end) {
            end();
            EXPECT_NEAR(plate->Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
        });
}

/// A chain between the two points of a site: ten new points, of which the last lies where the chain's formula says.
Trial ChainTrial(const QORBaseUnknown_var& reference, const QORUnicodeString& mode,
                 std::function<QORISpecObject_var(Steps&)> lastPoint) {
    const auto site = std::make_shared<ChainSite>();
    return DialogTrial(
        site->Document(), std::make_shared<Steps>(reference),
        [=](Steps& steps) {
            return Run({[&] { return steps.Choose(site->set, mode); },
                        [&] { return steps.SetInput("Start", site->start); },
                        [&] { return steps.SetInput("End", site->end); }, [&] { return steps.Instantiate(); }});
        },
        [=](Steps& steps, const auto& end) {
            const QORISpecObject_var last = lastPoint(steps);
            end();
            EXPECT_THAT(PositionOf(last), IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd)));
        });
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
        QORDocumentOf(target), std::make_shared<Steps>(sum.reference),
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
    };
    return kinds;
}
