// Every picture of the still gallery is placed in exactly one story section, on a frame that the
// section's clip has, so that each can be unlocked in play.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace tavro::test {
namespace {

TEST(StillPlacement, EachGalleryStillSitsOnOneFrameOfOneSection) {
    std::map<std::string, std::vector<std::string>> placed;  // still -> "SectionN@frame"
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TAVRO_ASSET_DIR) + "/library")) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("story-", 0) != 0) continue;
        const auto symbols = nlohmann::json::parse(std::ifstream(entry.path()))["symbols"];
        for (const auto& [name, def] : symbols.items()) {
            if (!def.contains("children")) continue;
            for (const auto& child : def["children"]) {
                if (child.value("name", "") != "still") continue;
                const int frame = child["frames"][0];
                EXPECT_GE(frame, 1) << name;
                EXPECT_LE(frame, def.value("frames", 1)) << name << " places a still past its last frame";
                placed[child["symbol"]].push_back(name + "@" + std::to_string(frame));
            }
        }
    }
    for (int n = 1; n <= 19; ++n) {
        const std::string still = "Still" + std::to_string(n);
        EXPECT_EQ(placed[still].size(), 1u) << still << " is placed " << placed[still].size() << " times";
    }
    EXPECT_EQ(placed.size(), 19u) << "only the gallery's stills are placed";
}

}  // namespace
}  // namespace tavro::test
