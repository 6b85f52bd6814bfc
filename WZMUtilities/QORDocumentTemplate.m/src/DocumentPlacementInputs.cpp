/*
 * Finds, checks and sets the elements that take the place of a template's inputs while it is being
 * placed. A pick goes through FilterInput, which tests it without replacing anything, then
 * SetNewInput, which replaces the element, records the choice in the input and reroutes from the
 * old element to the new one. Both rest on VerifyReplace, which drives QORMcoReplaceObject.
 * UseIdenticalName sends candidates found by role through the same two steps. FindInput and
 * UseIdenticalName test first whether there is work under way, which holds the inputs.
 */
#include "DocumentPlacement.h"
#include "Messages.h"
#include "WZMUtilities/QORDocTemplateServices.h"
#include "mechanical/QORInputServices.h"
#include "runtime/QOREnvironment.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORUdfServicesReplace.h"

namespace {

using Services = QORDocTemplateServices;

// When this is set, SetNewInput leaves the user name of a chosen parameter alone instead of giving
// it the role of its input.
constinit QOREnvironmentSwitch noRenameOnInputParms{"DTE_NoRenameOnInputParms"};

// No product at all does not count as unloaded, so an element outside any product goes on to the
// ordinary checks.
bool IsNotLoaded(const QORIProduct_var& product) {
    return product && QORPrdWorkModeServices::GetWorkMode(product) != QORWorkMode::EditMode;
}

/// A role may say that it is a publication, as in "Publication:Anchor".
QORUnicodeString NameInRole(const QORUnicodeString& role) {
    // The character after the word is dropped with it: "Publication:Anchor" loses 11 + 1
    // characters and leaves "Anchor".
    const QORUnicodeString word = msg::kPublication();
    return role.StartsWith(word) ? role.SubString(word.GetLengthInChar() + 1) : role;
}

/// The path to what a publication offers, through those that only hand it on.
QORPathElement PathOfPublished(const QORIProduct_var& root, QORIPrdPublication_var publication) {
    // Both ways out go through `seen`. At the last publication nothing lies below, so
    // `publication` stays the same and is already listed; in a ring, the first one met again is
    // listed too.
    for (QORList<QORIPrdPublication_var> seen; !seen.Contains(publication);) {
        seen.Append(publication);
        if (const QORIPrdPublication_var below = publication->GetObject()) publication = below;
    }
    const QORIConnector_var connector = publication->GetObject();
    return Services::BuildPathFromProductToObject(root,
                                                  connector ? connector->GetPointedElement() : publication->GetObject(),
                                                  QORISpecObject_var(publication)->GetFather());
}

}  // namespace

// Answers null without work under way and for a number that the list does not have.
DocumentInput* DocumentPlacement::FindInput(int number) {
    return work_ && work_->inputs.HasPosition(number) ? &work_->inputs[number] : nullptr;
}

bool DocumentPlacement::ForcesReferenceLink(const DocumentInput& input) const {
    const QORMmuPartInfrastructureSettings& settings = Underway().contexts.Settings();
    return settings.keepsLinks && (settings.prefersReferenceLinks || input.isReference);
}

/// A contextual link cannot leave the assembly in which its part is designed.
bool DocumentPlacement::LiesInContextOf(const DocumentInput& input, const QORPathElement& pick) const {
    QORIPrdContext::Context context;
    // The context does not bind the pick when no links are kept, when a reference link is forced,
    // or when no loaded design context is found.
    if (!Underway().contexts.Settings().keepsLinks || ForcesReferenceLink(input) ||
        Services::GetContext(QORPartOf(input.old), context, QORLinkAccess::LoadedOnly) != QORResult::Ok)
        return true;
    // The path to what lies in an assembly's own document need not begin at the root.
    return QORDocumentOf(pick.GetLeaf()).IsAKindOf(kProductDocument) ||
           std::ranges::any_of(QORThoseAnswering<QORIProduct>(pick.FromRoot()),
                               [&](const auto& product) { return product->GetReferenceProduct() == context.root; });
}

QORMcoReplaceObject DocumentPlacement::ReplaceObjectOf(const QORISpecObject_var& replaced) const {
    QORMcoReplaceObject object{replaced};
    object.RemovePointingsBelongingTo({owner_.Feature()});
    object.NameChildren();
    return object;
}

// Answers the element that takes the place of `replaced`, or null with the reason in `message`; a
// null `replaced` gives no message. CheckOnly just asks whether the replacement would be accepted,
// while the other ways carry it out. `path` is written on success alone.
QORBaseUnknown_var DocumentPlacement::VerifyReplace(const DocumentInput& input, const QORPathElement& pick,
                                                    const QORISpecObject_var& replaced,
                                                    const QORBaseUnknown_var& replacing,
                                                    QORDocTemplate::Replacement how, QORPathElement& path,
                                                    QORUnicodeString& message, bool reversed) const {
    using enum QORDocTemplate::Replacement;
    if (!replaced) return nullptr;
    QORMcoReplaceObject object = ReplaceObjectOf(replaced);
    QORBaseUnknown_var result;
    if (how == CheckOnly) {
        if (object.CanBeReplacedBy(replacing)) result = replacing;
    } else {
        object.SetForReplacePath(how == ByPath ? pick
                                               : Services::BuildPathFromProductToObject(RootProduct(), replacing));
        if (const QORIOrientationFlag_var orientation = how == ByPath ? pick.GetLeaf() : replacing)
            object.SetReversed(how == ByPath ? orientation->IsReversed() : reversed);
        // This is a copy, so the choice made for one input does not reach the shared settings.
        QORMmuPartInfrastructureSettings settings = Underway().contexts.Settings();
        settings.prefersReferenceLinks = ForcesReferenceLink(input);
        result = object.Replace(settings);
    }
    if (!result) {
        message = object.GetMessage();
        return nullptr;
    }
    path = how == CheckOnly ? QORUdfPathAnalyse::FromElemToPath(result, pick)
                            : Services::BuildPathFromProductToObject(RootProduct(), result);
    return result;
}

// Ok does not yet mean accepted: when VerifyReplace refuses, `filtered` is left as it came in. A
// caller must pass it empty and test it afterwards, as Match does.
QORResult DocumentPlacement::FilterInput(const DocumentInput& input, const QORPathElement& pick,
                                         QORPathElement& filtered) const {
    if (pick.IsEmpty() || pick.Contains(newInstance_)) return QORResult::Fail;
    // A product that is not loaded passes unchecked; SetNewInput then switches it to edit mode.
    if (IsNotLoaded(pick.FindElement<QORIProduct>())) {
        filtered = pick;
        return QORResult::Ok;
    }
    const QORBaseUnknown_var candidate = pick.GetLeaf();
    const bool isParameterOfPart = input.Current().Answers<QORICkeParm>() && QORPartOf(input.Current());
    const auto wasPicked = [&](const DocumentInput& other) { return other.pick == pick; };
    // An element in a product document suits only an input that is a parameter of a part. After a
    // preview, whatever is already the pick of an input, this one included, is turned down.
    if ((!isParameterOfPart && QORDocumentOf(candidate).IsAKindOf(kProductDocument)) ||
        (Underway().wasPreviewed && std::ranges::any_of(Underway().inputs, wasPicked)) || !LiesInContextOf(input, pick))
        return QORResult::Fail;

    QORUnicodeString message;
    VerifyReplace(input, pick, input.Current(), candidate, QORDocTemplate::Replacement::CheckOnly, filtered, message);
    return QORResult::Ok;
}

// Fail also covers a pick that merely loads a product: the input is unchanged, and a further pick
// is needed to set it.
QORResult DocumentPlacement::SetNewInput(DocumentInput& input, const QORPathElement& pick) {
    if (pick.IsEmpty()) return QORResult::Fail;
    if (input.chosen && pick.Contains(input.chosen)) return QORResult::Ok;
    if (const QORIProduct_var product = pick.FindElement<QORIProduct>(); IsNotLoaded(product)) {
        QORPrdWorkModeServices::SwitchToEditMode(product);
        return QORResult::Fail;
    }

    const QORIOrientationFlag_var orientation = pick.GetLeaf();
    // Picking the same again can only turn it round.
    if (input.chosen && input.pick == pick) {
        if (!orientation) return QORResult::Ok;
        // The chosen element is replaced by itself, with the orientation of the new pick.
        QORMcoReplaceObject object = ReplaceObjectOf(input.chosen);
        object.SetReversed(orientation->IsReversed());
        return object.ReplaceBy(input.chosen);
    }

    // This must be read before `input.chosen` changes, since Reroute needs the element that was
    // current until now. A refused pick returns before the input is touched, so the former choice
    // stays.
    const QORISpecObject_var replaced = input.Current();
    QORPathElement chosenPath;
    QORUnicodeString message;
    const QORISpecObject_var replacing =
        VerifyReplace(input, pick, replaced, pick.GetLeaf(), QORDocTemplate::Replacement::ByPath, chosenPath, message);
    if (!replacing) return QORResult::Fail;

    if (input.chosen) Underway().obsolete.Append(input.chosen);
    if (const QORICkeParm_var parameter = replacing; parameter && !noRenameOnInputParms.IsSet())
        parameter->SetUserName(input.role);
    input.chosen = replacing;
    input.chosenPath = std::move(chosenPath);
    input.pick = pick;
    Underway().reroute.Reroute(replaced, replacing);
    return QORResult::Ok;
}

// The flag tells the outcome of the last candidate tried. A candidate in an unloaded product
// passes the filter but fails in SetNewInput, and so is no match.
bool DocumentPlacement::Match(DocumentInput& input, const QORPathElement& candidate) {
    QORPathElement filtered;
    input.wasMatchedByName = Succeeded(FilterInput(input, candidate, filtered)) && !filtered.IsEmpty() &&
                             Succeeded(SetNewInput(input, candidate));
    return input.wasMatchedByName;
}

void DocumentPlacement::UseIdenticalName() {
    if (!work_) return;
    // Publications go first and so win over plain names, as MatchAliases skips an input that
    // already has a choice.
    MatchPublications();
    MatchAliases();
}

void DocumentPlacement::MatchPublications() {
    const DocumentSet::Documents own = documents_.OfStructure();
    const auto publications = QOROrEmpty(Services::FindPublications(RootProduct(), Services::Depth::WithDescendants));
    for (DocumentInput& input : Underway().inputs) {
        for (const QORIPrdPublication_var publication : publications) {
            // `chosen` is tested for each candidate, so a refused one lets the next be tried and
            // the first success ends the matching. The template's own publications are no
            // candidates.
            if (!input.chosen && publication->GetName() == NameInRole(input.role) &&
                !own.Contains(QORDocumentOf(publication)))
                Match(input, PathOfPublished(RootProduct(), publication));
        }
    }
}

void DocumentPlacement::MatchAliases() {
    const DocumentSet::Documents own = documents_.OfStructure();
    DocumentSet::Documents searched{QORDocumentOf(RootProduct()->GetReferenceProduct())};
    for (const auto& component : RootProduct()->GetAllChildren())
        searched.Append(QORDocumentOf(component->GetReferenceProduct()));
    // Components may share a reference product: three instances of one part would have its
    // document searched three times.
    searched.RemoveDuplicates();
    searched.RemoveIf([&](const auto& document) { return !document || own.Contains(document); });

    for (DocumentInput& input : Underway().inputs) {
        for (const auto& document : searched) {
            for (const auto& namesake : document->GetMainContainer()->FindByName(NameInRole(input.role))) {
                if (!input.chosen) Match(input, Services::BuildPathFromProductToObject(RootProduct(), namesake));
            }
        }
    }
}
