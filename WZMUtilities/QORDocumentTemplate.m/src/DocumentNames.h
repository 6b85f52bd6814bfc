#pragma once

#include "DocumentSet.h"

/// Keeps the part numbers of the new documents apart from those of the destination.
class PartNumberRenaming {
public:
    /// Notes the part numbers of the template and of the destination as they are now.
    PartNumberRenaming(const QORListValQORBaseUnknown_var& partNumbers, const QORIProduct_var& destination);

    enum class Which { Clashing, All };
    enum class Pass { First, Later };
    /// Each pass starts again from the noted numbers. One that a relation computes is changed only by the first, and
    /// only when it clashes.
    void Rename(Which which, const QORUnicodeString& suffix, Pass pass, const DocumentSet& documents) const;
    /// Puts back the noted part numbers that have changed since.
    void Restore() const;

private:
    struct Entry {
        QORICkeParm_var parameter;
        QORUnicodeString former;
    };

    std::vector<Entry> entries_;
    std::unordered_set<QORUnicodeString> inDestination_;
};

/// Names the new documents after their part numbers, and the external ones after the document that they belong to.
void RenameDocuments(const DocumentSet& documents);
