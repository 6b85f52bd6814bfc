#pragma once

#include "WZMUtilities/Export.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIDocExternalView.h"

/// The external views of a document, kept on the extension of its root: their list, and the position of the
/// activated one. Activating a view takes the document's rights away from its user; deactivating gives them back.
class ExportedByWZMUtilities QORDocumentExternalViews final : public QORExtension<QORIDocumentExternalViews> {
public:
    /// A view may be listed twice; it is then found at its first place.
    QORResult AddExternalView(const QORBaseUnknown_var& view) override;
    QORResult GetAllExternalViews(QOROptionalObjects& views) override;
    /// Fails when none is activated, and when the stored position is beyond the list.
    QORResult GetActivatedExternalView(QORBaseUnknown_var& view) override;
    /// Fails for a view that is not listed, and when the document refuses the right.
    QORResult ActivateExternalView(const QORBaseUnknown_var& view) override;
    QORResult DeActivateExternalView() override;
};
