/*
 * Throws the serializer's two errors; failInMember must run inside a catch block, because it takes
 * its message from the exception being handled.
 */
#include "zustage/services/web/json/JsonSerializer.h"

#include <fmt/format.h>

namespace ZuStage::JsonForms {

void failWithoutForm(const std::type_info& type) {
    throw JsonException(fmt::format("{} has neither a JSON converter nor a list of fields.", ZuEngine::typeName(type)));
}

void failInMember(std::string_view name) {
    throw JsonException(fmt::format("{}: {}", name, ZuEngine::messageOf(std::current_exception())));
}

}  // namespace ZuStage::JsonForms
