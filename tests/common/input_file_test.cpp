// A text file read from outside (a species file, a fuel model file, a
// surface fuel profile) is read only when it is a regular file: a named pipe,
// a socket, a folder or a device, also through a link, is refused at once,
// naming it, and nothing waits on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/TextFile.h"
#include "support/SpecialFiles.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

TEST(InputFile, WhatIsNoRegularFileIsRefusedNamingItWithoutWaiting) {
    const fs::path folder = fs::temp_directory_path() /
                            ("kv_input_" + std::to_string(::getpid()) + "_" +
                             std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(folder);
    const std::vector<test::SpecialFile> files = test::MakeSpecialFiles(folder, "addspecies3.txt");
    {
        const test::PipeWriterLater writer(files);
        for (const test::SpecialFile& file : files) {
            SCOPED_TRACE(file.what);
            EXPECT_EQ(test::Refusal([&] { ReadTextFile(file.path); }), file.Said());
        }
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace kv
