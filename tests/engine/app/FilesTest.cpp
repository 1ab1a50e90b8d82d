#include "engine/app/Files.h"

#include "tests/engine/app/AppTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hm {
namespace {

namespace fs = std::filesystem;
using FilesTest = test::AppFolderTest;

TEST_F(FilesTest, WriteReplacesWholeFileWithoutLeavingTemporaries) {
    const std::string p = path("memorystate.txt");
    ASSERT_TRUE(Files::writeText(p, "first version, long text"));
    ASSERT_TRUE(Files::writeText(p, "second"));
    EXPECT_EQ(Files::readText(p), std::string("second"));
    EXPECT_EQ(Files::listFiles(dir.string()), std::vector<std::string>{p});
}

TEST_F(FilesTest, AppendCreatesThenAppends) {
    const std::string p = path("log.txt");
    ASSERT_TRUE(Files::appendText(p, "a\n"));
    ASSERT_TRUE(Files::appendText(p, "b\n"));
    EXPECT_EQ(Files::readText(p), std::string("a\nb\n"));
}

TEST_F(FilesTest, FailuresReportAnErrorCode) {
    std::error_code ec;
    EXPECT_FALSE(Files::readText(path("missing"), &ec).has_value());
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
    ec.clear();
    EXPECT_FALSE(Files::remove(path("missing"), &ec));
    EXPECT_TRUE(ec);
    ec.clear();
    EXPECT_FALSE(Files::readText(dir.string(), &ec).has_value()); // a folder is not text
    EXPECT_TRUE(ec);
    ec.clear();
    EXPECT_FALSE(Files::writeText(path("no/such/folder/file"), "x", &ec));
    EXPECT_TRUE(ec);
    ASSERT_TRUE(Files::writeText(path("file"), "x"));
    ec.clear();
    EXPECT_FALSE(Files::createDirs(path("file/sub"), &ec));
    EXPECT_TRUE(ec);
}

TEST_F(FilesTest, FolderListingAndRemoval) {
    ASSERT_TRUE(Files::createDirs(path("cache/b")));
    ASSERT_TRUE(Files::createDirs(path("cache/a")));
    ASSERT_TRUE(Files::writeText(path("cache/z.txt"), "z"));
    ASSERT_TRUE(Files::writeText(path("cache/a/inner.txt"), "i"));
    EXPECT_EQ(Files::listDirs(path("cache")), (std::vector<std::string>{path("cache/a"), path("cache/b")}));
    EXPECT_EQ(Files::listFiles(path("cache")), std::vector<std::string>{path("cache/z.txt")});

    std::error_code ec;
    EXPECT_FALSE(Files::removeDir(path("cache/a"), &ec)); // not empty
    EXPECT_TRUE(ec);
    EXPECT_TRUE(Files::dirExists(path("cache/a")));
    EXPECT_TRUE(Files::removeDir(path("cache/b")));
    EXPECT_FALSE(Files::dirExists(path("cache/b")));
    EXPECT_TRUE(Files::removeDirRecursive(path("cache")));
    EXPECT_FALSE(Files::dirExists(path("cache")));
    EXPECT_FALSE(Files::removeDirRecursive(path("cache")));
    EXPECT_FALSE(Files::exists(dir.string())); // exists means a file
    EXPECT_TRUE(Files::dirExists(dir.string()));
}

} // namespace
} // namespace hm
