#pragma once

#include <optional>

#include "view/QORPixelImage.h"

/// The images of the icons that the host knows.
class QORGraphNode {
public:
    /// Whether the host has an image for that icon name.
    static bool isPixmapNameValid(const QORUnicodeString& name);
    /// The image of a known icon at `scale` times its own size; absent for an unknown name or a scale below 1.
    static std::optional<QORPixelImage> GetPixelImageFromFile(const QORUnicodeString& name, int scale);
};
