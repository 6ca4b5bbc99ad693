// The script parser on any text: it takes the script or refuses it with a line naming where, and never
// crashes on the way.
#include <string>

#include "app/ScriptRunner.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    app::ScriptRunner runner;
    if (runner.load(text)) {
        fuzzCheck(runner.error().empty(), "a taken script has no error");
        return 0;
    }
    fuzzCheck(runner.error().rfind("script line ", 0) == 0, "a refusal says where: " + runner.error());
    return 0;
}
