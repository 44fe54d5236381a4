#include "game/config/core/InfoManager.h"

#include "zuengine/foundation/logging/LogUtil.h"

namespace Kestin::Orvale::InfoErrors {

namespace {

std::string missingKeyText(const std::type_info& table, const std::string& key) {
    return formatText("{0} Key: {1} not found.", "Kestin::Orvale::" + typeName(table), key);
}

}  // namespace

void logMissingKey(const std::type_info& table, const std::string& key) {
    LogUtil::logError(missingKeyText(table, key));
}

void failMissingKey(const std::type_info& table, const std::string& key) {
    throw KeyNotFoundException(missingKeyText(table, key));
}

void failEmptyTable(const std::type_info& table) {
    throw IndexOutOfRangeException(typeName(table) + " has no rows.");
}

void failIndex(int index, std::size_t size) {
    throw IndexOutOfRangeException(formatText("A table's list of {0} has no element {1}.", size, index));
}

void logRefusedKey(const std::string& key) {
    LogUtil::logError(formatText("Exception at data with key: {0}", key));
    LogUtil::logException(key.empty() ? std::make_exception_ptr(ArgumentNullException("The row has no key."))
                                      : std::make_exception_ptr(DuplicateKeyException()));
}

}  // namespace Kestin::Orvale::InfoErrors
