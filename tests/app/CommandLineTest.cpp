/*
 * Checks how a project path is taken from the start-up arguments. ParseCommandLine scans one line
 * of text. FirstArgument takes arguments already split by the system. CommandLineText joins split
 * arguments back into a line. ResolveProjectPath joins a relative path onto the start folder and
 * leaves absolute and empty paths as they are.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace kv {
namespace {

TEST(ParseCommandLine, FirstArgumentByTheRules) {
    // Each pair is the raw line and the first argument expected from it. Unquoted text ends at its
    // first blank, so an unquoted path with a space loses its tail. A question mark comes back as
    // a blank.
    const std::pair<const char*, const char*> cases[] = {
        {"\"C:\\Data\\My Stand.kv3\"", "C:\\Data\\My Stand.kv3"},
        {"C:\\Data\\My Stand.kv3", "C:\\Data\\My"},
        {"a?b", "a b"},
        {"\"a b\"  second", "a b  "},  // blanks after the closing quote stay when a second argument follows
        {"\"a b\"c", "a b"},           // the next character after the closing quote ends the scan
        {"\"\"", ""},
        {"   \t ", ""},
        {"", ""},
        {"  one two", "one"},
    };
    for (const auto& [line, argument] : cases) EXPECT_EQ(ParseCommandLine(line), argument) << line;
}

TEST(ParseCommandLine, ArgumentsSplitByTheSystemComeBackWhole) {
    EXPECT_EQ(FirstArgument({"/home/u/My Stand.kv3", "extra"}), "/home/u/My Stand.kv3");
    EXPECT_EQ(FirstArgument({"a?b"}), "a b");
    EXPECT_EQ(FirstArgument({}), "");
    EXPECT_EQ(ParseCommandLine(CommandLineText({"My Stand.kv3", "x"})), "My Stand.kv3 ");
}

TEST(ResolveProjectPath, RelativePathsStartFromTheStartFolder) {
    EXPECT_EQ(ResolveProjectPath("stands/a.kv3", "/home/u/work"), "/home/u/work/stands/a.kv3");
    EXPECT_EQ(ResolveProjectPath("../a.kv3", "/home/u/work"), "/home/u/a.kv3");
    EXPECT_EQ(ResolveProjectPath("/abs/a.kv3", "/home/u/work"), "/abs/a.kv3");
    EXPECT_EQ(ResolveProjectPath("", "/home/u/work"), "");
}

}  // namespace
}  // namespace kv
