#include "core/files/file_handle.h"

#include "support/temp_folder_test.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using FileHandleTest = TempFolderTest;

// Opening a FIFO with no partner must return at once, so a path that turns
// into a FIFO between the look and the open cannot hang the program. A
// regression blocks here until the test's timeout fails it.
TEST_F(FileHandleTest, OpeningAFifoNeverWaitsAndShowsItIsNoRegularFile)
{
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0666), 0);
    core::FileFacts facts;

    core::FileHandle reader;
    ASSERT_EQ(reader.openForReading(path("pipe")), 0);
    ASSERT_EQ(reader.facts(facts), 0);
    EXPECT_FALSE(facts.regular);

    core::FileHandle appender;
    const int error = appender.openForAppending(path("pipe"));
    if (error == 0) {
        ASSERT_EQ(appender.facts(facts), 0);
        EXPECT_FALSE(facts.regular);
    }
}

} // namespace
