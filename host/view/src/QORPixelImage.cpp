/*
 * Keeps pixels in one block of bytes, row after row, and converts, scales and codes them as JPEG.
 * Conversions go pixel by pixel through GetPixel and SetPixel, which hide the format, and OffsetOf
 * checks the position for both. The JPEG functions hand whole rows to libjpeg instead and run it
 * inside JpegErrors::Run, so that its failures become an empty result rather than the end of the
 * process.
 */
#include "view/QORPixelImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// This header needs <cstdio> before it.
#include <jpeglib.h>

#include "runtime/QORError.h"
#include "runtime/QORScopeExit.h"

namespace {

constexpr JDIMENSION kLargestSide = 4096;
constexpr int kIconSide = 16;

/// Turns the errors of the JPEG library, and its warnings about damaged data, into a jump out of it.
struct JpegErrors : jpeg_error_mgr {
    JpegErrors() : jpeg_error_mgr{} {
        // jpeg_std_error fills in the handlers, so the two replacements must come after it. The
        // default error_exit would end the process.
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegErrors*>(codec->err)->exit, 1); };
        emit_message = [](j_common_ptr codec, int level) {
            // Negative levels are warnings, as for data cut short, after which libjpeg would
            // otherwise carry on.
            if (level < 0) codec->err->error_exit(codec);
        };
    }

    /// Whether `work` ran to its end. The jump runs no destructors, so `work` must have no objects that need one.
    template <class Work>
    bool Run(Work work) {
        if (setjmp(exit) != 0) return false;
        work();
        return true;
    }

    std::jmp_buf exit;
};

}  // namespace

QORPixelImage::QORPixelImage(int width, int height, QORPixelFormat format)
    : width_{std::max(width, 0)},
      height_{std::max(height, 0)},
      format_{format},
      bytes_(PixelSize() * width_ * height_) {}

QORPixelImage QORPixelImage::ForIcon(const QORUnicodeString& name) {
    // A symmetrical pattern and a colour, both drawn from the name, so that different icons look different.
    std::uint64_t bits = 14695981039346656037U;
    for (const char byte : name.Utf8()) bits = (bits ^ static_cast<std::uint8_t>(byte)) * 1099511628211U;
    // The mask clears the bit worth 64, so a channel is at most 191 and darker than the white
    // ground. The pattern uses bits 0 to 31, the colour those from 32 up.
    const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift & 0xBF); };

    QORPixelImage icon{kIconSide, kIconSide, QORPixelFormat::RGBA};
    for (int y = 0; y < kIconSide; ++y) {
        for (int x = 0; x < kIconSide; ++x) {
            // One bit inks a block of two by two pixels and its mirror image: x = 2 and x = 13
            // both give column 1, and with y = 5 that is bit 2 * 4 + 1 = 9.
            const bool inked = (bits >> (y / 2 * 4 + std::min(x, kIconSide - 1 - x) / 2) & 1) != 0;
            icon.SetPixel(x, y, inked ? Pixel{channel(32), channel(40), channel(48)} : Pixel{255, 255, 255, 0});
        }
    }
    return icon;
}

QORPixelImage QORPixelImage::Scaled(int width, int height) const {
    if (bytes_.empty() || width <= 0 || height <= 0) return {};
    const auto nearest = [](std::int64_t position, std::int64_t size, std::int64_t sourceSize) {
        // Takes the source pixel under the middle of the target pixel: from 4 to 2 pixels,
        // positions 0 and 1 read 1 and 3. The quotient stays below sourceSize, and 64 bits leave
        // room for the product.
        return static_cast<int>((2 * position + 1) * sourceSize / (2 * size));
    };
    QORPixelImage scaled{width, height, format_};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            scaled.SetPixel(x, y, GetPixel(nearest(x, width, width_), nearest(y, height, height_)));
    }
    return scaled;
}

std::size_t QORPixelImage::OffsetOf(int x, int y) const {
    if (x < 0 || x >= width_) QORThrowOutOfRange(x, width_);
    if (y < 0 || y >= height_) QORThrowOutOfRange(y, height_);
    return (static_cast<std::size_t>(y) * width_ + x) * PixelSize();
}

QORPixelImage::Pixel QORPixelImage::GetPixel(int x, int y) const {
    const std::uint8_t* pixel = &bytes_[OffsetOf(x, y)];
    if (format_ == QORPixelFormat::Grey) return {pixel[0], pixel[0], pixel[0]};
    return {pixel[0], pixel[1], pixel[2], format_ == QORPixelFormat::RGBA ? pixel[3] : Pixel{}.alpha};
}

void QORPixelImage::SetPixel(int x, int y, Pixel pixel) {
    const auto grey = static_cast<std::uint8_t>((pixel.red + pixel.green + pixel.blue) / 3);
    // Only the first PixelSize() entries are copied below, so the order matters: grey must come
    // first and alpha last.
    const std::uint8_t channels[] = {format_ == QORPixelFormat::Grey ? grey : pixel.red, pixel.green, pixel.blue,
                                     pixel.alpha};
    std::copy_n(channels, PixelSize(), &bytes_[OffsetOf(x, y)]);
}

QORResult QORPixelImage::ChangeFormat(QORPixelFormat format) {
    if (bytes_.empty()) return QORResult::Fail;
    QORPixelImage changed{width_, height_, format};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) changed.SetPixel(x, y, GetPixel(x, y));
    }
    *this = std::move(changed);
    return QORResult::Ok;
}

void QORPixelImage::InvertTransparency() {
    ChangeFormat(QORPixelFormat::RGBA);
    // An empty image fails to change its format, but then this loop has nothing to visit.
    for (std::size_t alpha = 3; alpha < bytes_.size(); alpha += 4) bytes_[alpha] ^= 0xFF;
}

std::vector<std::uint8_t> QORPixelImage::WriteToMemoryJPEGPixelImage(int quality) const {
    if (format_ != QORPixelFormat::RGB || static_cast<JDIMENSION>(std::max(width_, height_)) > kLargestSide) return {};
    JpegErrors errors;
    jpeg_compress_struct codec{};
    codec.err = &errors;
    unsigned char* coded = nullptr;
    unsigned long size = 0;
    // codec starts zeroed, so that it can be destroyed even if its creation failed. As coded
    // starts null, jpeg_mem_dest allocates the buffer, and freeing it falls to this function.
    const QORScopeExit release{[&] {
        jpeg_destroy_compress(&codec);
        std::free(coded);
    }};
    const bool done = errors.Run([&] {
        jpeg_create_compress(&codec);
        jpeg_mem_dest(&codec, &coded, &size);
        codec.image_width = width_;
        codec.image_height = height_;
        codec.input_components = 3;
        codec.in_color_space = JCS_RGB;
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, quality, TRUE);
        jpeg_start_compress(&codec, TRUE);
        for (int y = 0; y < height_; ++y) {
            auto* row = const_cast<JSAMPROW>(&bytes_[OffsetOf(0, y)]);
            jpeg_write_scanlines(&codec, &row, 1);
        }
        jpeg_finish_compress(&codec);
    });
    // The bytes are copied into the vector before release frees them.
    return done ? std::vector<std::uint8_t>{coded, coded + size} : std::vector<std::uint8_t>{};
}

std::optional<QORPixelImage> QORPixelImage::ReadMemoryJPEGPixelImage(const std::vector<std::uint8_t>& bytes) {
    JpegErrors errors;
    jpeg_decompress_struct codec{};
    codec.err = &errors;
    const QORScopeExit release{[&] { jpeg_destroy_decompress(&codec); }};
    const bool hasHeader = errors.Run([&] {
        jpeg_create_decompress(&codec);
        jpeg_mem_src(&codec, bytes.data(), bytes.size());
        jpeg_read_header(&codec, TRUE);
    });
    // The header alone gives the size, so a larger image is refused before memory for its pixels
    // is taken.
    if (!hasHeader || std::max(codec.image_width, codec.image_height) > kLargestSide) return std::nullopt;

    // Made outside the second Run, because a jump would skip its destructor.
    QORPixelImage image{static_cast<int>(codec.image_width), static_cast<int>(codec.image_height)};
    const bool done = errors.Run([&] {
        codec.out_color_space = JCS_RGB;
        jpeg_start_decompress(&codec);
        for (int y = 0; y < image.height_; ++y) {
            JSAMPROW row = &image.bytes_[image.OffsetOf(0, y)];
            jpeg_read_scanlines(&codec, &row, 1);
        }
        jpeg_finish_decompress(&codec);
    });
    return done ? std::optional{std::move(image)} : std::nullopt;
}
