/*
 * Sends text through real pipes to check that write_whole delivers all of it or reports failure,
 * and that Descriptor closes what it owns.
 */
#include "standutl/host/descriptor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace standutl {
namespace {

// A text far beyond a pipe's room, read at the other end as it comes.
TEST(Descriptor, WritesTheBytesWhole) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    Descriptor read_end(ends[0]);
    Descriptor write_end(ends[1]);
    std::string text;
    for (int line = 0; text.size() < (1u << 20); ++line) {
        text += "line " + std::to_string(line) + "\n";
    }
    std::string received;
    // The reader must run alongside the write: with nobody emptying the pipe, the write of a
    // megabyte would block for good.
    std::thread reader([&] {
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(read_end.get(), buffer, sizeof buffer)) > 0) {
            received.append(buffer, static_cast<std::size_t>(count));
        }
    });
    EXPECT_TRUE(write_whole(write_end.get(), text));
    // Closing the write end lets read return 0; without it the reader would wait on and join would
    // hang.
    write_end = Descriptor();
    reader.join();
    EXPECT_EQ(received, text);
}

TEST(Descriptor, SaysWhenTheBytesCannotBeWritten) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const Descriptor read_end(ends[0]);
    const Descriptor write_end(ends[1]);
    EXPECT_FALSE(write_whole(read_end.get(), "text"));
    EXPECT_TRUE(write_whole(write_end.get(), ""));
}

} // namespace
} // namespace standutl
