#include "Catalogs.h"
#include "Messages.h"
#include "WZMUtilities/QORUdfDuplicateAgentFormat.h"
#include "checks/ScannedSet.h"
#include "definition/Locations.h"
#include "duplication/LinkCutting.h"
#include "feature/QORIAlias.h"
#include "feature/QORStartUp.h"
#include "instantiation/DestinationPart.h"
#include "knowledge/QORCkeDelayedMessage.h"
#include "knowledge/QORICkeRelation.h"
#include "knowledge/QORIParmPublisher.h"
#include "knowledge/QORLqeServices.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORMechanicalTypes.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"
#include "view/QORISelectionSet.h"

namespace {

constexpr int kLastNumberOfSelectionSets = 29;

/// A copied parameter still links to the relation of its source, unless that relation was copied too.
void DetachFromForeignRelation(const QORICkeParm_var& copy) {
    if (const auto relation = copy ? copy->Relation() : nullptr; relation && !relation->Parameters().Contains(copy))
        copy->ClearValuator();
}

/// A selection on "the solid before" has nothing to stand on when there is none.
void UnsetEmptySupport(const QORBaseUnknown_var& copy) {
    const QORSpecAttribute support{copy, QORMechanicalKeys::strSupport};
    const QORSpecAttribute designated = support.GetDesignated();
    if (copy.Answers<QORIMfBRep>() && designated && designated.GetName() == QORMechanicalKeys::strResultIN &&
        !support.GetSpecObject())
        support.Unset();
}

/// Leaves in a list, for the user to see, a trace of the element that is lost there.
void ReplaceByEmptyElement(const LinkPlace& link) {
    const QORISpecObject_var owner = link.attribute.GetOwner();
    const QORISpecObject_var lost = link.attribute.GetSpecObject(link.position);
    const QORStartUp* startUp = FindStartUp(owner->GetFeatContainer(), kDesignCatalog, kEmptyElement);
    if (!startUp) return;
    const QORISpecObject_var empty = startUp->Instanciate({}, owner->GetFeatContainer());
    QORIAlias_var(empty)->SetAlias(msg::kRemovedElement() + " (" + GetUdfSpecDisplayName(lost) + ")");
    QORIMmEmptyElem_var(empty)->SetRemovedElement(lost);
    QORIParmPublisher_var(owner)->Append(empty);
    link.attribute.SetSpecObject(empty, link.position);
}

QORUnicodeString FreeSetName(const QORUnicodeString& wanted, const QORListValQORUnicodeString& used) {
    QORUnicodeString name = wanted;
    for (int number = 2; number <= kLastNumberOfSelectionSets && used.Contains(name); ++number)
        name = wanted + "#" + QORUnicodeString::FromNumber(number);
    return name;
}

}  // namespace

QORResult QORUdfDuplicateAgentFormat::EndDuplicate(Purpose purpose) {
    const KnowledgePhase phase{KnowledgePhase::Copying, /*closeWith=*/KnowledgePhase::Finished};
    if (work_.table) FreeFromSources(*work_.table, purpose);
    // Copies that are not kept yet stay on record, so that a reset still finds them all.
    if (!work_.pending) {
        work_.table.reset();
        work_.copies.reset();
    }
    return QORResult::Ok;
}

void QORUdfDuplicateAgentFormat::FreeFromSources(const QORBaseUnknown_Associations& table, Purpose purpose) const {
    if (table.Size() == 0) return;
    const QORDocument_var origin = QORDocumentOf(table[1].source);
    for (const auto& [source, copy] : table) {
        if (origin == QORDocumentOf(container_)) {
            DetachFromForeignRelation(copy);
            continue;
        }
        UnsetEmptySupport(copy);
        for (const LinkPlace& link : LinksInto(origin, copy)) {
            const bool isTermOfRelation = link.attribute.IsList() && copy.Answers<QORICkeRelation>();
            if (purpose == Purpose::Instantiation || isTermOfRelation) {
                Cut(link);
            } else if (!KeepsLinksToSource(source, copy)) {
                link.attribute.IsList() ? ReplaceByEmptyElement(link) : Cut(link);
            }
        }
    }
}

/// In a rebuild, selections that are no inputs, and locations, stay as they are.
bool QORUdfDuplicateAgentFormat::KeepsLinksToSource(const QORBaseUnknown_var& source,
                                                    const QORBaseUnknown_var& copy) const {
    const bool isInput =
        std::ranges::any_of(work_.entries, [&](const Entry& entry) { return entry.oldInput == source; });
    return (copy.Answers<QORIMfBRep>() && source && !isInput) || IsBRepLocation(copy);
}

QORResult QORUdfDuplicateAgentFormat::DuplicateSelectionSet(const QORDocument_var& source,
                                                            const QORDocument_var& destination,
                                                            const QORListValQORBaseUnknown_var& objects) const {
    const QORISelectionSetsFactory_var from = source;
    const QORISelectionSetsFactory_var to = destination;
    if (!from || !to) return QORResult::Ok;
    const ScannedSet candidates{objects};
    QORListValQORUnicodeString usedNames;
    for (const auto& set : to->ListSelectionSets()) usedNames.Append(QORAliasOf(set));

    const auto sets = from->ListSelectionSets();
    // The copies of the sets come whole or not at all: those made before a failure go with it.
    std::vector<QORISelectionSet_var> copies;
    copies.reserve(sets.Size());
    try {
        for (const auto& set : sets) {
            QORISelectionSet_var made;
            for (const auto& element : set->ListElements()) {
                if (element.Answers<QORIBRepAccess>() || !candidates.Contains(element)) continue;
                if (!made) {
                    made = to->CreateSelectionSet(FreeSetName(QORAliasOf(set), usedNames));
                    if (made) copies.push_back(made);
                }
                if (made) made->AddElement(QORPathOf(GetDuplicated(element)));
            }
        }
    } catch (...) {
        for (const auto& made : copies) RemoveUdfFeature(made);
        throw;
    }
    return QORResult::Ok;
}

QORResult QORUdfDuplicateAgentFormat::Reset() {
    if (work_.pending) {
        RemoveCopies();
        if (const QORIPrtManagement_var part = QORPartOf(container_);
            part && currentForReset_ && QORPartOf(currentForReset_) == part)
            part->SetCurrentFeature(currentForReset_);
    }
    work_ = {};
    const auto [father, product] = std::exchange(productToDelete_, {});
    if (product) QORUdfRemoveProduct(father, product);
    return QORResult::Ok;
}

void QORUdfDuplicateAgentFormat::RemoveCopies() const {
    // Taking back copies that the designer never kept is nothing to tell of.
    const QORCkeDelayedMessage::Silence quiet;
    // Removing the copy of a boolean operation may change how the body that it referred to is shown.
    std::vector<std::pair<QORIMechanicalVisu_var, int>> states;
    for (const auto& body : QORThoseAnswering<QORIMechanicalVisu>(QOROrEmpty(work_.selection)))
        states.emplace_back(body, body->GetVisuState());
    // The copies as they were recorded when they were made: a source that has gone since finds its copy no more.
    // Only a copy that failed half-way has no record yet; then the sources lead to their copies, and the table still
    // holds the copies of sources deleted since.
    Features copies;
    if (work_.copies) {
        copies = *work_.copies;
    } else {
        copies = CopiesOf(QOROrEmpty(work_.sources));
        if (work_.table) {
            for (const auto& [source, copy] : *work_.table) {
                if (!source && copy) copies.Append(QORISpecObject_var{copy});
            }
        }
    }
    for (const auto& copy : copies) {
        if (copy) RemoveUdfFeature(copy);
    }
    for (const auto& [body, state] : states) body->SetVisuState(state);
}
