// The pictures decoded while the window opens are ones the main menu's first frame draws, and
// they decode from the start-up assets: a layout that stopped showing one would leave a decoding
// nobody takes, and one that failed would only cost the thread.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "GamePictures.h"
#include "StartupAssets.h"

namespace {

TEST(GamePictures, TheEarlyPicturesAreTheMainMenusAndDecodeFromTheStartupAssets) {
    std::ifstream in(std::string(QUILLARA_SOURCE_DIR) + "/Assets/Game/UI/UIForm/MainUI.qobj");
    const std::string layout{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(layout.empty());
    std::string error;
    auto assets = Quillara::StartupAssets::OpenProject(QUILLARA_SOURCE_DIR, error);
    ASSERT_NE(assets, nullptr) << error;
    auto early = Quillara::GamePictures::DecodeEarly(*assets);
    ASSERT_EQ(early.size(), Quillara::GamePictures::EarlyPictures().size());
    ASSERT_FALSE(early.empty());
    for (auto& [path, decoding] : early) {
        SCOPED_TRACE(path);
        EXPECT_NE(layout.find('"' + path + '"'), std::string::npos);
        const auto picture = decoding.get();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), 1280);
        EXPECT_EQ(picture->Height(), 720);
        EXPECT_TRUE(picture->Opaque());
    }
}

} // namespace
