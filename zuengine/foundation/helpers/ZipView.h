#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>

namespace ZuEngine {

/// Two sequences walked in step and combined by a function, which runs once a step. Every walk starts afresh. The
/// second source is stepped only when the first has yielded.
template <std::ranges::view A, std::ranges::view B, class Zip>
class ZipView {
public:
    class Iterator {
    public:
        using value_type = std::remove_cvref_t<
            std::invoke_result_t<Zip&, std::ranges::range_reference_t<A>, std::ranges::range_reference_t<B>>>;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(ZipView& view) : view(&view), a(view.ea.begin()), b(view.eb.begin()) { read(); }

        const value_type& operator*() const { return *current; }
        bool operator==(std::default_sentinel_t) const { return !current; }

        Iterator& operator++() {
            if (current) {
                if (++a != view->ea.end())
                    ++b;
                read();
            }
            return *this;
        }
        void operator++(int) { ++*this; }

    private:
        void read() {
            current.reset();
            if (a != view->ea.end() && b != view->eb.end())
                current.emplace(std::invoke(view->zipFn, *a, *b));
        }

        ZipView* view;
        std::ranges::iterator_t<A> a;
        std::ranges::iterator_t<B> b;
        std::optional<value_type> current;
    };

    ZipView(A ea, B eb, Zip zipFn) : ea(std::move(ea)), eb(std::move(eb)), zipFn(std::move(zipFn)) {}

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    A ea;
    B eb;
    Zip zipFn;
};

}  // namespace ZuEngine
