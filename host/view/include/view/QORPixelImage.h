#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/QORResult.h"
#include "runtime/QORUnicodeString.h"

/// The value is the number of bytes of a pixel, less one.
enum class QORPixelFormat { Grey = 0, RGB = 2, RGBA = 3 };

/// A picture in memory, row by row from the top.
class QORPixelImage {
public:
    struct Pixel {
        std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;
        friend bool operator==(const Pixel&, const Pixel&) = default;
    };

    QORPixelImage() = default;
    /// A black image.
    QORPixelImage(int width, int height, QORPixelFormat format = QORPixelFormat::RGB);

    /// The picture that stands for an icon name.
    static QORPixelImage ForIcon(const QORUnicodeString& name);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    QORPixelFormat GetFormat() const { return format_; }

    /// Both throw for a pixel outside the image.
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel pixel);

    /// Fails for an image without pixels.
    QORResult ChangeFormat(QORPixelFormat format);
    /// Makes what was opaque transparent, and the reverse.
    void InvertTransparency();

    /// A copy of another size, in which each pixel is the nearest of this image; empty when either has no pixels.
    QORPixelImage Scaled(int width, int height) const;

    /// The image as JPEG, at a quality from 1 to 100. Empty when it is not RGB or cannot be coded.
    std::vector<std::uint8_t> WriteToMemoryJPEGPixelImage(int quality) const;
    /// Absent when the bytes are no sound JPEG image of a reasonable size.
    static std::optional<QORPixelImage> ReadMemoryJPEGPixelImage(const std::vector<std::uint8_t>& bytes);

    friend bool operator==(const QORPixelImage&, const QORPixelImage&) = default;

private:
    std::size_t PixelSize() const { return static_cast<std::size_t>(format_) + 1; }
    std::size_t OffsetOf(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    QORPixelFormat format_ = QORPixelFormat::RGB;
    std::vector<std::uint8_t> bytes_;
};
