#pragma once
// Whether GL could run on a graphics processor here. Where it cannot, GL falls back to a CPU
// rasteriser that compiles its shaders on first use: for the same 2D frames that costs more memory
// and start-up time than SDL's own software renderer, so the window takes the software renderer.
#include <filesystem>

namespace tavro {

class GraphicsDevice {
public:
    // On Linux a graphics processor shows as a DRM node under devRoot/dri (or NVIDIA's or WSL's
    // device), and LIBGL_ALWAYS_SOFTWARE set to anything but "0" asks for none. Other systems
    // always have an accelerated renderer worth trying.
    static bool present(const std::filesystem::path& devRoot = "/dev");
};

}  // namespace tavro
