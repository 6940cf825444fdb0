// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchScene.h"

#include <string>

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/SpriteSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace UIBench {

using namespace Engine::UI;
using Engine::Scene::GameObject;

namespace {

// Draws a 2-pixel border in argb around an inner area whose colour is argb with each colour byte
// XORed by 0x30; the alpha byte is untouched. 0xff8a6d3b, for example, gets an inner colour of
// 0xffba5d0b. Raw values can be passed to SDL_FillRect because the surface is ARGB8888. The caller
// owns the returned texture.
SDL_Texture* SolidTexture(SDL_Renderer* r, int w, int h, Uint32 argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    SDL_Rect inner{2, 2, w - 4, h - 4};
    SDL_FillRect(s, &inner, argb ^ 0x00303030);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    return t;
}

// With both anchors and the pivot at zero, r reads as a plain offset from the parent's origin plus
// a size, so the numbers in BuildForm can be added up from parent to child.
RectTransform& Place(GameObject& o, Rect r) {
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.w, r.h};
    return rt;
}

// The image only borrows the texture, which is why the destructor drops the world before it
// destroys the textures.
Image& AddImage(GameObject& o, SDL_Texture* t, int w, int h) {
    auto& img = o.AddComponent<Image>();
    Sprite s;
    s.texture = t;
    s.w = w;
    s.h = h;
    img.SetSprite(s);
    return img;
}

Label& AddLabel(GameObject& o, const std::string& text, int size) {
    auto& l = o.AddComponent<Label>();
    l.SetFontSize(size);
    l.SetText(text);
    // Keeps text out of the pointer's hit test, so a label lying over a button does not take the
    // hit in its place.
    l.raycastTarget = false;
    return l;
}

} // namespace

// The order matters: the renderer needs its surface, the textures need the renderer, and both
// Build steps need the textures. Building happens here, before a benchmark's timed loop.
BenchScene::BenchScene(int rows, int sprites)
    : m_world(std::make_unique<Engine::Scene::World>()), m_rows(rows) {
    m_target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    m_renderer = SDL_CreateSoftwareRenderer(m_target);
    m_drawing = std::make_unique<Engine::Render::Renderer>(m_renderer, m_letterbox);
    m_spriteTexture = SolidTexture(m_renderer, 64, 64, 0xff8a6d3b);
    m_rowTexture = SolidTexture(m_renderer, 64, 64, 0xff2b4a6f);
    BuildSprites(sprites);
    BuildForm();
    // One real draw has to come before the capture, which reads the rectangles and label textures
    // that drawing leaves behind.
    Draw();
    CaptureBareDraws();
}

// Tears down from user to used: the world's components point at the textures, the textures belong
// to the renderer, and the software renderer writes into m_target, so the surface goes last.
BenchScene::~BenchScene() {
    m_world.reset();
    m_textures.clear();
    m_drawing.reset();
    SDL_DestroyTexture(m_spriteTexture);
    SDL_DestroyTexture(m_rowTexture);
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_target);
}

// 500 sprites on a grid under ten parents (like furniture cells), eight pictures, three orders.
void BenchScene::BuildSprites(int count) {
    Engine::Scene::World& w = *m_world;
    for (int i = 0; i < 8; ++i) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        // Red rises by 40 and green falls by 30 for each picture: number 1 is (40, 225) and number
        // 6 is (240, 75). For number 7 the cast turns 280 into 24, and green 45 still keeps it
        // distinct. Alpha 200 leaves the pictures partly transparent.
        SDL_FillRect(
            s, nullptr,
            SDL_MapRGBA(s->format, static_cast<Uint8>(40 * i), static_cast<Uint8>(255 - 30 * i), 120, 200));
        m_textures.push_back(Engine::Render::Texture::FromSurface(m_renderer, s));
        SDL_FreeSurface(s);
    }
    GameObject& eye = w.CreateObject("Main Camera");
    eye.SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Engine::Render::Camera>();
    std::vector<Engine::Render::SpriteRenderer*> all;
    // Parents stand 1.2 units apart, from x -5.5 to 5.3. The division drops the remainder, so 500
    // gives 50 cells each, 505 gives the same 50, and a count below 10 gives none. Within a parent
    // the cells climb 0.12 at a time, 5.88 in all for 50, and overlap heavily.
    for (int p = 0; p < 10; ++p) {
        GameObject& parent = w.CreateObject("Cabinet");
        parent.SetLocalPosition({-5.5f + 1.2f * static_cast<float>(p), -3.0f});
        for (int i = 0; i < count / 10; ++i) {
            GameObject& cell = parent.CreateChild("item");
            cell.SetLocalPosition({0.1f * static_cast<float>(i % 5), 0.12f * static_cast<float>(i)});
            auto& s = cell.AddComponent<Engine::Render::SpriteRenderer>();
            s.SetTexture(m_textures[static_cast<std::size_t>(i % 8)].get());
            s.SetSortingOrder(i % 3);
            all.push_back(&s);
        }
    }
    // The bare run paints in list order, so lower sorting orders must come first; the stable sort
    // keeps creation order among equals.
    std::stable_sort(all.begin(), all.end(),
                     [](auto* a, auto* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (auto* s : all) {
        const Engine::Scene::Vector3 at = camera.WorldToScreenPoint(s->Object()->Position());
        // Screen points count y from the bottom while SDL counts from the top, hence 720 - y;
        // taking off 32 centres the 64-pixel quad. A point at (640, 360) gives a corner at (608,
        // 328).
        m_spriteQuads.push_back(
            {s->CurrentTexture()->Sdl(), {0, 0, 64, 64}, {at.x - 32, 720 - at.y - 32, 64, 64}});
    }
}

// Nests dialog, form, panel, scroll view, content and rows, using the two solid textures made by
// the constructor.
void BenchScene::BuildForm() {
    Engine::Scene::World& w = *m_world;
    GameObject& group = w.CreateObject("Dialog");
    group.AddComponent<RectTransform>().Stretch();
    auto& groupCanvas = group.AddComponent<Canvas>();
    groupCanvas.sortingOrder = 20000;
    GameObject& form = w.CreateObject("InventoryUI", &group);
    form.AddComponent<RectTransform>().Stretch();
    auto& formCanvas = form.AddComponent<Canvas>();
    formCanvas.overrideSorting = true;
    formCanvas.sortingOrder = 20100;
    form.AddComponent<CanvasGroup>();
    GameObject& panel = w.CreateObject("Panel", &form);
    Place(panel, {240, 60, 800, 600});
    AddImage(panel, m_rowTexture, 64, 64);
    GameObject& view = w.CreateObject("Scroll", &panel);
    Place(view, {20, 20, 760, 560});
    view.AddComponent<RectMask>();
    m_scroll = &view.AddComponent<ScrollRect>();
    GameObject& content = w.CreateObject("Content", &view);
    auto& crt = content.AddComponent<RectTransform>();
    // The content spans the view's width and starts with no height of its own; the layout group
    // and the fitter work on it once the rows exist. 200 rows of 76 with 199 gaps of 4 come to
    // 15996, against a view 560 high, so only about seven rows fit.
    crt.anchorMin = {0, 0};
    crt.anchorMax = {1, 0};
    crt.pivot = {0.5f, 0};
    crt.sizeDelta = {0, 0};
    content.AddComponent<VerticalLayoutGroup>().spacing = 4;
    content.AddComponent<ContentSizeFitter>();
    m_scroll->content = &crt;
    for (int i = 0; i < m_rows; ++i) {
        GameObject& row = w.CreateObject("AntItem", &content);
        Place(row, {0, 0, 760, 76});
        AddImage(row, m_rowTexture, 64, 64);
        GameObject& name = w.CreateObject("NameText", &row);
        Place(name, {12, 8, 300, 34});
        AddLabel(name, "红火蚁" + std::to_string(i), 26);
        GameObject& des = w.CreateObject("DesText", &row);
        Place(des, {12, 42, 400, 28});
        // The text differs in every row: row 4 reads "2后28工". The detail label below is the same
        // throughout.
        AddLabel(des, std::to_string(i % 3 + 1) + "后" + std::to_string(i * 7) + "工", 20);
        GameObject& button = w.CreateObject("DetailButton", &row);
        Place(button, {620, 14, 120, 48});
        AddImage(button, m_spriteTexture, 64, 64);
        button.AddComponent<Button>().onClick.AddListener([] {});
        GameObject& label = w.CreateObject("Text", &button);
        Place(label, {0, 0, 120, 48});
        AddLabel(label, "详细", 24).SetAlignment(Label::Alignment::MiddleCenter);
    }
    // Runs after the last row is added, so that the constructor's first draw, and the capture that
    // follows it, see settled positions.
    LayoutRebuilder::ForceRebuildLayoutImmediate(crt);
}

std::size_t BenchScene::UIDrawCount() const {
    return UISystem::Of(*m_world).DrawnCount();
}

void BenchScene::FrameWork() {
    Engine::Scene::World& w = *m_world;
    // The step is a fixed thirtieth of a second, so the simulated time does not depend on how fast
    // the benchmark runs.
    w.BeginFrame(1.0f / 30.0f);
    // A finger holding the list and moving a little each frame: hit test, drag delivery, scroll.
    const float y = 400.0f + static_cast<float>(m_frame % 20);
    // y goes from 400 to 419 and then jumps back to 400. The point stays inside the scroll view (x
    // 260 to 1020, y 80 to 640) and left of the buttons, which begin at x 880. The press is never
    // released, so the drag goes on across iterations.
    UISystem::Of(w).ProcessPointer({true, {500, y}, {}});
    ++m_frame;
    m_events.Update();
    w.UpdateComponents();
    w.ResumeRoutines();
    w.EndOfFrame();
}

// What the frame loop draws: the canvas, the world's sprites through the camera, the UI.
void BenchScene::Draw() {
    m_drawing->BeginCanvas(Engine::Render::Color::Black());
    // Without a main camera the sprites are skipped and the UI is still drawn. Sprites come first
    // so that the form covers them.
    if (auto* camera = Engine::Render::Camera::Main(*m_world))
        m_world->Extension<Engine::Render::SpriteSystem>().Draw(*m_drawing, *camera);
    const auto vp = m_letterbox.Viewport();
    const int viewport[4] = {vp.x, vp.y, vp.w, vp.h};
    // The UI draws straight on the SDL renderer, not through m_drawing, so it has to be handed the
    // letterbox scale, offset and viewport.
    UISystem::Of(*m_world).Render(m_renderer, m_letterbox.Scale(),
                                  {static_cast<float>(vp.x), static_cast<float>(vp.y)}, viewport);
    m_drawing->EndCanvas();
}

// Turns the last UI draw into plain copies, keeping its order. Graphics that are neither Image nor
// Label are passed over. The texture pointers are borrowed, so the labels must stay as they are
// while DrawBare uses the list.
void BenchScene::CaptureBareDraws() {
    m_bare.clear();
    for (Graphic* g : UISystem::Of(*m_world).LastDrawn()) {
        if (auto* img = dynamic_cast<Image*>(g)) {
            const Sprite& s = img->CurrentSprite();
            const Rect r = img->GetComponent<RectTransform>()->LastRect();
            m_bare.push_back({s.texture, {s.x, s.y, s.w, s.h}, {r.x, r.y, r.w, r.h}});
        } else if (auto* label = dynamic_cast<Label*>(g)) {
            int w = 0, h = 0;
            // A label contributes its whole cached texture, so the source size is read from the
            // texture itself.
            SDL_QueryTexture(label->CachedTexture(), nullptr, nullptr, &w, &h);
            const Rect r = label->LastDrawRect();
            m_bare.push_back({label->CachedTexture(), {0, 0, w, h}, {r.x, r.y, r.w, r.h}});
        }
    }
}

// Replays the two lists recorded at construction, sprites under UI, with no layout, sorting or
// clipping. Scrolling done later by FrameWork does not show here.
void BenchScene::DrawBare() {
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    for (const BareDraw& d : m_spriteQuads)
        SDL_RenderCopyF(m_renderer, d.texture, nullptr, &d.destination);
    for (const BareDraw& d : m_bare)
        SDL_RenderCopyF(m_renderer, d.texture, &d.source, &d.destination);
}

} // namespace UIBench
