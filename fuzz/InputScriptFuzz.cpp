// An --input script: it parses, or it stops with a ScriptError naming a line of the text.
#include "FuzzInput.h"

#include <algorithm>

#include "runtime/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavro;
    const std::string_view in = fuzz::bytes(data, size);
    try {
        const InputScript script = InputScript::parse(in);
        const auto& events = script.events();
        fuzz::require(std::is_sorted(events.begin(), events.end(),
                                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; }));
        for (const ScriptEvent& e : events) fuzz::require(e.frame >= 1 && e.frame <= script.lastFrame());
    } catch (const ScriptError& e) {
        fuzz::require(e.line() >= 0);
    }
    return 0;
}
