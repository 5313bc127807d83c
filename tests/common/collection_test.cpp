/*
 * Tests Collection<T>: positions count from 1, keys are optional and compared without regard to
 * case, and Find returns null for an unknown key. Bad positions, unknown keys and duplicate keys
 * raise KavarinError with a runtime number and the source "Kavarin", and a refused Add leaves the
 * collection as it was. Remove by position or by key closes up the positions, keeps the other
 * keys, and frees the removed key for reuse.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/Collection.h"

namespace kv {
namespace {

// Add returns a reference to the new member, which the tests write through.
struct Member { int value = 0; };

TEST(Collection, IsOneBasedAndKeysIgnoreCase) {
    Collection<Member> c;
    c.Add("PSME").value = 1;
    // A member added without a key can be reached only by position.
    c.Add().value = 2;
    c.Add("pipo").value = 3;
    EXPECT_EQ(c.Count(), 3u);
    EXPECT_EQ(c.Item(1).value, 1);
    EXPECT_EQ(c.Item(3).value, 3);
    EXPECT_EQ(c.Item("psme").value, 1);
    EXPECT_EQ(c.Item("PIPO").value, 3);
    EXPECT_EQ(c.Find("abla"), nullptr);
    int sum = 0;
    for (auto& m : c) sum += m.value;
    EXPECT_EQ(sum, 6);
}

TEST(Collection, FailuresCarryRuntimeNumbers) {
    Collection<Member> c;
    c.Add("A");
    struct Case { std::function<void()> call; int32_t number; };
    // With one member, positions 0 and 2 are both out of range; "B" is unknown; "a" clashes with
    // "A" because case is ignored.
    const Case cases[] = {
        {[&] { c.Item(0); }, err::SubscriptOutOfRange},
        {[&] { c.Item(2); }, err::SubscriptOutOfRange},
        {[&] { c.Item("B"); }, err::InvalidArgument},
        {[&] { c.Add("a"); }, err::DuplicateKey},
    };
    // A call that returns normally is a failure; an exception of another type escapes the try and
    // fails the test.
    for (const auto& tc : cases) {
        try {
            tc.call();
            ADD_FAILURE() << "expected a failure";
        } catch (const KavarinError& e) {
            EXPECT_EQ(e.Number(), tc.number);
            EXPECT_EQ(e.Source(), "Kavarin");
        }
    }
    EXPECT_EQ(c.Count(), 1u) << "a refused Add adds nothing";
}

TEST(Collection, RemoveKeepsKeysOfTheOthers) {
    Collection<Member> c;
    c.Add("A").value = 1;
    c.Add("B").value = 2;
    c.Add("C").value = 3;
    // Removing position 1 drops "A"; afterwards "B" and "C" are still found by key, and once "b"
    // goes too, "C" sits at position 1.
    c.Remove(1);
    EXPECT_EQ(c.Item("b").value, 2);
    EXPECT_EQ(c.Item("C").value, 3);
    c.Remove("b");
    EXPECT_EQ(c.Count(), 1u);
    EXPECT_EQ(c.Item(1).value, 3);
    c.Add("A");  // a removed key may be used again
    EXPECT_EQ(c.Count(), 2u);
}

TEST(RaiseError, CarriesNumberSourceAndDescription) {
    for (int32_t number : {9999, 30009}) {
        try {
            RaiseError(number, "same text");
        } catch (const KavarinError& e) {
            EXPECT_EQ(e.Number(), number);
            EXPECT_EQ(e.Description(), "same text");
            EXPECT_EQ(e.Source(), "Kavarin");
        }
    }
}

}  // namespace
}  // namespace kv
