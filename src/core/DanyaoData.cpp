#include "core/DanyaoData.h"

#include "core/CsvManager.h"

namespace {
constexpr int kNameColumn = 0;
constexpr int kFirstAttributeColumn = 1;
}  // namespace

int DanyaoData::getDanyaoValue(int index) const {
    CsvManager* csv = CsvManager::Instance();
    return csv->cellInt(csv->danyao_data, index + kFirstAttributeColumn, danyao_index);
}

std::string DanyaoData::danyao_name() const {
    CsvManager* csv = CsvManager::Instance();
    return csv->cell(csv->danyao_data, kNameColumn, danyao_index);
}
