#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

/// Inside a component or a struct, lists the members that a template may set, after the bases (in parentheses) whose
/// fields it inherits: DESCRIBE_FIELDS(Image, (Graphic), sprite_, type_). An attribute is named like its member, less
/// leading and trailing underscores. Fields are written directly, before onCreate.
#define DESCRIBE_FIELDS(Class, Bases, ...)                                                                             \
    /* Overload resolution finds the nearest described base of a class that lists no fields itself. */                 \
    [[maybe_unused]] friend Class* describedClass(Class* described) {                                                  \
        return described;                                                                                              \
    }                                                                                                                  \
    BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ())
