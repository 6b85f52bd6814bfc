#include "runtime/QORDictionary.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORUdfTypes.h"
#include "view/QORGraphNode.h"
#include "view/QORIDocumentPreview.h"
#include "view/QORINavigateObject.h"

namespace {

constexpr int kIconSide = 22;
constexpr double kLongestSide = 16'384;

bool IsASide(double pixels) { return pixels >= 1 && pixels <= kLongestSide; }

/// A template is pictured by its icon at the size of an icon, and else by its stored preview.
class QOREUdfFeaturePreview final : public QORExtension<QORIDocumentPreview, QORIObjectPreview> {
public:
    std::optional<QORPixelImage> GetDocumentPreview(double width, double height) override {
        if (width == kIconSide && height == kIconSide) {
            // An icon name that the host has no image for falls back on the stored preview.
            if (const QORUnicodeString icon = QORIconNameOf(Self()); QORGraphNode::isPixmapNameValid(icon)) {
                if (auto image = QORGraphNode::GetPixelImageFromFile(icon, 1)) return image;
            }
        }
        std::optional<QORPixelImage> stored;
        if (const QORIUdfFeature_var reference = Self()) reference->GetPreview(stored);
        if (!stored || !IsASide(width) || !IsASide(height)) return std::nullopt;
        return stored->Scaled(static_cast<int>(width), static_cast<int>(height));
    }

    QORResult GetObjectPreview(double width, double height, std::optional<QORPixelImage>& image) override {
        image = GetDocumentPreview(width, height);
        return OkOrFail(image.has_value());
    }

    QORResult ReleasePreview() override { return QORResult::Ok; }
};

const auto registration = QORRegister<QOREUdfFeaturePreview>("QOREUdfFeaturePreview")
                              .On(kUdfTemplate, kUdfFeature, kDocTemplate)
                              .As<QORIDocumentPreview, QORIObjectPreview>();

}  // namespace
