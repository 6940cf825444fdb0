// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowMemory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "Engine/Storage/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using Engine::Platform::WindowPlacement;
using Quillara::WindowMemory;

// Saves window placements to a preference store in a temporary folder and loads them back,
// covering a first start, a restart and unusable sizes. Store opens a new store on the same folder
// at each call, which is how a restart is imitated, and the process id in the folder's name keeps
// parallel runs apart.
class WindowMemoryTest : public ::testing::Test {
  protected:
    void TearDown() override { fs::remove_all(folder); }
    std::unique_ptr<Engine::Storage::PreferenceStore> Store() {
        fs::create_directories(folder);
        auto store = std::make_unique<Engine::Storage::PreferenceStore>(folder);
        EXPECT_TRUE(store->Open());
        return store;
    }
    fs::path folder = fs::temp_directory_path() / ("quillara-window-" + std::to_string(::getpid()));
};

TEST_F(WindowMemoryTest, ThePlaceComesBackOnTheNextStart) {
    {
        // The inner scope closes this store before the next one opens, so the placement has to
        // come from disk.
        auto store = Store();
        EXPECT_FALSE(WindowMemory::Load(*store)); // first start: the default place
        ASSERT_TRUE(WindowMemory::Save(*store, {-20, 35, 1024, 600, true}));
    }
    auto next = Store();
    EXPECT_EQ(WindowMemory::Load(*next), (WindowPlacement{-20, 35, 1024, 600, true}));
}

TEST_F(WindowMemoryTest, AnUnusableKeptSizeIsIgnored) {
    auto store = Store();
    // One bad side is enough: width 0 rejects the whole placement although height 700 is usable.
    store->SetInt(WindowMemory::Width, 0);
    store->SetInt(WindowMemory::Height, 700);
    EXPECT_FALSE(WindowMemory::Load(*store));
    // 2^40 does not fit a 32-bit int; Load brings it down to 1000000 instead of rejecting it like
    // the zero.
    store->SetInt(WindowMemory::Width, std::int64_t{1} << 40); // kept within window coordinates
    ASSERT_TRUE(WindowMemory::Load(*store));
    EXPECT_EQ(WindowMemory::Load(*store)->width, 1000000);
}

} // namespace
