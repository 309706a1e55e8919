/*
 * Finds the whole factor at which a picture fits its room, and enlarges pixels by plain byte
 * copies, without blending.
 */
#include "render/whole_scale.h"

#include <algorithm>
#include <cstring>

namespace render {

int LargestWholeScale(int width, int height, int roomWidth, int roomHeight) {
    // Keeps a zero size out of the divisions below.
    if (width <= 0 || height <= 0) return 1;
    // Division rounds down and the tighter side decides: 570 x 250 in 1920 x 1080 gives min(3, 4)
    // = 3.
    return std::max(1, std::min(roomWidth / width, roomHeight / height));
}

PixelBuffer ScaledByWhole(const PixelBuffer& picture, int k) {
    k = std::max(k, 1);
    PixelBuffer scaled(picture.width() * k, picture.height() * k);
    constexpr size_t kBytes = PixelBuffer::kBytesPerPixel;
    for (int y = 0; y < picture.height(); ++y) {
        const uint8_t* from = picture.data() + static_cast<size_t>(y) * picture.bytesPerLine();
        // Source row y starts at scaled row y * k.
        uint8_t* row = scaled.data() + static_cast<size_t>(y) * static_cast<size_t>(k) * scaled.bytesPerLine();
        for (size_t x = 0; x < static_cast<size_t>(picture.width()); ++x) {
            for (size_t i = 0; i < static_cast<size_t>(k); ++i) {
                std::memcpy(row + (x * static_cast<size_t>(k) + i) * kBytes, from + x * kBytes, kBytes);
            }
        }
        // The block's other rows are copies of its first.
        for (size_t i = 1; i < static_cast<size_t>(k); ++i) {
            // Needs the first row complete; k = 1 copies nothing here.
            std::memcpy(row + i * scaled.bytesPerLine(), row, scaled.bytesPerLine());
        }
    }
    return scaled;
}

}  // namespace render
