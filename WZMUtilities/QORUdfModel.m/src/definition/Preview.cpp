/*
 * Codes an image as JPEG and stores the bytes, writing to the attribute only after the coding has
 * succeeded, so that a failure leaves the former preview in place.
 */
#include "definition/Preview.h"

namespace {

constexpr int kPreviewQuality = 75;

}  // namespace

QORResult StorePreview(const QORSpecAttribute& preview, std::optional<QORPixelImage> image) {
    if (!preview) return QORResult::Fail;
    if (!image) {
        preview.Unset();
        return QORResult::Ok;
    }
    if (image->ChangeFormat(QORPixelFormat::RGB) != QORResult::Ok) return QORResult::Fail;
    QORBytes coded = image->WriteToMemoryJPEGPixelImage(kPreviewQuality);
    if (coded.empty()) return QORResult::Fail;
    preview.SetBytes(std::move(coded));
    return QORResult::Ok;
}
