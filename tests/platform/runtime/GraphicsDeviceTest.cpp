// Which machines count as having a graphics processor for GL, on a made-up device folder.
#include "runtime/GraphicsDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/services/TempDir.h"

namespace tavro {
namespace {

#ifdef __linux__
// The nodes are paths relative to the device folder, and `what` is printed when a case fails,
// since the parameter itself has no readable form.
struct DeviceCase {
    const char* what;
    std::vector<const char*> nodes;  // files made under the device folder
    bool present;
};

class GraphicsDeviceTest : public ::testing::TestWithParam<DeviceCase> {
protected:
    // The variable overrules what the folder holds, so a value inherited from the shell would turn
    // the cases that expect a device into failures.
    void SetUp() override { unsetenv("LIBGL_ALWAYS_SOFTWARE"); }
    void TearDown() override { unsetenv("LIBGL_ALWAYS_SOFTWARE"); }
};

TEST_P(GraphicsDeviceTest, ReadsTheDeviceFolder) {
    test::TempDir dev;
    for (const char* node : GetParam().nodes) {
        // For "dri/renderD128" the parent has to be made first; for "nvidia0" the parent is the
        // temporary folder itself and nothing is made.
        const auto path = dev.path() / node;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path).put('\0');
    }
    EXPECT_EQ(GraphicsDevice::present(dev.path()), GetParam().present) << GetParam().what;
}

// The "dri/by-path/x" case makes dri exist with no card or render entry in it, so finding the
// folder alone must not count as a device.
INSTANTIATE_TEST_SUITE_P(Machines, GraphicsDeviceTest,
                         ::testing::Values(DeviceCase{"no device at all", {}, false},
                                           DeviceCase{"an empty dri folder", {"dri/by-path/x"}, false},
                                           DeviceCase{"a render node", {"dri/renderD128"}, true},
                                           DeviceCase{"a card node only", {"dri/card0"}, true},
                                           DeviceCase{"the NVIDIA device", {"nvidia0"}, true},
                                           DeviceCase{"the WSL device", {"dxg"}, true}));

TEST_F(GraphicsDeviceTest, SoftwareGlAskedForMeansNone) {
    test::TempDir dev;
    std::filesystem::create_directories(dev.path() / "dri");
    std::ofstream(dev.path() / "dri" / "renderD128").put('\0');
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    EXPECT_FALSE(GraphicsDevice::present(dev.path()));
    // The value matters, not just that the variable is set: "0" lets the render node count again.
    // The second call on the same folder also shows that the first answer is not remembered.
    setenv("LIBGL_ALWAYS_SOFTWARE", "0", 1);
    EXPECT_TRUE(GraphicsDevice::present(dev.path()));
}
#endif

}  // namespace
}  // namespace tavro
