/*
 * Holds at most one lock: after the first successful Take, later calls change nothing until
 * Release.
 */
#include "instantiation/TemplateLock.h"

#include "Messages.h"
#include "templates/QORUdfServices.h"

void TemplateLock::Take(const QORBaseUnknown_var& reference) {
    if (lock_) return;
    if (const QORDocument_var document = QORDocumentOf(reference))
        lock_.emplace(document, msg::kPlacementUnderWay(GetUdfSpecDisplayName(reference)));
}
