/*
 * Checks Base64 in both directions on the same table, covering each padding length and the
 * characters + and /. Decoding skips line breaks but demands complete padding, only at the end,
 * and refuses the URL-safe alphabet.
 */
#include "zuengine/foundation/core/Base64.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <gtest/gtest.h>

namespace ZuEngine {
namespace {

TEST(Base64Test, WritesAndReadsTheStandardFormAndRefusesOthers) {
    const std::pair<std::string_view, std::string_view> forms[] = {
        {"", ""}, {"w", "dw=="}, {"wi", "d2k="}, {"wic", "d2lj"}, {"wick", "d2ljaw=="}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : forms) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
    EXPECT_EQ(Base64::decode("d2lj\r\naw==\n"), "wick");
    for (const char* text : {"d", "dw", "dw=", "d===", "d2lj=", "dw==dw==", "d2l-"})
        EXPECT_THROW(Base64::decode(text), FormatException) << text;
}

}  // namespace
}  // namespace ZuEngine
