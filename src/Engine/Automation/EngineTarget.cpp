// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/EngineTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "Engine/Framework/UI/UIComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIInspector.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace Engine::Automation {

namespace {

// Registered components print their template name; others their class name without namespaces.
std::string ComponentName(const ::Engine::Scene::Component& c) {
    std::string name(c.TypeName());
    int status = 0;
    // The demangler allocates its result with malloc, so it is copied into the name and then
    // freed. On failure the raw type name stays, and freeing the null pointer does nothing.
    char* demangled = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    if (status == 0 && demangled) name = demangled;
    std::free(demangled);
    // "Engine::UI::Image" becomes "Image". A name with template arguments is kept whole, because
    // the last "::" may stand inside them: "A::B<C::D>" would be cut to "D>".
    if (name.find('<') == std::string::npos)
        if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

} // namespace

EngineTarget::EngineTarget(::Engine::Scene::World& world, ::Engine::Framework::UI::UIComponent* ui,
                           InputSink input)
    : m_world(world), m_ui(ui), m_input(std::move(input)) {}

// Appends the object and its shown descendants to `out`, depth first. The node is filled in place,
// its children go into its own list through recursion, and only then is it moved into `out`.
void EngineTarget::Add(const ::Engine::Scene::GameObject& object, std::vector<ViewNode>& out,
                       long long& order) {
    using ::Engine::UI::UIInspector;
    // A hidden object drops out with its whole subtree and uses up no order number. The caller
    // notices by seeing that its list did not grow.
    if (!UIInspector::IsShown(object)) return;
    ViewNode node;
    node.Name = object.Name();
    for (const auto& c : object.Components())
        if (!c->IsDestroyed()) node.Components.push_back(ComponentName(*c));
    if (auto text = UIInspector::PlainText(object)) {
        node.HasLabel = true;
        node.Text = *text;
        node.TextOverflows = UIInspector::TextOverflows(object);
    }
    // Taken before the children are visited, so a parent ranks below its descendants: parent 5,
    // first child 6.
    const long long place = order++;
    if (UIInspector::TakesPointer(object)) {
        // A UI element without a rectangle stays in the snapshot but takes no pointer. The world
        // hook is not tried for it.
        if (auto rect = UIInspector::ScreenRect(object)) {
            const auto c = rect->Center();
            node.TakesPointer = true;
            node.OnUI = true;
            node.Id = object.InstanceId();
            node.CenterX = c.x;
            node.CenterY = c.y;
            // UI draws over the world, in the UI system's own drawing order. Whether a press would
            // really reach it is asked later, of the nodes a tap chooses between (Reaches): asking
            // here costs a pass over the whole UI per element.
            auto rank = m_ranks.find(object.InstanceId());
            // World objects rank by their plain visit number, so the 2^58 offset puts UI above
            // them: world object 500 stays below a UI element of rank 3. An element the UI system
            // gave no rank falls back to its visit number.
            node.DrawRank = (1LL << 58) + (rank != m_ranks.end() ? rank->second : place);
            m_pointerNodes[node.Id] = &object;
        }
    } else if (m_worldPointer) {
        if (auto spot = m_worldPointer(object)) {
            node.TakesPointer = true;
            node.CenterX = spot->x;
            node.CenterY = spot->y;
            node.DrawRank = place;
        }
    }
    // The rows of a long list stand at their rows, counted from the first that has an object.
    const auto* group = object.GetComponent<::Engine::UI::VerticalLayoutGroup>();
    const bool rows = group && group->virtualRows && group->Enabled();
    // The Id is set here as well because a list need not take a pointer itself, and RevealRow
    // finds it by this Id.
    if (rows) {
        node.Id = object.InstanceId();
        node.VirtualRows = group->virtualRows->count;
        m_virtualLists[node.Id] = &object;
    }
    // With `first` at 40, the children that count as rows stand at 40, 41, 42 and so on.
    long long row = rows ? static_cast<long long>(group->virtualRows->first) : 0;
    for (const auto& child : object.Children()) {
        const std::size_t before = node.Children.size();
        Add(*child, node.Children, order);
        // Inactive, destroyed or rectangle-less children are not rows, so they must not advance
        // the counter.
        if (!rows || !child->ActiveSelf() || child->IsDestroyed() ||
            !child->GetComponent<::Engine::UI::RectTransform>())
            continue;
        // A row child that was left out of the snapshot still uses its number. If the second of
        // three rows from 40 is missing, the others get 40 and 42.
        if (node.Children.size() > before) node.Children.back().Place = row;
        ++row;
    }
    out.push_back(std::move(node));
}

// Clears the lookups of the previous snapshot and fetches the draw ranks before the walk, since
// Add reads and fills them. One order counter runs through the world roots and then the UI groups.
ViewForest EngineTarget::Snapshot() {
    ViewForest forest;
    long long order = 0;
    m_pointerNodes.clear();
    m_virtualLists.clear();
    m_ranks = ::Engine::UI::UISystem::Of(m_world).DrawRanks();
    const ::Engine::Scene::GameObject* uiRoot = m_ui ? &m_ui->Root() : nullptr;
    // The UI root is skipped here because its groups are added as roots of their own below;
    // otherwise they would appear twice.
    for (const auto& root : m_world.Roots())
        if (root.get() != uiRoot) Add(*root, forest, order);
    if (m_ui)
        for (auto* group : m_ui->GetAllUIGroups())
            Add(group->Object(), forest, order);
    return forest;
}

// Compares what the UI system would press at the node's centre with the object recorded under its
// Id. World nodes, and Ids not in the last snapshot, count as reachable.
bool EngineTarget::Reaches(const ViewNode& node) {
    auto found = m_pointerNodes.find(node.Id);
    if (!node.OnUI || found == m_pointerNodes.end()) return true;
    return ::Engine::UI::UISystem::Of(m_world).PressTargetAt({node.CenterX, node.CenterY}) == found->second;
}

// Follows the object pointer kept by the last snapshot, so the list must still exist. The
// component is looked up again, and an unknown list or one without a reveal callback is ignored.
void EngineTarget::RevealRow(std::uint64_t list, std::size_t row) {
    auto found = m_virtualLists.find(list);
    if (found == m_virtualLists.end()) return;
    auto* group = found->second->GetComponent<::Engine::UI::VerticalLayoutGroup>();
    if (group && group->virtualRows && group->virtualRows->reveal) group->virtualRows->reveal(row);
}

// Sink callbacks may be left empty, and calling an empty std::function throws, so each input
// method drops its input when no callback is set.
void EngineTarget::PressTouch(float x, float y) {
    if (m_input.TouchDown) m_input.TouchDown(x, y);
}
void EngineTarget::MoveTouch(float x, float y) {
    if (m_input.TouchMove) m_input.TouchMove(x, y);
}
void EngineTarget::ReleaseTouch(float x, float y) {
    if (m_input.TouchUp) m_input.TouchUp(x, y);
}
void EngineTarget::ReleaseBackKey() {
    if (m_input.BackRelease) m_input.BackRelease();
}

void EngineTarget::PressKey(const std::string& name) {
    if (m_input.KeyPress) m_input.KeyPress(name);
}

void EngineTarget::RequestWindowClose() {
    if (m_input.WindowClose) m_input.WindowClose();
}

void EngineTarget::RequestScreenshot(const std::string& path) {
    m_shotPath = path;
    m_shotPending = true;
    m_shotDone = false;
    m_shotError.clear();
    // The state above is set first, so a requester that reports at once is not overwritten.
    // Without a requester the request stays pending until AfterRender. The callback holds `this`,
    // so the target must outlive it.
    if (!m_requester) return;
    m_requester(path, [this](bool ok, const std::string& error) {
        m_shotPending = false;
        m_shotDone = ok;
        m_shotError = ok ? std::string() : (error.empty() ? "the screenshot failed" : error);
    });
}

bool EngineTarget::ScreenshotResult(std::string& error) {
    // Still pending means no frame was captured since the request. Clearing the flag cancels it,
    // so a later AfterRender writes nothing.
    if (m_shotPending) {
        error = "no frame was drawn";
        m_shotPending = false;
        return false;
    }
    if (!m_shotDone) {
        error = m_shotError.empty() ? "no screenshot was asked for" : m_shotError;
        return false;
    }
    // A success is reported once; asking again gives "no screenshot was asked for". A failure
    // reason stays until the next request.
    m_shotDone = false;
    return true;
}

void EngineTarget::AfterRender(SDL_Renderer* renderer) {
    if (!m_shotPending) return;
    m_shotPending = false;
    m_shotDone = SaveRendererPNG(renderer, m_shotPath, m_shotError);
}

bool EngineTarget::SaveRendererPNG(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    if (!renderer) {
        error = "no renderer";
        return false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("no output size: ") + SDL_GetError();
        return false;
    }
    // The deleter frees the surface on each return path below. Surface and read-back use the same
    // pixel format, so the bytes need no conversion.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) {
        error = std::string("no surface: ") + SDL_GetError();
        return false;
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) !=
        0) {
        error = std::string("cannot read pixels: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace Engine::Automation
