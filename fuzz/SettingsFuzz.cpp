// settings.json in the data folder: whatever it holds, the hosts come out empty or normalised.
#include "FuzzInput.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "services/Settings.h"

namespace {

// The folder is made on the first call and shared by later inputs. The two host variables leave
// the environment before a Settings is built here.
const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        ::unsetenv("TAVRO_AD_HOST");
        ::unsetenv("TAVRO_PUSH_HOST");
        // mkdtemp writes the real name over the six X's, so it needs a mutable buffer, and pattern
        // holds the finished path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tavro-fuzz-settings-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

void checkHost(const std::string& host) {
    if (host.empty()) return;
    tavro::fuzz::require(host.find("://") != std::string::npos);
    tavro::fuzz::require(host.back() != '/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavro;
    {
        // Truncation drops the previous input's bytes; the block's end closes the stream, so the
        // file is complete before Settings opens it.
        std::ofstream out(folder() / "settings.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    const Settings settings(folder());
    checkHost(settings.adHost());
    checkHost(settings.pushHost());
    return 0;
}
