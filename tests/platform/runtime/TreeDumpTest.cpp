/*
 * Builds a small stage with a clip holding a hidden shape and a text field, dumps it as text and
 * checks the dump line by line. Depth shows as two blanks of indent per level, and children follow
 * their parent in the order they were added.
 */
#include "runtime/TreeDump.h"

#include <gtest/gtest.h>

#include <sstream>

#include "display/Clip.h"
#include "display/Shape.h"
#include "display/Stage.h"
#include "text/TextField.h"

namespace tavro {
namespace {

// A newline at the very end adds no empty entry, so the size of the result is the number of lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST(TreeDump, OneIndentedLinePerObjectWithClipFramesAndText) {
    Stage stage;
    auto def = std::make_shared<ClipDef>();
    def->symbol = "Menu";
    def->totalFrames = 3;
    def->labels = {{"open", 2}};
    auto clip = std::make_shared<Clip>(ClipInit{def, nullptr});
    clip->finishBuild();
    clip->setName("menu");
    clip->setPosition(10, 20);
    // The label "open" starts at frame 2 and the clip stops at 3. The dump is expected to show the
    // label the frame falls under, not only one set on that exact frame.
    clip->gotoAndStop(3);
    ShapeOp op;
    op.rect = {0, 0, 30, 40};
    auto shape = std::make_shared<Shape>(std::vector<ShapeOp>{op});
    shape->setVisible(false);
    clip->addChild(shape);
    auto text = std::make_shared<TextField>();
    text->setName("caption");
    text->setText("say \"hi\"");
    clip->addChild(text);
    stage.addChild(clip);

    auto got = lines(TreeDump::of(stage));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].rfind("- Stage visible=true bounds=(", 0), 0u) << got[0];
    EXPECT_EQ(got[1].rfind("  menu Clip frame=3 label=\"open\" visible=true bounds=(10.0,20.0,", 0), 0u) << got[1];
    // A dash stands for a missing name. The bounds are position and size on the stage: the shape
    // takes the clip's (10, 20) and keeps its 30 by 40, and being hidden does not empty them.
    EXPECT_EQ(got[2], "    - Shape visible=false bounds=(10.0,20.0,30.0,40.0)");
    EXPECT_EQ(got[3].rfind("    caption TextField visible=true bounds=(10.0,20.0,", 0), 0u) << got[3];
    EXPECT_NE(got[3].find(" text=\"say \\\"hi\\\"\""), std::string::npos) << got[3];
}

}  // namespace
}  // namespace tavro
