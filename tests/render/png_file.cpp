/*
 * Converts pictures to and from PNG files through libpng's simplified API, with failure told only
 * by the return value: false or an empty optional.
 */
#include "png_file.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace rendertest {

bool WritePng(const std::string& path, const render::PixelBuffer& picture) {
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()) * 3);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const render::Color c = picture.At(x, y);
            // Rows follow each other without padding, 3 bytes a pixel (2 x 2 pixels make 12
            // bytes), which is what the row stride of 0 below tells libpng.
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width());
    image.height = static_cast<png_uint_32>(picture.height());
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

std::optional<render::PixelBuffer> ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
    // Must come after the begin call, which fills in the file's own format and size; the finish
    // call then converts to RGBA, 4 bytes a pixel, straight into the picture.
    image.format = PNG_FORMAT_RGBA;
    render::PixelBuffer picture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, picture.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

}  // namespace rendertest
