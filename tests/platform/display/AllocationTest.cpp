// A tick in which nothing is built or added must not touch the heap: the game ticks 28 times a
// second for hours.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "TestFactory.h"
#include "display/Stage.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    if (counting) ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tavro::test {
namespace {

TEST(TickAllocation, SteadyTicksAllocateNothing) {
    auto stage = std::make_shared<Stage>();
    TestFactory factory;
    KeyProps from, to;
    from.x = 0;
    from.alpha = 1;
    to.x = 100;
    to.alpha = 0;
    factory.addClip("spinner", clipDef(12, {childOn("dot", "box", 1, 0, {{1, from}, {12, to}})}));
    auto playing = factory.make("spinner");
    auto stopped = factory.make("spinner");
    stopped->stop();
    auto group = std::make_shared<Container>();
    group->addChild(stopped);
    stage->addChild(playing);
    stage->addChild(group);
    int scripts = 0, listened = 0;
    playing->addFrameScript(6, [&] { ++scripts; });
    auto listener = stage->addFrameListener([&] { ++listened; });
    stage->tick();  // the first tick sizes the lists it keeps

    allocations = 0;
    counting = true;
    for (int i = 0; i < 30; ++i) stage->tick();  // wraps twice, moves and fades the dot
    counting = false;

    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(scripts, 3);
    EXPECT_EQ(listened, 31);
    EXPECT_EQ(playing->currentFrame(), 8);
}

}  // namespace
}  // namespace tavro::test
