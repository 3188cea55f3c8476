/*
 * Looks for signs of a graphics processor in the environment and under the given device folder,
 * stopping at the first that decides.
 */
#include "runtime/GraphicsDevice.h"

#include <cstdlib>
#include <string>

namespace tavro {

bool GraphicsDevice::present([[maybe_unused]] const std::filesystem::path& devRoot) {
#ifdef __linux__
    if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::string(soft) != "0")
        return false;
    std::error_code ec;
    // With the error code given, a missing dri folder makes an empty loop, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(devRoot / "dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists(devRoot / "nvidia0", ec) || std::filesystem::exists(devRoot / "dxg", ec);
#else
    return true;
#endif
}

}  // namespace tavro
