// vantor-lint: checks the shipped content against the client's registered types.
//   vantor-lint [--resources DIR] [--source DIR]... [--allow FILE] [--all]
// Prints every finding that the allow-list does not name, the allow-list entries that named nothing, and
// the totals; exits with 1 when a finding is left (or the allow-list is malformed), else 0. --all also
// prints the allowed findings.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Application.h"
#include "ClientRegistration.h"
#include "ContentLint.h"
#include "Log.h"
#include "ResourceFolder.h"

namespace lint = ProjectVantor::Lint;

// Bad arguments end with 2 before any file is read; an allow-list that cannot be opened ends with
// 1 before the lint runs.
int main(int argc, char** argv) {
    lint::Options options;
    options.resources = "assets/resources";
    std::string allowFile = "tools/lint/allow-list.txt";
    std::vector<std::filesystem::path> sources;
    bool all = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that takes a value needs another argument after it, so a trailing "--allow"
        // drops to the usage text. The value is taken as it comes, even when it looks like an
        // option: "--source --all" names a folder "--all".
        if ((a == "--resources" || a == "--source" || a == "--allow") && i + 1 < argc) {
            std::string value = argv[++i];
            if (a == "--resources") options.resources = value;
            if (a == "--source") sources.emplace_back(value);
            if (a == "--allow") allowFile = value;
        } else if (a == "--all") {
            all = true;
        } else {
            std::fprintf(stderr, "usage: vantor-lint [--resources DIR] [--source DIR]... [--allow FILE] [--all]\n");
            return 2;
        }
    }
    // Given source folders replace the default instead of adding to it: "--source tools" scans
    // tools and leaves src out.
    options.sources = sources.empty() ? std::vector<std::filesystem::path>{"src"} : sources;

    std::ifstream in(allowFile, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vantor-lint: cannot read the allow-list %s\n", allowFile.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    auto allowList = lint::ParseAllowList(text.str(), errors);
    // A malformed allow-list does not stop the run. The findings are still printed against the
    // entries that did parse, and the last line turns the errors into exit code 1.
    for (const auto& e : errors) std::fprintf(stderr, "vantor-lint: %s: %s\n", allowFile.c_str(), e.c_str());

    rt::Log::SetConsole(false);
    rt::Application app;
    ProjectVantor::RegisterClientTypes();
    rt::ResourceFolder::SetRoot(options.resources);
    const lint::Report report = lint::Run(options);
    // The verdict keeps pointers to its stale entries, so allowList must stay alive and unchanged
    // until they are printed.
    const lint::Verdict verdict = lint::Apply(report, allowList);

    if (all)
        for (const auto& f : report.findings) std::printf("%s\n", lint::Format(f).c_str());
    for (const auto& f : verdict.failing) std::printf("FAIL %s\n", lint::Format(f).c_str());
    for (const auto* e : verdict.stale)
        std::printf("stale allow-list entry (line %d): %s | %s | %s | %s\n", e->line,
                    std::string(lint::KindName(e->kind)).c_str(), e->document.c_str(), e->object.c_str(),
                    e->item.c_str());

    // The kind's number is the index here, so kKindCount must grow with the enum; a kind beyond it
    // would be counted past the end of the array. Allowed findings are counted too, which makes
    // these counts add up to the total printed before them.
    size_t byKind[lint::kKindCount] = {};
    for (const auto& f : report.findings) ++byKind[static_cast<size_t>(f.kind)];
    std::string kinds;
    for (size_t k = 0; k < lint::kKindCount; ++k)
        kinds += fmt::format("{}{} {}", k ? ", " : "", lint::KindName(static_cast<lint::Kind>(k)), byKind[k]);
    std::printf("read: %zu scenes, %zu prefabs, %zu data assets, %zu other files; %zu client components, "
                "%zu reference fields, %zu localization keys, %zu languages\n",
                report.scenes, report.prefabs, report.dataAssets, report.otherFiles, report.components,
                report.referenceFields, report.keys, report.languages);
    std::printf("findings: %zu (%s); allowed %zu, failing %zu; allow-list entries %zu, stale %zu\n",
                report.findings.size(), kinds.c_str(), verdict.allowed, verdict.failing.size(), allowList.size(),
                verdict.stale.size());
    // Stale entries are printed but leave the exit code alone; only failing findings and
    // allow-list errors decide it.
    return verdict.failing.empty() && errors.empty() ? 0 : 1;
}
