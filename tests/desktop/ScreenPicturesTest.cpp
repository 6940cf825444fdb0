// SPDX-License-Identifier: GPL-3.0-or-later
// The screens opened from the house find their pictures decoded: the game decodes them as it enters
// the house, so that a screen's first opening reads and decodes none in its frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Engine/Automation/LaunchOptions.h"
#include "Engine/Framework/Procedure/ProcedureManager.h"
#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Render/TextureCache.h"
#include "Game/Base/GameEntry.h"
#include "Game/Procedure/GameProcedure.h"
#include "Game/UI/UIForm/Cabinet/CabinetUIForm.h"
#include "Game/UI/UILogic/ScreenPictures.h"
#include "Game/UI/UILogic/UIExtension.h"
#include "GameApplication.h"

namespace {

using Game::Base::GameEntry;
using Game::UI::ScreenPictures;

// Checks the lists of pictures and font sizes read out of layout texts, first on small inline
// layouts and then on the real cabinet form, and runs the whole game headless to see those
// pictures held before a screen asks for them. The run drives the frame loop from a callback: it
// waits for the house, compares the texture cache with the layouts' pictures, then opens the
// cabinet and expects the cache not to grow. This helper returns an empty text for a file it
// cannot open, so callers check for that.
std::string Layout(const std::string& asset) {
    std::ifstream in(std::string(QUILLARA_SOURCE_DIR) + "/" + asset);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ScreenPictures, ALayoutNamesItsImagesAndItsRowsSwitchedPicturesOnce) {
    // Besides Image sprites, the row's Cell names c.png and d.png under other property names. Its
    // Bg value \"Row/Bg\" and its empty sprite must not be listed.
    const auto pictures = ScreenPictures::PicturesOf(R"({"name": "Form", "components": [
        {"type": "Image", "properties": {"sprite": "a.png"}}],
        "children": [{"name": "Row", "components": [
            {"type": "Image", "properties": {"sprite": "b.png", "color": "#ffffffff"}},
            {"type": "Image", "properties": {"sprite": "a.png"}},
            {"type": "Cell", "properties": {"HiddenSprite": "c.png", "ShownSprite": "d.png",
                                            "Bg": "Row/Bg", "sprite": ""}}]}]})");
    // The set ignores order but would hide a repeat: a.png stands in the layout twice, so the size
    // of 4 is what proves it is listed once.
    EXPECT_EQ(std::set<std::string>(pictures.begin(), pictures.end()),
              (std::set<std::string>{"a.png", "b.png", "c.png", "d.png"}));
    EXPECT_EQ(pictures.size(), 4u);
    EXPECT_TRUE(ScreenPictures::PicturesOf("not a layout {").empty());
}

// The font sizes its labels are drawn at, each once, however deep the label: the sizes opened as
// the game is entered.
TEST(ScreenPictures, ALayoutNamesTheFontSizesOfItsLabelsOnce) {
    // The sizes come back ascending, not in layout order: 40 is met first and again in the button,
    // yet the result is 28, 40. A fontSize that is text, such as \"big\", is passed over.
    const auto sizes = ScreenPictures::FontSizesOf(R"({"name": "Form", "components": [
        {"type": "Label", "properties": {"text": "a", "fontSize": 40}}],
        "children": [{"name": "Row", "components": [
            {"type": "Label", "properties": {"text": "b", "fontSize": 28}},
            {"type": "Image", "properties": {"sprite": "a.png"}}],
            "children": [{"name": "Button", "components": [
                {"type": "Label", "properties": {"fontSize": 40}},
                {"type": "Label", "properties": {"fontSize": "big"}}]}]}]})");
    EXPECT_EQ(sizes, (std::vector<int>{28, 40}));
    EXPECT_TRUE(ScreenPictures::FontSizesOf("not a layout {").empty());
    // These are the sizes of the real cabinet layout, so a label given a new size there needs this
    // list changed too.
    EXPECT_EQ(ScreenPictures::FontSizesOf(
                  Layout(Game::Extension::UIExtension::GetUIFormName<Game::UI::CabinetUIForm>())),
              (std::vector<int>{18, 28, 30, 34, 40, 44}));
}

TEST(ScreenPictures, TheScreensPicturesAreDecodedOnceTheHouseShowsAndTheCabinetDecodesNone) {
    const auto data =
        std::filesystem::temp_directory_path() / ("quillara-pictures-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    // The argument array keeps bare pointers into this string and the script path, so both need
    // names that outlive the parsing.
    const std::string dataText = data.string();
    const std::string script = std::string(QUILLARA_SOURCE_DIR) + "/tests/desktop/house_idle.qscript";
    const char* args[] = {"quillara",     "--headless",  "--data-dir", dataText.c_str(), "--script",
                          script.c_str(), "--play-mode", "editor",     "--project-dir",  QUILLARA_SOURCE_DIR};
    auto parsed = Engine::Automation::ParseCommandLine(10, args);
    const int rc =
        Quillara::GameApplication::Run(parsed.Options, std::cerr, [](Engine::Platform::FrameLoop& loop) {
            auto& textures = loop.GetRenderer().Textures();
            // The procedure pointer can still be null in the early frames, so it is tested before
            // the machine is asked for its current procedure.
            auto inHouse = [] {
                auto* machine = GameEntry::Procedure;
                return machine && machine->Running() &&
                       machine->CurrentProcedure() == machine->GetProcedure<Game::Procedure::GameProcedure>();
            };
            // The limit of 600 frames turns a start that never reaches the house into a failure
            // instead of an endless loop.
            for (int frame = 0; frame < 600 && !inHouse(); ++frame)
                loop.RunFrame();
            EXPECT_TRUE(inHouse());
            // An ASSERT cannot be used in a callback that returns a value, so the early exit is
            // written out and its 1 also fails the check on rc.
            if (!inHouse()) return 1;
            int named = 0;
            for (const std::string& layout : ScreenPictures::Layouts()) {
                const std::string text = Layout(layout);
                EXPECT_FALSE(text.empty()) << layout;
                for (const std::string& picture : ScreenPictures::PicturesOf(text)) {
                    ++named;
                    // Holds has to come before Get, since Get can load a missing picture and would
                    // hide that it was not decoded ahead.
                    EXPECT_TRUE(textures.Holds(picture)) << layout << ": " << picture;
                    EXPECT_NE(textures.Get(picture), nullptr) << picture;
                }
            }
            // Without this, empty layout or picture lists would let the loops above pass having
            // checked nothing.
            EXPECT_GT(named, 0);

            // The house's own pictures decode in its first frames.
            for (int frame = 0; frame < 30; ++frame)
                loop.RunFrame();
            // Counted after the 30 settling frames, so that the house's own late pictures are not
            // blamed on the cabinet.
            const std::size_t held = textures.Size();
            Game::Extension::UIExtension::OpenUIForm<Game::UI::CabinetUIForm>(*GameEntry::UI, std::int32_t{0},
                                                                              "Dialog");
            for (int frame = 0; frame < 10; ++frame)
                loop.RunFrame();
            // The unchanged count below means something only if the form really opened.
            EXPECT_TRUE(GameEntry::UI->HasUIForm(
                Game::Extension::UIExtension::GetUIFormName<Game::UI::CabinetUIForm>()));
            EXPECT_EQ(textures.Size(), held);
            return 0;
        });
    EXPECT_EQ(rc, 0);
    std::filesystem::remove_all(data);
}

} // namespace
