// Building display objects from symbols: clips and their timelines, linked classes, text
// fields, shapes with captions.
#include <gtest/gtest.h>

#include "assets/AssetLibrary.h"
#include "display/Bitmap.h"
#include "display/Shape.h"
#include "platform/assets/TempAssets.h"
#include "text/TextField.h"

namespace tavro {
namespace {

using test::fixture;

// A game class wrapping a clip symbol: binds its frame-1 script in the constructor.
class TestPopup : public Clip {
public:
    // The counter is optional so that the class can be built both ways: by the library from a
    // ClipInit alone, and by make with an extra argument.
    explicit TestPopup(ClipInit init, int* runs = nullptr) : Clip(std::move(init)), runs_(runs) {
        // The lambda runs when frame 1 is entered, not here, so closeSeen records whether the
        // children were already in place at that moment.
        addFrameScript(1, [this] {
            ++frame1Runs;
            closeSeen = child("close_btn") != nullptr;
            if (runs_) ++*runs_;
        });
    }
    int frame1Runs = 0;
    bool closeSeen = false;

private:
    // Not owned; the counter must outlive the popup. Null means that only frame1Runs counts.
    int* runs_;
};

// Gives each test a freshly loaded library with TestPopup registered, so a test may change the
// links without affecting the others.
class AssetBuild : public testing::Test {
protected:
    void SetUp() override {
        lib = AssetLibrary::load(fixture("basic"));
        classes.add<TestPopup>("TestPopup");
        // The library is given the address of the registry, and this must happen before anything
        // is built for the linked class to be used.
        lib->setClasses(&classes);
    }
    std::unique_ptr<AssetLibrary> lib;
    ClipClasses classes;
};

// A new clip already stands on frame 1 with the children of that frame built. Children whose span
// starts later are absent, so code has to expect null for them until the timeline gets there.
TEST_F(AssetBuild, ClipBuildsItsFirstFrame) {
    auto clip = lib->createClip("Popup");
    EXPECT_EQ(clip->totalFrames(), 20);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->mouseChildren());

    EXPECT_NE(clip->child<Bitmap>("bg"), nullptr);
    auto* close = clip->child<Clip>("close_btn");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->x(), 500);
    EXPECT_EQ(close->y(), 20);
    auto* text = clip->child<TextField>("_text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "赤");  // html, so the tags are gone
    EXPECT_TRUE(text->wordWrap());
    EXPECT_TRUE(text->mouseWheelEnabled());
    EXPECT_EQ(text->width(), 300);
    EXPECT_NE(clip->child<Shape>("fader"), nullptr);
    EXPECT_EQ(clip->child("mark"), nullptr);  // from frame 5
    EXPECT_EQ(clip->child("late"), nullptr);  // from frame 15
}

// Jumps to a frame between keys, then to a label, and checks which children exist and what values
// they have there.
TEST_F(AssetBuild, TimelineTweensAndSpans) {
    auto clip = lib->createClip("Popup");
    clip->gotoAndStop(6);
    auto* fader = clip->child("fader");
    ASSERT_NE(fader, nullptr);
    // Frame 6 is (6 - 1) / (11 - 1) = 0.5 of the way, so x is half of 100 and alpha is half of 1.
    EXPECT_DOUBLE_EQ(fader->x(), 50);  // halfway from frame 1 to 11
    EXPECT_DOUBLE_EQ(fader->alpha(), 0.5);
    auto* mark = clip->child<TextField>("mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->visible());  // hidden when built
    // The key on frame 9 also holds from frame 5, where the child begins, so y already has its
    // value on frame 6.
    EXPECT_EQ(mark->y(), 50);

    // CLOSE is frame 15, which is past the end of _text and is the first frame of late.
    clip->gotoAndStop("CLOSE");
    EXPECT_EQ(clip->child("_text"), nullptr);  // ended on frame 10
    EXPECT_NE(clip->child<Clip>("late"), nullptr);
    EXPECT_DOUBLE_EQ(clip->child("fader")->x(), 100);  // holds after its last key
}

// create returns a general display object, so the cast is what proves that the linked class was
// built. The script has already run by the time create returns.
TEST_F(AssetBuild, LinkedClassRunsItsFrameOneScriptOnce) {
    auto obj = lib->create("Popup");
    auto* popup = dynamic_cast<TestPopup*>(obj.get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->frame1Runs, 1);
    EXPECT_TRUE(popup->closeSeen);  // the script runs after the frame's children exist
}

// Building the outer clip builds the nested popup as its own class and runs its script too. find
// follows a slash path through several levels.
TEST_F(AssetBuild, NestedSymbolsAreBuiltAsTheirClasses) {
    auto screen = lib->createClip("Screen");
    auto* pop = screen->child<TestPopup>("pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->frame1Runs, 1);
    EXPECT_EQ(pop->x(), 10);
    EXPECT_NE(screen->find("pop/close_btn/face"), nullptr);
    EXPECT_NE(screen->child<Shape>("back"), nullptr);
}

// make passes its extra arguments to the constructor after the ClipInit and returns the class
// asked for, so no cast is needed. Both counters stand at 1, which shows that the script ran once.
TEST_F(AssetBuild, MakeBuildsCodeClassesWithArguments) {
    int runs = 0;
    auto popup = lib->make<TestPopup>("Popup", &runs);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(popup->frame1Runs, 1);
    EXPECT_EQ(popup->totalFrames(), 20);
}

TEST_F(AssetBuild, UnlinkedLibraryBuildsPlainClips) {
    // Without a registry the link is ignored instead of being an error: the symbol still builds,
    // but with no class script.
    lib->setClasses(nullptr);
    auto obj = lib->create("Popup");
    EXPECT_EQ(dynamic_cast<TestPopup*>(obj.get()), nullptr);
    EXPECT_NE(dynamic_cast<Clip*>(obj.get()), nullptr);
}

// A text symbol becomes a TextField by itself, with its box giving both position and size.
TEST_F(AssetBuild, TextSymbol) {
    auto tf = std::dynamic_pointer_cast<TextField>(lib->create("Title"));
    ASSERT_NE(tf, nullptr);
    EXPECT_EQ(tf->text(), "タイトル");
    EXPECT_EQ(tf->defaultFormat().size, 24);
    EXPECT_EQ(tf->defaultFormat().color, Color::rgb(0xFFFFFF));
    EXPECT_TRUE(tf->defaultFormat().bold);
    EXPECT_EQ(tf->defaultFormat().align, TextFormat::Align::Center);
    EXPECT_EQ(tf->x(), 20);
    EXPECT_EQ(tf->y(), 30);
    EXPECT_EQ(tf->width(), 200);
    EXPECT_EQ(tf->height(), 40);
}

TEST_F(AssetBuild, CaptionIsCentredTextInItsRectangle) {
    auto button = lib->createClip("CloseButton");
    auto* face = button->child<Container>("face");
    ASSERT_NE(face, nullptr);
    // Shape first and text second, so that the caption is drawn over the face. The count must hold
    // before childAt is used.
    ASSERT_EQ(face->numChildren(), 2u);
    auto* shape = dynamic_cast<Shape*>(face->childAt(0));
    ASSERT_NE(shape, nullptr);
    // The rectangle is the one drawing op; the caption is a child and does not count as an op.
    EXPECT_EQ(shape->ops().size(), 1u);
    auto* caption = dynamic_cast<TextField*>(face->childAt(1));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "閉じる");
    EXPECT_EQ(caption->defaultFormat().align, TextFormat::Align::Center);
    EXPECT_EQ(caption->defaultFormat().color, Color::rgb(0xFFFFFF));
    EXPECT_EQ(caption->x(), 0);
    EXPECT_EQ(caption->width(), 80);
    EXPECT_GT(caption->y(), 0);  // pushed down to the middle
    // The exact y depends on the height of the font, so the test only requires that the text
    // starts below the top and ends within the 40 of the rectangle. The small term allows for
    // rounding.
    EXPECT_LE(caption->y() + caption->textHeight(), 40 + 1e-9);
}

// An unknown name and a sound both fail in create, since a sound has nothing to display. The typed
// calls at the end also refuse a symbol that exists but is of another kind.
TEST_F(AssetBuild, RefusesWhatCannotBeBuilt) {
    struct Case {
        const char* symbol;
        const char* inMessage;
    } cases[] = {{"Nope", "'Nope'"}, {"Click", "sound"}};
    for (auto& c : cases) {
        try {
            lib->create(c.symbol);
            // Reached only when create did not throw. It records the failure and lets the next
            // case run.
            ADD_FAILURE() << c.symbol;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(lib->createClip("Title"), AssetError);
    EXPECT_THROW(lib->make<TestPopup>("Panel"), AssetError);
    EXPECT_THROW(lib->image("Title"), AssetError);
    EXPECT_THROW(lib->sound("Panel"), AssetError);
}

}  // namespace
}  // namespace tavro
