// One page of the prologue as the player sees it: the picture, the info bar, her message open in
// the phone and the line typed out on the board, compared with a stored picture (the headless
// renderer draws byte-identical pictures). TAVRO_UPDATE_GOLDEN=1 writes the stored one anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/GameScene.h"
#include "engine/Section.h"
#include "platform/services/TempDir.h"
#include "support/MainFixture.h"
#include "story/StoryClasses.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"
#include "support/SceneOf.h"

namespace tavro::test {
namespace {

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using PrologueScreen = StoryTest;

TEST_F(PrologueScreen, HerMessageOpenOnThePhoneWithTheLineTypedOut) {
    Game game(dir.path(), {}, &classes);
    StoryDriver player(game, {});
    Main& m = game.m();
    ASSERT_TRUE(player.play([&] {
        return m.gameScene() && gameSceneOf(m)->currentSection() && m.state().sectionNo == 0 &&
               gameSceneOf(m)->currentSection()->nowPageNo == 10;
    })) << player.where();
    game.frames(90);  // the line types out and the phone settles
    const auto shot = dir.path() / "prologue-p10.png";
    std::string error;
    ASSERT_TRUE(game.rt->screenshot(shot.string(), error)) << error;
    const std::filesystem::path golden = std::filesystem::path(TAVRO_SOURCE_DIR) / "tests/story/golden/prologue-p10.png";
    if (const char* update = std::getenv("TAVRO_UPDATE_GOLDEN"); update && *update == '1')
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(std::filesystem::exists(golden));
    EXPECT_TRUE(bytesOf(shot) == bytesOf(golden)) << "differs from " << golden << "; see " << shot;
}

}  // namespace
}  // namespace tavro::test
