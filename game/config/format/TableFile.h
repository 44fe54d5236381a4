#pragma once

#include "game/config/format/ColumnType.h"

#include <string>
#include <string_view>

/// The files of "ConfigData": each is one list of rows, as an MS-NRBF stream.
namespace Kestin::Orvale::TableFile {

/// Fills `list`, an object of `listType`. False if the stream holds nothing, or something other than such a list.
/// Members are matched by name: one that the row class lacks is ignored, and a field that the stream lacks keeps its
/// default. Throws FormatException for a stream that is malformed or has a value of the wrong type.
bool decode(std::string_view bytes, const ColumnType& listType, void* list);

std::string encode(const ColumnType& listType, const void* list);

}  // namespace Kestin::Orvale::TableFile
