/*
 * Finds part numbers and document names that do not collide with those already there.
 * PartNumberRenaming notes the numbers when it is built, and both Rename and Restore work from
 * those notes, so passes do not pile suffix upon suffix. RenameDocuments takes its stems from the
 * main part numbers, and so has to run after the last renaming.
 */
#include "DocumentNames.h"

#include <map>

#include "Messages.h"
#include "WZMUtilities/QORDocTemplateServices.h"
#include "document/QORDocumentServices.h"
#include "knowledge/QORICkeRelation.h"

namespace {

// The result always differs from the former number. Without a suffix, P1 becomes P11, then P12;
// with the suffix _A it becomes P1_A, then P1_A2, because the plain suffix counts as the first
// try.
QORUnicodeString FreePartNumber(const QORUnicodeString& former, const QORUnicodeString& suffix,
                                const std::unordered_set<QORUnicodeString>& taken) {
    if (!suffix.IsEmpty() && !taken.contains(former + suffix)) return former + suffix;
    for (int number = suffix.IsEmpty() ? 1 : 2;; ++number) {
        if (auto candidate = former + suffix + QORUnicodeString::FromNumber(number); !taken.contains(candidate))
            return candidate;
    }
}

/// The first of `stem`, and `stem` with a number from `first` on, that names no other open document.
QORUnicodeString MakeUniqueDocumentName(const QORDocument_var& document, QORUnicodeString stem, const std::string& kind,
                                        int first) {
    const QORUnicodeString extension = "." + kind;
    // A part number may already end in the extension: Arm.QORPart is cut to Arm, so that the
    // extension is not doubled.
    if (stem.Utf8().ends_with(extension.Utf8()))
        stem = stem.SubString(0, stem.GetLengthInChar() - extension.GetLengthInChar());
    const auto isTaken = [&](const QORUnicodeString& name) {
        // A document that already bears the name does not block itself and can keep it.
        const QORDocument_var named = QORDocumentServices::Locate(name);
        return named && named != document;
    };
    QORUnicodeString name = stem + extension;
    for (int number = first; isTaken(name); ++number) name = stem + QORUnicodeString::FromNumber(number) + extension;
    return name;
}

/// The stem comes from what users have typed, so it need not be fit for a file: one that is not gives the default
/// name, which no open document has.
void GiveName(const QORDocument_var& document, const QORUnicodeString& stem, int firstNumber) {
    const std::string& kind = document->GetType();
    const bool isFit = !stem.IsEmpty() && QORDocumentServices::CheckFileName(stem + "." + kind);
    document->Rename(isFit ? MakeUniqueDocumentName(document, stem, kind, firstNumber)
                           : QORDocumentServices::GetDefaultDocName(kind));
}

/// The document of the template that an external one is about: of a part and the assembly around it, the assembly.
QORDocument_var GetAssociatedDoc(const QORDocument_var& external, const QORListPtrQORDocument& inside) {
    // Starts from the first pointed document that is inside the template, then gives way to a
    // father that the external document points to as well. Only direct fathers are looked at, and
    // the last match wins.
    const QORListPtrQORDocument pointed = QORDocumentsPointedBy(external);
    const auto first = std::ranges::find_if(pointed, [&](const auto& document) { return inside.Contains(document); });
    if (first == pointed.end()) return nullptr;

    QORDocument_var associated = *first;
    QOROptionalDocuments fathers;
    if (const QORIDocHierarchy_var hierarchy = associated) hierarchy->GetPointedFathers(fathers);
    for (const auto& father : QOROrEmpty(fathers)) {
        if (pointed.Contains(father)) associated = father;
    }
    return associated;
}

// For an external document of type QORDrawing about Arm.QORPart the stem is Arm_Drawing. With no
// associated document, or no dot in its name, the stem is empty and GiveName falls back to the
// default name.
QORUnicodeString StemOfExternal(const QORDocument_var& external, const QORListPtrQORDocument& inside) {
    const QORDocument_var associated = GetAssociatedDoc(external, inside);
    const QORUnicodeString name = associated ? associated->GetName() : QORUnicodeString{};
    const QORUnicodeString kind = external->GetType();
    const int dot = name.SearchSubString(".", 2);
    if (dot == QORUnicodeString::kNotFound) return {};
    return name.SubString(0, dot) + "_" + (kind.StartsWith("QOR") ? kind.SubString(3) : kind);
}

/// Through the product that it belongs to, so that the product's own number follows.
void SetPartNumber(const QORICkeParm_var& parameter, const QORUnicodeString& text) {
    if (const QORIProduct_var product = QORCke_GetFather(parameter))
        product->SetPartNumber(text);
    else
        parameter->Valuate(text);
}

}  // namespace

// Has to be built before the template is added to the destination, or the template's own numbers
// would be found there and all of them would clash.
PartNumberRenaming::PartNumberRenaming(const QORListValQORBaseUnknown_var& partNumbers,
                                       const QORIProduct_var& destination) {
    for (const QORICkeParm_var parameter : partNumbers) entries_.push_back({parameter, parameter->AsString()});
    inDestination_.insert(destination->GetPartNumber());
    for (const auto& component : destination->GetAllChildren()) inDestination_.insert(component->GetPartNumber());
}

void PartNumberRenaming::Rename(Which which, const QORUnicodeString& suffix, Pass pass,
                                const DocumentSet& documents) const {
    const auto changes = [&](const Entry& entry) {
        const bool clashes = inDestination_.contains(entry.former);
        // A number driven by a relation changes only in the first pass and only on a clash.
        // Another one changes on a clash in either pass, and without a clash only under All.
        return entry.parameter->Relation() ? clashes && pass == Pass::First : clashes || which == Which::All;
    };
    // Numbers that stay as they are count as taken too, so that a new one cannot coincide with
    // them.
    std::unordered_set<QORUnicodeString> taken = inDestination_;
    for (const Entry& entry : entries_) {
        if (!changes(entry)) taken.insert(entry.parameter->AsString());
    }

    // Equal part numbers stay equal, and different ones different.
    std::map<QORUnicodeString, QORUnicodeString> renamed;
    for (const Entry& entry : entries_ | std::views::filter(changes)) {
        // For P1, P1, P2 with the suffix _A the results are P1_A, P1_A, P2_A. On the second P1 a
        // fresh candidate, P1_A2, is still computed, but try_emplace drops it in favour of the
        // stored one.
        const auto& text = renamed.try_emplace(entry.former, FreePartNumber(entry.former, suffix, taken)).first->second;
        taken.insert(text);
        SetPartNumber(entry.parameter, text);
        if (entry.parameter->Relation())
            documents.Post(QORCkeDelayedMessage::Kind::Warning, msg::kPartNumberRelation(entry.former, text));
    }
}

void PartNumberRenaming::Restore() const {
    for (const Entry& entry : entries_) {
        // Parameters that have become null are skipped, and unchanged ones are not written again.
        if (entry.parameter && entry.parameter->AsString() != entry.former)
            SetPartNumber(entry.parameter, entry.former);
    }
}

void RenameDocuments(const DocumentSet& documents) {
    for (const auto& document : QOROrEmpty(documents.ToNewFrom()))
        GiveName(document, QORDocTemplateServices::GetMainPartNumber(document), 1);
    // External documents come second because their stems are read from the names that other
    // documents have by now. A taken name gets 1 as its first number above, but 2 here: Arm1, but
    // Arm_Drawing2.
    for (const auto& document : documents.External())
        GiveName(document, StemOfExternal(document, documents.OfStructure()), 2);
}
