#include "game/config/format/ColumnType.h"

#include <algorithm>
#include <cstring>

namespace Kestin::Orvale {

std::int32_t ColumnType::enumValue(const void* value) const {
    std::int32_t number = 0;
    std::memcpy(&number, value, size);
    return number;
}

void ColumnType::setEnumValue(void* value, std::int32_t number) const {
    std::memcpy(value, &number, size);
}

const ColumnType::Column* ColumnType::column(std::string_view name) const {
    const auto found = std::ranges::find(columns, name, &Column::name);
    return found == columns.end() ? nullptr : &*found;
}

}  // namespace Kestin::Orvale
