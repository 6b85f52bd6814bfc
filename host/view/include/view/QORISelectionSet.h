#pragma once

#include "view/QORPathElement.h"

/// A named selection that is saved with its document.
class QORISelectionSet : public QORInterface {
public:
    virtual QORListValQORBaseUnknown_var ListElements() const = 0;
    /// Adds the leaf of the path, which must be a feature.
    virtual QORResult AddElement(const QORPathElement& path) = 0;
};
using QORISelectionSet_var = QORHandle<QORISelectionSet>;

/// The selection sets of a document.
class QORISelectionSetsFactory : public QORInterface {
public:
    virtual QORList<QORISelectionSet_var> ListSelectionSets() const = 0;
    virtual QORISelectionSet_var CreateSelectionSet(const QORUnicodeString& name) = 0;
};
using QORISelectionSetsFactory_var = QORHandle<QORISelectionSetsFactory>;
