#pragma once

#include "feature/QORSpecAttribute.h"
#include "view/QORPixelImage.h"

/// Stores an image in an attribute as JPEG; an absent one empties it. Fails when the image cannot be coded.
QORResult StorePreview(const QORSpecAttribute& preview, std::optional<QORPixelImage> image);
