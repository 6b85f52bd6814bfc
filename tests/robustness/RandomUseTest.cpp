/*
 * Drives one Session through a run of random actions and, after each, compares two documents with
 * a plain record of what they should hold. Act draws an action by weight, the action keeps
 * bosses_, chains_ or defined_ in step with what it does, and ExpectAsReckoned works out volume
 * and points from those records. Records hold names instead of handles, since SaveAndOpen puts
 * newly opened documents in the place of the old. One generator feeds every choice of a session,
 * so a seed repeats a run, and a draw added or removed alters what follows it.
 */
#include <cstdlib>
#include <iostream>
#include <random>

#include "build/PlacedFeatures.h"
#include "instantiation/Instantiation.h"
#include "mechanical/QORICutAndPastable.h"
#include "templates/QORITemplateInstanceReplace.h"
#include "view/QORIVisProperties.h"

namespace {

using enum QORResult;

/// A number from the environment, or `fallback`.
std::uint64_t Setting(const char* name, std::uint64_t fallback) {
    // The fallback serves only when the variable is not set. Text that does not begin with a
    // number reads as 0, and "12x" reads as 12.
    const char* value = std::getenv(name);
    return value ? std::strtoull(value, nullptr, 10) : fallback;
}

/// A designer at work, by chance, on a plate of bosses and on a part of chains, beside a plain reckoning of what the
/// two must come to: the plate's volume from the bosses' heights, and each chain's last point from its first ratio.
class Session {
public:
    explicit Session(std::uint64_t seed) : random_{seed} {
        plate_.SetCurrentFeature(plateModel_.inputs);
        // Named so that PlaceBoss can find the plane again after the plate has been saved and
        // opened.
        Named(plateModel_.TopPlane(), "Top");
    }

    void Act() {
        const std::vector<std::pair<int, void (Session::*)()>> actions{
            {4, &Session::PlaceBoss},     {4, &Session::PlaceChain},   {2, &Session::Cancel},
            {3, &Session::EditBoss},      {2, &Session::EditChain},    {2, &Session::ReplaceBoss},
            {2, &Session::SwitchBoss},    {2, &Session::PasteChain},   {2, &Session::DeleteBoss},
            {1, &Session::DeleteChain},   {1, &Session::SaveAndOpen},  {3, &Session::Misuse},
            {1, &Session::Define},        {3, &Session::PlaceDefined}, {1, &Session::EditDefined},
            {1, &Session::DeleteDefined},
        };
        int total = 0;
        for (const auto& action : actions) total += action.first;
        // The weights come to 34, so this is a number from 0 to 33.
        int pick = Below(total);
        // The part stays of a size at which each action costs about the same, however long the run.
        if (chains_.size() >= kMostChains) return DeleteChain();
        if (bosses_.size() >= kMostBosses) return DeleteBoss();
        // Each weight is taken off until pick falls below 0. A pick of 9 goes to 5, 1 and -1 and
        // so ends at Cancel, which answers to 8 and 9.
        for (const auto& [weight, action] : actions) {
            pick -= weight;
            if (pick < 0) return (this->*action)();
        }
    }

    // A failed ASSERT leaves only this method, so the caller has to ask HasFailure before it goes
    // on.
    void ExpectAsReckoned() const {
        ASSERT_TRUE(IsConsistent(plate_.Document()));
        ASSERT_TRUE(IsConsistent(site_.Document()));
        double volume = Plate::kVolume;
        // An inactive boss adds no volume but keeps its record, and its height counts again once
        // it is activated.
        for (const auto& boss : bosses_) volume += boss.active ? Boss::Volume(boss.height) : 0;
        ASSERT_NEAR(plate_.Volume(), volume, 1e-4);
        for (const auto& chain : chains_) {
            ASSERT_THAT(PositionOf(Placed(chain.points.back())),
                        IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd, chain.ratio)))
                << chain.points.back();
        }
    }

    // An action sets this before its main call, so the text is there if that call fails. One that
    // returns early leaves the text of the action before.
    const std::string& Last() const { return last_; }

private:
    struct PlacedBoss {
        QORUnicodeString name;
        int slot;
        double height;
        bool active = true;
    };
    struct PlacedChain {
        // In the order of the chain: EditChain sets the ratio on the first, and the position of
        // the last is checked.
        std::vector<QORUnicodeString> points;
        double ratio;
        /// One user feature in the place of the points.
        bool feature = false;
    };
    /// A template defined during the session from the points of a chain, which stand on the site's two points.
    struct DefinedTemplate {
        QORUnicodeString name;
        bool feature;
        // These names may no longer be found: DeleteChain takes the points away and leaves this
        // list as it is.
        std::vector<QORUnicodeString> sources;
    };

    // Act answers a full list of chains or bosses with a deletion, and an action adds at most one
    // of them, so these two sizes are not passed. Define itself keeps to the limit on templates.
    static constexpr std::size_t kMostChains = 24;
    static constexpr std::size_t kMostBosses = 8;
    static constexpr std::size_t kMostTemplates = 6;

    // Gives 0 to bound - 1. The bound must be at least 1, so callers rule out an empty list first.
    // The standard does not fix how the distribution uses the generator, so a seed may give
    // another run with another standard library.
    int Below(int bound) { return std::uniform_int_distribution<int>{0, bound - 1}(random_); }
    // Whole numbers from 4 to 16.
    double Height() { return 4 + Below(13); }
    // One of 0.25, 0.5 and 0.75.
    double Ratio() { return 0.25 * (1 + Below(3)); }

    /// A free place on the plate, away from every other boss; -1 when there is none.
    int FreeSlot() {
        std::vector<int> free;
        for (int slot = 0; slot < 36; ++slot) {
            if (std::ranges::none_of(bosses_, [&](const auto& boss) { return boss.slot == slot; }))
                free.push_back(slot);
        }
        return free.empty() ? -1 : free[Below(static_cast<int>(free.size()))];
    }
    /// The centre of a slot, made the first time that it is asked for, so that the plate does not grow with the run.
    QORISpecObject_var PointOfSlot(int slot) const {
        const QORUnicodeString name = "Slot" + QORUnicodeString::FromNumber(slot);
        if (auto point = plate_.Find(name)) return point;
        // Found by name, since the handle that the constructor used belongs to the document as it
        // was before any reopening.
        plate_.SetCurrentFeature(plate_.Find("Inputs"));
        // Slots run along rows of six: slot 8 is row 1, column 2, and its centre lies at 80, 50,
        // 10.
        const int row = slot / 6;
        const int column = slot % 6;
        return Named(plate_.AddPoint({20.0 + 30.0 * column, 20.0 + 30.0 * row, 10}), name);
    }
    // Shares its name with the Boss of Boss::Volume, which still resolves because a lookup before
    // :: passes over functions.
    QORISpecObject_var Boss(const PlacedBoss& boss) const { return plate_.Find(boss.name); }

    void PlaceBoss() {
        const int slot = FreeSlot();
        if (slot < 0) return;
        const double height = Height();
        const auto centre = PointOfSlot(slot);
        last_ = "place a boss of " + std::to_string(height) + " at " + std::to_string(slot);
        const QORUnicodeString name = "Boss" + QORUnicodeString::FromNumber(++made_);
        QORTemplatePlacement{bossFeature_, plate_.MainBody()}
            .SetInput("Support", plate_.Find("Top"))
            .SetInput("Centre", centre)
            .SetParameter("Height", height)
            .Finish(name);
        // Recorded after Finish, so a placement that throws leaves no record of a boss.
        bosses_.push_back({name, slot, height});
    }

    void PlaceChain() {
        const double ratio = Ratio();
        last_ = "place a chain of " + std::to_string(ratio);
        const auto copies = QORTemplatePlacement{chainTemplate_, site_.Find("Site")}
                                .SetInput("Start", site_.Find("Start"))
                                .SetInput("End", site_.Find("End"))
                                .SetParameter("Ratio", ratio)
                                .Finish();
        Remember(copies, ratio);
    }

    // Gives each copy a name of its own and keeps the names as the record of the chain. The order
    // of the copies must be that of the chain, because front() and back() are later taken as its
    // first and last points.
    void Remember(const QORListValQORISpecObject_var& copies, double ratio, bool feature = false) {
        PlacedChain chain{{}, ratio, feature};
        for (const auto& copy : copies)
            chain.points.push_back(Named(copy, "C" + QORUnicodeString::FromNumber(++made_))->GetDisplayName());
        chains_.push_back(std::move(chain));
    }

    /// Begins a placement, takes it some way and gives it up.
    void Cancel() {
        const int steps = Below(4);
        last_ = "cancel after " + std::to_string(steps) + " steps";
        const bool onPlate = Below(2) == 0;
        // Goes out of scope without Finish. No record is touched, so the next check expects the
        // same volume and points as before.
        QORTemplatePlacement placement{onPlate ? bossFeature_ : chainTemplate_,
                                       onPlate ? plate_.MainBody() : site_.Find("Site")};
        // PlaceBoss uses Centre and Height, PlaceChain uses Start, so either template is also
        // offered names meant for the other. QORTry lets such a call be refused without ending the
        // run.
        if (steps > 0) QORTry([&] { placement.SetInput("Centre", PointOfSlot(0)); });
        if (steps > 1) QORTry([&] { placement.SetInput("Start", site_.Find("Start")); });
        if (steps > 2) QORTry([&] { placement.SetParameter("Height", 30.0); });
    }

    template <class Item>
    Item* AnyOf(std::vector<Item>& items) {
        // The pointer holds until the list grows or loses an item. An empty list gives null and
        // uses up no random number.
        return items.empty() ? nullptr : &items[Below(static_cast<int>(items.size()))];
    }

    void EditBoss() {
        PlacedBoss* boss = AnyOf(bosses_);
        if (!boss) return;
        boss->height = Height();
        last_ = "edit " + boss->name.Utf8();
        ASSERT_EQ(HeightOf(Boss(*boss))->Valuate(boss->height), Ok);
    }

    void EditChain() {
        PlacedChain* chain = AnyOf(chains_);
        if (!chain) return;
        chain->ratio = Ratio();
        last_ = "edit " + chain->points.front().Utf8();
        const QORISpecObject_var first = Placed(chain->points.front());
        // A chain placed as a user feature has one name in points, and its ratio is set through
        // the parameter that HeightOf finds. For a copied chain it is the Ratio of the first
        // point.
        ASSERT_EQ((chain->feature ? HeightOf(first) : QORCke_GetParm(first, "Ratio"))->Valuate(chain->ratio), Ok);
    }

    void ReplaceBoss() {
        PlacedBoss* boss = AnyOf(bosses_);
        if (!boss || !boss->active) return;
        last_ = "replace " + boss->name.Utf8();
        const QORITemplateInstanceReplace_var old = Boss(*boss);
        QORUnicodeString message;
        QORBaseUnknown_var instance;
        bool valuated = false;
        old->SetReplaceOptions({.deleteOld = true, .runValuator = true});
        ASSERT_EQ(old->InstantiateAndReplace(tallBossFeature_, message, instance, valuated), Ok) << message.Utf8();
        ASSERT_EQ(old->EndReplace(), Ok);
        // The new instance comes from the template set to 12 and is not expected to take over the
        // old height: a boss of 7 now counts as 12. The name in the record stays, so the new
        // instance must answer to it.
        boss->height = 12;
    }

    void SwitchBoss() {
        PlacedBoss* boss = AnyOf(bosses_);
        if (!boss) return;
        // Turned first, as the text and the call below both go by the new state.
        boss->active = !boss->active;
        last_ = (boss->active ? "activate " : "deactivate ") + boss->name.Utf8();
        const QORIMechanicalProperties_var properties = Boss(*boss);
        boss->active ? properties->Activate() : properties->InActivate();
    }

    void PasteChain() {
        PlacedChain* chain = AnyOf(chains_);
        if (!chain) return;
        last_ = "paste " + chain->points.front().Utf8();
        QORListValQORISpecObject_var points;
        for (const auto& name : chain->points) points.Append(Placed(name));
        const QORISpecObject_var set = site_.Find("Site");
        const auto copies = QORICutAndPastable_var(site_.Container())
                                ->Paste(points, QORPathOf(set), *QORFormat::GetRegisteredFormat(QORFormat::kLinked));
        // Remember adds to chains_, after which the pointer may no longer hold, so nothing may use
        // it from here on. The copy is reckoned by a ratio of its own: when its source is edited
        // from 0.25 to 0.75, the copy is still expected at 0.25.
        Remember(copies, chain->ratio, chain->feature);
    }

    /// Makes a copy template or a user feature of the points of a chain, as they are now.
    void Define() {
        PlacedChain* chain = AnyOf(chains_);
        if (!chain || chain->feature || defined_.size() >= kMostTemplates) return;
        DefinedTemplate defined{"T" + QORUnicodeString::FromNumber(++made_), Below(2) == 0, chain->points};
        last_ = "define " + defined.name.Utf8() + (defined.feature ? " as a user feature of " : " as a copy of ") +
                chain->points.front().Utf8();
        QORListValQORISpecObject_var points;
        for (const auto& name : chain->points) points.Append(Placed(name));
        if (defined.feature) {
            // As for the chain's own user feature, the last point is the one output.
            for (const auto& point : points) {
                if (point != points.Last()) QORIVisProperties_var(point)->SetShowAttr(QORShowAttr::Hidden);
            }
        }
        // The list counts from 1, so points[1] is the first point of the chain, the one whose
        // Ratio EditChain sets.
        const QORIUdfFeature_var reference =
            (defined.feature ? QORTemplateDefinition::UserFeature(defined.name, points)
                             : QORTemplateDefinition::CopyTemplate(defined.name, points))
                .NameInput(site_.Find("Start"), "Start")
                .NameInput(site_.Find("End"), "End")
                .Publish(QORCke_GetParm(points[1], "Ratio"), "Ratio")
                .Reference();
        ASSERT_TRUE(reference);
        // Reference finds a template by this name alone, so the feature has to bear it exactly.
        ASSERT_EQ(
            QORISpecObject_var { reference } -> GetDisplayName(), defined.name);
        defined_.push_back(std::move(defined));
    }

    /// A feature placed in the site's set. The components of a user feature defined there take the names of their
    /// sources, so a name alone is not enough.
    QORISpecObject_var Placed(const QORUnicodeString& name) const {
        const QORISpecObject_var set = site_.Find("Site");
        for (const auto& found : site_.Container()->FindByName(name)) {
            if (found->GetFather() == set) return found;
        }
        return nullptr;
    }

    /// A template defined in the session, found again by its name: handles do not outlive an open.
    QORIUdfFeature_var Reference(const DefinedTemplate& defined) const { return site_.Find(defined.name); }

    void PlaceDefined() {
        const DefinedTemplate* defined = AnyOf(defined_);
        if (!defined) return;
        const double ratio = Ratio();
        last_ = "place " + defined->name.Utf8() + " with " + std::to_string(ratio);
        // Held in a lambda because the same calls have two expected outcomes: an error when a copy
        // template has lost sources, a new chain otherwise.
        const auto place = [&] {
            return QORTemplatePlacement{Reference(*defined), site_.Find("Site")}
                .SetInput("Start", site_.Find("Start"))
                .SetInput("End", site_.Find("End"))
                .SetParameter("Ratio", ratio)
                .Finish();
        };
        // A copy template is its sources: once one of them is deleted, it has nothing to copy, and says so.
        if (!defined->feature && SourcesOf(*defined).Size() != static_cast<int>(defined->sources.size())) {
            EXPECT_THROW(place(), QORError);
            return;
        }
        Remember(place(), ratio, defined->feature);
    }

    /// Those of the features that a template was defined from that are still there.
    QORListValQORISpecObject_var SourcesOf(const DefinedTemplate& defined) const {
        QORListValQORISpecObject_var sources;
        for (const auto& name : defined.sources) {
            if (const auto source = Placed(name)) sources.Append(source);
        }
        return sources;
    }

    /// Defines a user feature anew from its sources, as the edit command does, while they are all there.
    void EditDefined() {
        const DefinedTemplate* defined = AnyOf(defined_);
        if (!defined || !defined->feature) return;
        const auto sources = SourcesOf(*defined);
        if (sources.Size() != static_cast<int>(defined->sources.size())) return;
        last_ = "edit " + defined->name.Utf8();
        // No record changes, since the sources are the same as before.
        Edit(Reference(*defined), sources);
    }

    /// What was placed of a template stays when it goes.
    void DeleteDefined() {
        if (defined_.empty()) return;
        const auto defined = defined_.begin() + Below(static_cast<int>(defined_.size()));
        last_ = "delete " + defined->name.Utf8();
        LifeCycleObject_var(Reference(*defined))->remove();
        // Comes before the erase, after which the iterator no longer holds. Chains placed from the
        // template stay in chains_, so the next check still expects their points.
        ASSERT_FALSE(site_.Find(defined->name));
        defined_.erase(defined);
    }

    void DeleteBoss() {
        if (bosses_.empty()) return;
        const auto boss = bosses_.begin() + Below(static_cast<int>(bosses_.size()));
        last_ = "delete " + boss->name.Utf8();
        LifeCycleObject_var(Boss(*boss))->remove();
        // FreeSlot offers the slot again once the record is gone, and PointOfSlot then finds the
        // point that was left on the plate.
        bosses_.erase(boss);
    }

    void DeleteChain() {
        if (chains_.empty()) return;
        const auto chain = chains_.begin() + Below(static_cast<int>(chains_.size()));
        last_ = "delete " + chain->points.front().Utf8();
        // Goes from the last point back to the first, so that no point is removed ahead of those
        // that follow it in the chain and may stand on it.
        for (const auto& name : std::views::reverse(chain->points)) LifeCycleObject_var(Placed(name))->remove();
        chains_.erase(chain);
    }

    void SaveAndOpen() {
        last_ = "save and open";
        // The boss and chain templates come from models that are not reopened, so their handles
        // stay in use. Anything in the plate or the site has to be found again by name.
        plate_ = QORPartModeller{folder_.Reopen(plate_.Document(), "plate")};
        site_ = QORPartModeller{folder_.Reopen(site_.Document(), "site")};
    }

    /// Calls out of order, with null handles and positions out of range: each is refused and changes nothing.
    void Misuse() {
        // No case touches a record, so the check after this action shows whether a refused call
        // changed the volume or a point.
        const int kind = Below(5);
        last_ = "misuse " + std::to_string(kind);
        const bool onPlate = Below(2) == 0;
        const QORIUdfInstantiate_var instantiate = onPlate ? bossFeature_ : chainTemplate_;
        switch (kind) {
            case 0:
                EXPECT_THROW(QORTemplatePlacement(nullptr, plate_.Part()), QORError);
                break;
            case 1: {
                // Keeps a placement under way while wrong inputs are offered, and gives it up at
                // the end of the block.
                const QORTemplatePlacement placement{instantiate, onPlate ? plate_.MainBody() : site_.Find("Site")};
                EXPECT_EQ(instantiate->SetNewInput(1, QORPathElement{}), Fail);
                EXPECT_EQ(instantiate->SetNewInput(99, QORPathOf(site_.Find("End"))), Fail);
                break;
            }
            case 2:
                // This action has begun no placement that could be ended.
                QORTry([&] { instantiate->EndInstantiate(); });
                QORTry([&] { instantiate->Reset(); });
                break;
            case 3:
                if (PlacedBoss* boss = AnyOf(bosses_)) {
                    const QORIUdfFeatureInstance_var instance = Boss(*boss);
                    QORBaseUnknown_var output;
                    ASSERT_EQ(instance->Init(), Ok);
                    // A boss takes two inputs, Support and Centre, counted from 1, so 0 and 3 lie
                    // just outside the range.
                    EXPECT_EQ(instance->GetOutput(-1, output), Fail);
                    QORUnicodeString role;
                    EXPECT_EQ(instance->GetInputRole(0, role), Fail);
                    EXPECT_EQ(instance->GetInputRole(3, role), Fail);
                    EXPECT_EQ(instance->GetInput(3, output), Fail);
                    EXPECT_EQ(instance->SetNewInput("Centre", QORPathElement{}), Fail);
                    instance->Reset();
                }
                break;
            default:
                QORTry([&] { instantiate->Instantiate(nullptr); });
                // Later placements share this template, so it is reset before they use it.
                QORTry([&] { instantiate->Reset(); });
        }
    }

    std::mt19937_64 random_;
    // Declared before the modellers and so destroyed after them, since they may hold documents
    // opened from it.
    TemporaryFolder folder_;
    // Members are initialised in the order of their declaration, so each model has to stand before
    // the template or modeller made from it.
    Chain chainModel_;
    QORIUdfFeature_var chainTemplate_ = ChainTemplate(chainModel_);
    BossModel bossModel_;
    QORIUdfFeature_var bossFeature_ = BossFeature(bossModel_);
    // Set to 12 before the template is made from it. ReplaceBoss records the same number, so the
    // two must change together.
    BossModel tallBossModel_ = [] {
        BossModel model;
        model.boss.Height()->Valuate(12.0);
        return model;
    }();
    QORIUdfFeature_var tallBossFeature_ = BossFeature(tallBossModel_);
    Plate plateModel_;
    // Takes the place of plateModel_ after the constructor: SaveAndOpen assigns the reopened
    // document here, while the model stays with the first one.
    QORPartModeller plate_ = plateModel_;
    ChainSite siteModel_;
    QORPartModeller site_ = siteModel_;
    std::vector<PlacedBoss> bosses_;
    std::vector<PlacedChain> chains_;
    std::vector<DefinedTemplate> defined_;
    // Shared by the names of bosses, chain points and templates, and only counted up. A deleted
    // name is thus not given out again, so a lost source cannot be mistaken for a newer point.
    int made_ = 0;
    std::string last_;
};

/// QOR_RANDOM_SEED and QOR_RANDOM_ACTIONS repeat a run or make it longer.
TEST(RandomUse, KeepsTheDocumentsConsistentAndAsReckoned) {
    const std::uint64_t seed = Setting("QOR_RANDOM_SEED", std::random_device{}());
    const std::uint64_t actions = Setting("QOR_RANDOM_ACTIONS", 60);
    // Written and flushed before the session is made, so that the seed is known even if the run
    // crashes.
    std::cout << "QOR_RANDOM_SEED=" << seed << " QOR_RANDOM_ACTIONS=" << actions << std::endl;
    // Recorded as text, because a seed of 64 bits need not fit in an int.
    RecordProperty("seed", std::to_string(seed));
    Session session{seed};
    for (std::uint64_t action = 1; action <= actions; ++action) {
        SCOPED_TRACE(testing::Message() << "action " << action << " of seed " << seed << ": " << session.Last());
        session.Act();
        if (std::getenv("QOR_RANDOM_TRACE")) std::cout << action << ": " << session.Last() << std::endl;
        // The text of a trace is fixed where it is declared: the one above was built before Act
        // and this one names the action just done.
        SCOPED_TRACE(session.Last());
        session.ExpectAsReckoned();
        // Also stops after a failed EXPECT, such as one in Misuse, since later checks would build
        // on documents that no longer match the records.
        if (HasFailure()) return;
    }
}

}  // namespace
