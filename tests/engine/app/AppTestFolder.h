/*
 * Points Application and PlayerPrefs at a directory named from the process id and a counter, so
 * parallel processes and successive tests do not share one; a derived fixture that overrides SetUp
 * or TearDown must call this one too.
 */
#pragma once

#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace hm::test {

// A fresh, private data folder for each test, removed afterwards.
class AppFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              ("hm-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Application::setDataFolder(dir.string());
        PlayerPrefs::reload();
    }
    void TearDown() override {
        PlayerPrefs::reload();
        std::error_code ec;
        // Owner rights are added back first, or a folder a test made read-only could not be
        // emptied. The error code keeps cleanup from throwing.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir, ec);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    std::filesystem::path dir;
};

} // namespace hm::test
