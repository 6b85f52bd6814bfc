#pragma once

#include "runtime/QORHandle.h"
#include "view/QORPixelImage.h"

/// A picture of an object for the document browser, of that many pixels.
class QORIDocumentPreview : public QORInterface {
public:
    virtual std::optional<QORPixelImage> GetDocumentPreview(double width, double height) = 0;
};
using QORIDocumentPreview_var = QORHandle<QORIDocumentPreview>;

/// The same for the dialogs.
class QORIObjectPreview : public QORInterface {
public:
    /// Fails when there is no picture.
    virtual QORResult GetObjectPreview(double width, double height, std::optional<QORPixelImage>& image) = 0;
    /// Drops what the object keeps for its picture.
    virtual QORResult ReleasePreview() = 0;
};
using QORIObjectPreview_var = QORHandle<QORIObjectPreview>;
