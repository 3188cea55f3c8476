/*
 * Checks that FontFile exposes a file's bytes unchanged and throws std::runtime_error for an empty
 * or missing file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "text/FontFile.h"

using namespace tavro;
namespace fs = std::filesystem;

TEST(FontFile, HoldsTheFilesBytesAndRefusesWhatCannotBeRead) {
    const fs::path dir = fs::temp_directory_path() / ("tavro-fontfile-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The length is spelled out because the bytes start with a NUL, where a string built from the
    // bare literal would end. The NUL and the 0xff catch any text handling.
    const std::string bytes("\0\1font bytes\xff", 13);
    std::ofstream(dir / "some.ttc", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.ttc", std::ios::binary).flush();

    FontFile file((dir / "some.ttc").string());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.data()), file.size()), bytes);
    for (const char* bad : {"empty.ttc", "missing.ttc"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(FontFile((dir / bad).string()), std::runtime_error);
    }
    fs::remove_all(dir);
}
