/*
 * Checks that a registry maps names to factories, passes the constructor argument through, answers
 * null for an unknown name and refuses a duplicate.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/ClassRegistry.h"

using namespace tavro;

namespace {
struct Base {
    virtual ~Base() = default;
    virtual int number() const = 0;
};
struct Numbered : Base {
    explicit Numbered(int n) : n(n) {}
    int number() const override { return n; }
    int n;
};
}  // namespace

TEST(ClassRegistry, HoldsEveryRegisteredNameAndNothingElse) {
    ClassRegistry<Base, int> registry;
    // The story's sections are registered by explicit calls, one per class.
    for (int n = 0; n < 1500; n += 5)
        registry.add("Section" + std::to_string(n), [](int arg) { return std::make_shared<Numbered>(arg); });
    // Stepping by 5 from 0 to below 1500 gives 300 names, the last being Section1495, so Section1
    // falls in a gap.
    EXPECT_EQ(registry.size(), 300u);
    EXPECT_TRUE(registry.has("Section1495"));
    EXPECT_FALSE(registry.has("Section1"));
    EXPECT_EQ(registry.create("Section1", 7), nullptr);
    auto made = registry.create("Section10", 42);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->number(), 42);
}

TEST(ClassRegistry, ASecondRegistrationOfOneNameIsRefused) {
    ClassRegistry<Base, int> registry;
    registry.add<Numbered>("Section0");
    // The refused second registration throws and leaves the first one usable, as the next line
    // shows.
    EXPECT_THROW(registry.add<Numbered>("Section0"), std::logic_error);
    EXPECT_EQ(registry.create("Section0", 3)->number(), 3);
}
