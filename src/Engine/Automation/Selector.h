// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Selector paths of the automation driver: object names joined by '/', matched from a root of
// the shown forest down to the object itself. "*" matches any one name, "**" any number of
// levels (none included), and "Name[N]" only the N-th (0-based) shown sibling called Name.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Automation/ViewNode.h"

namespace Engine::Automation {

class Selector {
  public:
    struct Segment {
        enum class Kind { Name, AnyOne, AnyDepth } kind = Kind::Name;
        std::string name;
        std::optional<int> index;
    };

    // Errors: an empty path or segment, a malformed "[N]". Returns nullopt with a reason.
    static std::optional<Selector> Parse(std::string_view path, std::string* error = nullptr);

    // A row of a long list that the path names and that has no object yet.
    struct UnmadeRow {
        std::uint64_t list = 0;
        std::size_t row = 0;
    };

    // Every node of the forest that the path reaches, each once, in depth-first order. With
    // `unmade`, also the rows of long lists the path would go through that have no object yet.
    std::vector<const ViewNode*> Match(const ViewForest& forest,
                                       std::vector<UnmadeRow>* unmade = nullptr) const;

    const std::vector<Segment>& Segments() const { return m_segments; }
    const std::string& Text() const { return m_text; }

  private:
    void Collect(std::size_t segment, const ViewNode* parent, const std::vector<ViewNode>& siblings,
                 std::vector<const ViewNode*>& out, std::vector<UnmadeRow>* unmade) const;
    std::vector<Segment> m_segments;
    std::string m_text;
};

} // namespace Engine::Automation
