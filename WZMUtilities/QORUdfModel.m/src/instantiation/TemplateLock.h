#pragma once

#include <optional>

#include "document/QORDocument.h"

/// Keeps the document of the template being placed open while the placement has something to undo: what a placement
/// made is found, and taken back, through the template's own features. Closing the document meanwhile is refused
/// with the reason.
class TemplateLock {
public:
    /// Does nothing while it holds the document already, or for a template that has none.
    void Take(const QORBaseUnknown_var& reference);
    void Release() { lock_.reset(); }

private:
    std::optional<QORDocumentLock> lock_;
};
