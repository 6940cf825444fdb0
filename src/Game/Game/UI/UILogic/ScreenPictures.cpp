// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/UI/UILogic/ScreenPictures.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Framework/Resource/ResourceComponent.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Text/FontLibrary.h"
#include "Engine/UI/UISystem.h"
#include "Game/Base/GameEntry.h"
#include "Game/UI/UIForm/Cabinet/CabinetUIForm.h"
#include "Game/UI/UIForm/Cabinet/ReplaceAntBoxUIForm.h"
#include "Game/UI/UIForm/Collection/CollectionUIForm.h"
#include "Game/UI/UIForm/DialogUIForm.h"
#include "Game/UI/UIForm/Inventory/InventoryUIForm.h"
#include "Game/UI/UIForm/Inventory/PlaceAntChooseBreedingBoxUIForm.h"
#include "Game/UI/UIForm/Inventory/PlaceAntChooseCabinetUIForm.h"
#include "Game/UI/UIForm/SettingUIForm.h"
#include "Game/UI/UIForm/Shop/ShopUIForm.h"
#include "Game/UI/UILogic/UIExtension.h"

namespace Game::UI {
namespace {

// Collects picture names and font sizes from the JSON layouts of a fixed set of screens, hands
// every new picture to a preparer callback and asks the shared font library for each size.
// SetPreparer has to run before Prepare can do its work; the callback and a done flag sit in
// function-local statics that both of them reach through accessors. PicturesOf and FontSizesOf run
// the same recursive walk over a single layout text and touch none of that state.
ScreenPictures::Preparer& CurrentPreparer() {
    static ScreenPictures::Preparer preparer;
    return preparer;
}

// Set by Prepare once it starts its pass and cleared by SetPreparer, so a new preparer gets a pass
// of its own.
bool& Prepared() {
    static bool prepared = false;
    return prepared;
}

// A picture is named by "sprite", or by a key ending in "Sprite" where a row switches between
// pictures (a cell's hidden and shown faces).
bool NamesPicture(std::string_view key) {
    constexpr std::string_view suffix = "Sprite";
    // The match is case-sensitive: "hiddenSprite" and "Sprite" itself count, "sprites" does not.
    // The length test comes first because the subtraction would wrap around for a shorter key.
    return key == "sprite" ||
           (key.size() >= suffix.size() && key.substr(key.size() - suffix.size()) == suffix);
}

// The pictures a layout names, each once in the order met (after those already in `pictures`), and
// the sizes its labels' properties read in "fontSize": one walk, for both are wanted of every layout.
void Collect(const nlohmann::json& node, std::vector<std::string>& pictures, std::vector<int>& fontSizes) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            // A picture key whose value is not a string falls through to the last branch and is
            // walked like any other node.
            if (value.is_string() && NamesPicture(key)) {
                const auto& name = value.get_ref<const std::string&>();
                if (!name.empty() && std::find(pictures.begin(), pictures.end(), name) == pictures.end())
                    pictures.push_back(name);
            } else if (key == "fontSize" && value.is_number_integer()) {
                // Sizes are added with their repeats; callers run SortUnique afterwards. A
                // fractional size goes to the recursion instead, which ignores plain numbers.
                fontSizes.push_back(value.get<int>());
            } else {
                Collect(value, pictures, fontSizes);
            }
        }
    } else if (node.is_array()) {
        for (const auto& value : node)
            Collect(value, pictures, fontSizes);
    }
}

void SortUnique(std::vector<int>& values) {
    // std::unique removes only neighbouring repeats, so the sort must come first: 20, 14, 20
    // becomes 14, 20, 20 and then 14, 20.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

float TextScale() {
    Engine::Scene::World* world = Engine::Scene::World::Current();
    // With no current world, layout sizes count as unscaled.
    return world ? Engine::UI::UISystem::Of(*world).LastTextScale() : 1.0f;
}

} // namespace

void ScreenPictures::SetPreparer(Preparer preparer) {
    // The replaced callback is gone after this, and clearing the flag lets the next Prepare go
    // through all layouts again.
    CurrentPreparer() = std::move(preparer);
    Prepared() = false;
}

const std::vector<std::string>& ScreenPictures::Layouts() {
    using Extension::UIExtension;
    static const std::vector<std::string> layouts{
        UIExtension::GetUIFormName<CabinetUIForm>(),
        UIExtension::GetUIFormName<ReplaceAntBoxUIForm>(),
        UIExtension::GetUIFormName<InventoryUIForm>(),
        UIExtension::GetUIFormName<PlaceAntChooseBreedingBoxUIForm>(),
        UIExtension::GetUIFormName<PlaceAntChooseCabinetUIForm>(),
        UIExtension::GetUIFormName<ShopUIForm>(),
        UIExtension::GetUIFormName<CollectionUIForm>(),
        UIExtension::GetUIFormName<SettingUIForm>(),
        UIExtension::GetUIFormName<DialogUIForm>(),
    };
    return layouts;
}

std::vector<std::string> ScreenPictures::PicturesOf(std::string_view layout) {
    std::vector<std::string> pictures;
    std::vector<int> fontSizes;
    // With exceptions turned off, bad text gives a discarded value rather than a throw, and the
    // result stays empty.
    const auto json = nlohmann::json::parse(layout, nullptr, false);
    if (!json.is_discarded()) Collect(json, pictures, fontSizes);
    return pictures;
}

std::vector<int> ScreenPictures::FontSizesOf(std::string_view layout) {
    std::vector<std::string> pictures;
    std::vector<int> fontSizes;
    const auto json = nlohmann::json::parse(layout, nullptr, false);
    if (!json.is_discarded()) Collect(json, pictures, fontSizes);
    SortUnique(fontSizes);
    return fontSizes;
}

void ScreenPictures::Prepare() {
    const Preparer& prepare = CurrentPreparer();
    auto* resource = Base::GameEntry::Resource;
    // Returning before the flag is set keeps a call that came too early from using up the pass; a
    // later call can still do it.
    if (!prepare || !resource || Prepared()) return;
    // Set before the loop, so a layout that fails below is not tried again until another preparer
    // is set.
    Prepared() = true;
    std::vector<std::string> pictures;
    std::vector<int> fontSizes;
    for (const std::string& layout : Layouts()) {
        std::string error;
        auto asset = resource->LoadAssetNow(layout, error);
        if (!asset) {
            Engine::Log::Error("ScreenPictures: " + layout + ": " + error);
            continue;
        }
        const auto json = nlohmann::json::parse(asset->Text(), nullptr, false);
        if (json.is_discarded()) continue;
        // Only the pictures no layout before named are new at the end of the list.
        const std::size_t known = pictures.size();
        // The list is shared by all layouts, so Collect appends only names not seen before. With 5
        // known pictures and a layout naming 2 of them and 3 others, indices 5 to 7 are prepared.
        Collect(json, pictures, fontSizes);
        for (std::size_t i = known; i < pictures.size(); ++i)
            prepare(pictures[i]);
    }
    const float scale = TextScale();
    // Replaces the canvas sizes in place with the pixel sizes the labels use.
    for (int& size : fontSizes)
        size = Engine::UI::Label::PixelSizeFor(size, scale);
    // Done after the scaling, because different layout sizes may end up at the same pixel size.
    SortUnique(fontSizes);
    for (int pixelSize : fontSizes)
        Engine::UI::Text::FontLibrary::Shared().Get(pixelSize);
}

} // namespace Game::UI
