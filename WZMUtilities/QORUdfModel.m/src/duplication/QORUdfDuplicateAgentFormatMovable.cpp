/*
 * Copies features by way of movable contents and places the copies at a destination.
 * MechanicalInstantiate checks the features, clones them and keeps their contents in
 * work_.contents; MechanicalInsert later turns each content into the matching one of the copies
 * and aggregates it. The association between sources and copies in work_.table links the two
 * steps, so inserting works only after a successful instantiation. Imported results and the
 * fathers used for automatic names are brought up to date separately, by walking down through the
 * copies.
 */
#include "Messages.h"
#include "WZMUtilities/QORUdfDuplicateAgentFormat.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "templates/QORUdfInstantiationError.h"
#include "view/QORIVisProperties.h"
#include "view/QORModelEvents.h"

using Contents = QORMmiMovableContentServices;

// Reports and answers Fail in one, so that a caller can leave with a single return statement.
QORResult QORUdfDuplicateAgentFormat::DuplicateError(const QORMessage& message) {
    QORUdfInstantiationError::Report(message(), QORUdfSeverity::Fatal);
    return QORResult::Fail;
}

// The checks of order, destination and movability all precede the cloning, so a selection refused
// by them has not been copied.
QORResult QORUdfDuplicateAgentFormat::MechanicalInstantiate(const Features& features) {
    // Emptied first and filled only once the clones are complete, so that after a failed run
    // MechanicalInsert finds nothing to insert and fails too.
    work_.contents.RemoveAll();
    if (route_ == Route::ConsecutiveContents && QORMmiMovableContent::CheckConsecutivity(features) != QORResult::Ok)
        return DuplicateError(msg::kErrorConsecutivity);
    const QORIPrtContCCPManagement_var paste = container_;
    const QORMmiDestination destination = paste ? paste->GetPasteDestination() : QORMmiDestination{};
    if (!destination.target) return DuplicateError(msg::kErrorInstantiateSel);

    QORMmiMovableContents contents;
    if (Contents::CreateMovableContents(features, destination, contents) != QORResult::Ok)
        return DuplicateError(msg::kErrorInstantiateMovable);
    if (Failed(Contents::ValidateMovableContents(contents))) return DuplicateError(msg::kErrorInstantiateSel);

    if (!work_.table) return DuplicateError(msg::kErrorInstantiateCreate);
    const auto clones = QORMechanicalInstanciateServices::MechanicalCloneByList(features, container_, *work_.table);
    // A clone is needed for each feature; fewer or more would leave sources and copies unmatched.
    if (!clones || clones->Size() != features.Size()) return DuplicateError(msg::kErrorInstantiateCreate);
    work_.contents = std::move(contents);
    for (const auto& [source, copy] : *work_.table) {
        QOREvents::Raise(copy, kCopied);
        CopyGraphicProperties(source, copy);
    }
    return QORResult::Ok;
}

QORResult QORUdfDuplicateAgentFormat::MechanicalInsert(const QORMmiDestination& destination) {
    const auto isInserted = [&](const QORMmiMovableContent& content) {
        return Succeeded(InsertCopiesOf(content, destination));
    };
    // The test for emptiness is needed because all_of is true for an empty list. The first content
    // that cannot be inserted ends the loop, and those before it stay where they were put.
    if (work_.contents.IsEmpty() || !std::ranges::all_of(work_.contents, isInserted))
        return DuplicateError(msg::kErrorInsert);
    UpdateAutoNameFather(QOROrEmpty(work_.selectionCopies));
    return QORResult::Ok;
}

// The stored content describes the sources, so an equivalent one is made here from their copies
// and given the parent of the sources as its reference.
QORResult QORUdfDuplicateAgentFormat::InsertCopiesOf(const QORMmiMovableContent& content,
                                                     const QORMmiDestination& destination) const {
    QORMmiMovableContents copies;
    if (Contents::CreateMovableContents(GetAssociated(content.GetMovableList()), destination, copies) !=
            QORResult::Ok ||
        copies.IsEmpty())
        return QORResult::Fail;
    QORMmiMovableContent& copy = copies[1];
    // They are in place already when the copy is connected a second time.
    if (copy.GetDirectParent()) return QORResult::Ok;
    copy.SetReferenceParent(content.GetDirectParent());
    // Another destination is looked for or created only if the copy cannot be aggregated at the
    // place it already names.
    if (Failed(QORMmrDestinationManager::CanBeAggregated(copy)) &&
        Failed(QORMmrDestinationManager::FindOrCreateDestination(copy)))
        return QORResult::Fail;
    return QORMmrDestinationManager::Aggregate(copy);
}

// More than a lookup: it first carries the properties and the graphic properties of each source
// over to its copy.
QORUdfDuplicateAgentFormat::Features QORUdfDuplicateAgentFormat::GetAssociated(const Features& sources) const {
    for (const auto& source : sources) {
        CopyProperties(source, GetDuplicated(source));
        CopyGraphicProperties(source, GetDuplicated(source));
    }
    return CopiesOf(sources);
}

// Goes down into sets and refreshes the features whose status is not HasHistory. The first failure
// ends the walk; otherwise the answer is that of the last set or refreshed feature, and False if
// there was neither.
QORResult QORUdfDuplicateAgentFormat::MechanicalUpdateImports(const Features& copies) const {
    QORResult result = QORResult::False;
    for (const auto& copy : copies) {
        if (QORMmrSetServices::IsASet(copy) == QORResult::Ok) {
            result = MechanicalUpdateImports(QORIDescendants_var(copy)->GetDirectChildren());
        } else if (QORMmrDatumServices::GetDatumStatus(copy) != QORMmrDatumServices::Status::HasHistory) {
            // Without a table there is no known source, and the import is then duplicated with a
            // null one.
            const QORISpecObject_var source =
                work_.table ? QORISpecObject_var{work_.table->WasAssociatedTo(copy)} : nullptr;
            result = QORMfImportServices::DuplicateResult(copy, source);
        }
        if (Failed(result)) break;
    }
    return result;
}

// Covers the whole tree under the features, and ends where a feature has no children. A
// three-dimensional geometrical element contributes the features that it contains on the fly
// instead of its direct children.
void QORUdfDuplicateAgentFormat::UpdateAutoNameFather(const Features& features) {
    for (const auto& feature : features) {
        const QORIDescendants_var group = feature;
        const Features children = feature.IsAKindOf(kGeometricalElement3D)
                                      ? QORMfGraphServices::ContainsOnTheFlyFeatures(feature)
                                  : group ? group->GetDirectChildren()
                                          : Features{};
        for (const auto& child : children) {
            child->SetAutoNameFather(QORMmrDestinationManager::ComputeAutoNameFather(feature));
            // Raised after the father has been set, so that a listener already sees the new one.
            QOREvents::Raise(feature, QORCreate, child);
        }
        UpdateAutoNameFather(children);
    }
}
