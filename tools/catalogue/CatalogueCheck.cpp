// SPDX-License-Identifier: GPL-3.0-or-later
// Fails the build when a compiled catalogue cannot be read by the game or when one of its texts
// does not use exactly the placeholders of its key: a translation that drops "{0}" would hide a
// number from the player, one that adds "{1}" would show the brace itself.
//
//   quillara-catalogue-check en.mo [more.mo ...]
#include <cstdio>
#include <set>
#include <string>

#include "Engine/Core/Placeholders.h"
#include "Engine/Framework/Language/Catalogue.h"

namespace {

using namespace Engine::Framework::Language;
using Engine::Core::Format;
using Engine::Core::PlaceholdersOf;

std::string Listed(const std::set<int>& numbers) {
    std::string out;
    for (int n : numbers)
        out += (out.empty() ? "{" : ", {") + std::to_string(n) + "}";
    return out.empty() ? "none" : out;
}

int Check(const char* path) {
    std::string error;
    const auto catalogue = Catalogue::FromFile(path, error);
    if (!catalogue) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    int faults = 0;
    const int forms = catalogue->Plural().FormCount();
    for (const auto& entry : catalogue->Entries()) {
        const std::set<int> wanted = PlaceholdersOf(entry.key);
        if (!entry.pluralKey.empty() && PlaceholdersOf(entry.pluralKey) != wanted) {
            std::fprintf(stderr, "%s: \"%s\": its plural key uses other placeholders\n", path,
                         entry.key.c_str());
            ++faults;
        }
        if (!entry.pluralKey.empty() && static_cast<int>(entry.forms.size()) != forms) {
            std::fprintf(stderr, "%s: \"%s\": %zu plural forms, the language has %d\n", path,
                         entry.key.c_str(), entry.forms.size(), forms);
            ++faults;
        }
        for (const std::string& form : entry.forms) {
            const std::set<int> used = PlaceholdersOf(form);
            if (used == wanted) continue;
            std::fprintf(stderr, "%s: \"%s\" -> \"%s\": placeholders %s, the key has %s\n", path,
                         entry.key.c_str(), form.c_str(), Listed(used).c_str(), Listed(wanted).c_str());
            ++faults;
        }
    }
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: quillara-catalogue-check CATALOGUE.mo...\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i)
        status |= Check(argv[i]);
    return status;
}
