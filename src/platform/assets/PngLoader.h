#pragma once
// Reads a PNG into an Image (0xAARRGGBB). Private to the asset library, so no SDL header
// reaches the game.
#include <filesystem>

#include "display/Image.h"

namespace tavro {

class PngLoader {
public:
    // Throws AssetError naming the file when it cannot be read or decoded.
    static ImagePtr load(const std::filesystem::path& file);
};

}  // namespace tavro
