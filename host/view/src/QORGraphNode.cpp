/*
 * Serves icon images, enlarged by a whole factor, for the names listed in the View.icons resource.
 */
#include "view/QORGraphNode.h"

#include <algorithm>

#include "runtime/QORResource.h"

bool QORGraphNode::isPixmapNameValid(const QORUnicodeString& name) {
    // Read once, at the first call; if that fails, every name counts as unknown from then on.
    static const auto names = QORResource::ReadLines("View.icons");
    return names && std::ranges::find(*names, name.Utf8()) != names->end();
}

std::optional<QORPixelImage> QORGraphNode::GetPixelImageFromFile(const QORUnicodeString& name, int scale) {
    if (scale < 1 || !isPixmapNameValid(name)) return std::nullopt;
    const auto image = QORPixelImage::ForIcon(name);
    return image.Scaled(image.GetWidth() * scale, image.GetHeight() * scale);
}
