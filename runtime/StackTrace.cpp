#include "StackTrace.h"

#include <cxxabi.h>
#include <dwarf.h>
#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>

namespace rt {
namespace {

constexpr int kMaxFrames = 256;
// Stands for "(anonymous namespace)" while a signature is split, so its blank and parentheses are not read
// as separators.
constexpr char kAnonymous = '\x01';

std::string Demangle(const char* symbol) {
    if (!symbol) return {};
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> out(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                    &std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(symbol);
}

// The debug information of this process; one session for the life of the process, guarded by SessionMutex.
std::mutex& SessionMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

Dwfl* Report(Dwfl* dwfl) {
    dwfl_report_begin(dwfl);
    dwfl_linux_proc_report(dwfl, getpid());
    dwfl_report_end(dwfl, nullptr, nullptr);
    return dwfl;
}

Dwfl* Session() {
    static char* debuginfoPath = nullptr;
    static const Dwfl_Callbacks callbacks = {
        dwfl_linux_proc_find_elf,
        dwfl_standard_find_debuginfo,
        nullptr,
        &debuginfoPath,
    };
    static Dwfl* dwfl = [] {
        Dwfl* made = dwfl_begin(&callbacks);
        return made ? Report(made) : nullptr;
    }();
    return dwfl;
}

Dwfl_Module* ModuleOf(Dwfl* dwfl, Dwarf_Addr pc) {
    if (Dwfl_Module* module = dwfl_addrmodule(dwfl, pc)) return module;
    // A library loaded since the last report.
    return dwfl_addrmodule(Report(dwfl), pc);
}

// Index of the parenthesis closing the one at `open`, or npos.
size_t MatchingClose(std::string_view s, size_t open) {
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        if (s[i] == ')' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

// Drops a trailing template argument list: "Service<T, S>" -> "Service". Operators keep their symbols.
std::string StripTemplateArguments(std::string_view part) {
    if (part.starts_with("operator") || part.empty() || part.back() != '>') return std::string(part);
    int depth = 0;
    for (size_t i = part.size(); i-- > 0;) {
        if (part[i] == '>') ++depth;
        if (part[i] == '<' && --depth == 0) return std::string(part.substr(0, i));
    }
    return std::string(part);
}

// A file named relative to where its unit was compiled, made absolute like the others.
std::string SourcePath(Dwfl_Line* line, const char* file) {
    if (!file || file[0] == '/') return file ? std::string(file) : std::string();
    Dwarf_Die* unit = dwfl_linecu(line);
    Dwarf_Attribute attribute;
    const char* directory = unit ? dwarf_formstring(dwarf_attr(unit, DW_AT_comp_dir, &attribute)) : nullptr;
    if (!directory) return file;
    return (std::filesystem::path(directory) / file).lexically_normal().string();
}

}  // namespace

std::vector<StackFrame> StackTrace::Capture(int skip) {
    void* addresses[kMaxFrames];
    const int count = backtrace(addresses, kMaxFrames);
    std::vector<StackFrame> frames;
    frames.reserve(count);

    std::lock_guard lock(SessionMutex());
    Dwfl* dwfl = Session();
    for (int i = 0; i < count; ++i) {
        StackFrame frame;
        frame.address = reinterpret_cast<uintptr_t>(addresses[i]);
        // A return address points behind its call; the call itself sits one byte earlier.
        const Dwarf_Addr pc = frame.address - 1;
        if (Dwfl_Module* module = dwfl ? ModuleOf(dwfl, pc) : nullptr) {
            frame.function = Demangle(dwfl_module_addrname(module, pc));
            if (Dwfl_Line* line = dwfl_module_getsrc(module, pc)) {
                int lineNumber = 0;
                if (const char* file = dwfl_lineinfo(line, nullptr, &lineNumber, nullptr, nullptr, nullptr)) {
                    frame.file = SourcePath(line, file);
                    frame.line = lineNumber;
                }
            }
        }
        frames.push_back(std::move(frame));
    }

    // Drop this function's frame and whatever lies inside it (an instrumented backtrace adds its own).
    size_t first = 1;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].function.starts_with("rt::StackTrace::Capture(")) {
            first = i + 1;
            break;
        }
    }
    first += static_cast<size_t>(skip > 0 ? skip : 0);
    frames.erase(frames.begin(),
                 frames.begin() + static_cast<std::ptrdiff_t>(std::min(first, frames.size())));
    return frames;
}

FunctionName StackTrace::Split(std::string_view signature) {
    std::string s(signature);
    if (auto with = s.find(" [with "); with != std::string::npos) s.erase(with);
    // The demangler writes "(anonymous namespace)", std::source_location "{anonymous}".
    constexpr std::string_view anonymous = "(anonymous namespace)";
    for (std::string_view form : {anonymous, std::string_view("{anonymous}")})
        for (auto pos = s.find(form); pos != std::string::npos; pos = s.find(form, pos + 1))
            s.replace(pos, form.size(), 1, kAnonymous);

    // Find the parameter list of the outermost function: the first parenthesis at depth 0 that is not part
    // of an operator's name. The name starts after the last blank at depth 0 before it.
    size_t nameStart = 0;
    size_t open = std::string::npos;
    int depth = 0;
    for (size_t i = 0; i < s.size() && open == std::string::npos; ++i) {
        const char c = s[i];
        if (depth == 0 && s.compare(i, 8, "operator") == 0 &&
            (i == 0 || s[i - 1] == ':' || s[i - 1] == ' ')) {
            size_t j = i + 8;
            if (s.compare(j, 2, "()") == 0) j += 2;
            while (j < s.size() && s[j] != '(') ++j;
            open = j < s.size() ? j : std::string::npos;
            break;
        }
        switch (c) {
            case '<':
            case '[':
            case '{':
                ++depth;
                break;
            case '>':
            case ']':
            case '}':
                depth = depth > 0 ? depth - 1 : 0;
                break;
            case '(':
                if (depth == 0) open = i;
                break;
            case ' ':
                if (depth == 0) nameStart = i + 1;
                break;
            default:
                break;
        }
    }

    FunctionName result;
    const size_t nameEnd = open == std::string::npos ? s.size() : open;
    if (open != std::string::npos) {
        const size_t close = MatchingClose(s, open);
        result.parameters = s.substr(open, close == std::string::npos ? std::string::npos : close - open + 1);
        for (auto pos = result.parameters.find(kAnonymous); pos != std::string::npos;
             pos = result.parameters.find(kAnonymous, pos))
            result.parameters.replace(pos, 1, anonymous);
    }

    std::vector<std::string> parts;
    std::string_view qualified(s.data() + nameStart, nameEnd - nameStart);
    depth = 0;
    size_t partStart = 0;
    for (size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '<' || c == '[' || c == '{' || c == '(') ++depth;
        if ((c == '>' || c == ']' || c == '}' || c == ')') && depth > 0) --depth;
        if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            parts.emplace_back(qualified.substr(partStart, i - partStart));
            partStart = i + 2;
            ++i;
        }
    }
    parts.emplace_back(qualified.substr(partStart));

    result.name = StripTemplateArguments(parts.back());
    parts.pop_back();
    for (const auto& part : parts) {
        if (part.size() == 1 && part[0] == kAnonymous) continue;
        if (!result.declaringType.empty()) result.declaringType += "::";
        result.declaringType += StripTemplateArguments(part);
    }
    return result;
}

}  // namespace rt
