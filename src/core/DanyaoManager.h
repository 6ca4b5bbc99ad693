#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DanyaoData.h"

// The elixirs owned, in the order received; stored whole as {"danyao_list":[{"danyao_index":4}]}.
class DanyaoManager final {
public:
    std::vector<std::shared_ptr<DanyaoData>> danyao_list;

    void init() { danyao_list.clear(); }
    // Takes out that very record (not the first of its kind); false when it is not in the list.
    bool remove(const DanyaoData* record);

    std::string toJson() const;
    // None when `text` is not the stored form.
    static std::shared_ptr<DanyaoManager> fromJson(std::string_view text);
};
