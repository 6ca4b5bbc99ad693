// The stored texts of the three inventory holders: any text is either refused or read into a holder
// whose own text reads back to the same holder.
#include <memory>
#include <string>

#include "core/DanyaoManager.h"
#include "core/EquipManager.h"
#include "core/WuXueManager.h"
#include "fuzz/FuzzInput.h"

namespace {

template <class Holder>
void checkRoundTrip(std::string_view text, const char* holderName) {
    const std::shared_ptr<Holder> read = Holder::fromJson(text);
    if (!read) return;
    const std::string stored = read->toJson();
    const std::shared_ptr<Holder> again = Holder::fromJson(stored);
    fuzzCheck(again != nullptr, std::string(holderName) + " reads its own text back: " + stored);
    fuzzCheck(again->toJson() == stored, std::string(holderName) + " reads back the same: " + stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRoundTrip<DanyaoManager>(text, "DanyaoManager");
    checkRoundTrip<EquipManager>(text, "EquipManager");
    checkRoundTrip<WuXueManager>(text, "WuXueManager");
    return 0;
}
