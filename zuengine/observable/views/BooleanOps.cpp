/*
 * Keeps one boolean in step with a list of flags: an arriving deciding flag settles it at once,
 * and after the first scan only the loss of one forces another.
 */
#include "zuengine/observable/views/BooleanOps.h"

#include <algorithm>

namespace ZuEngine {

template <bool deciding>
TruthSingleSeq<deciding>::TruthSingleSeq(Seq<bool>& flags) {
    refresh(flags);
    const auto entered = [this](int, bool flag) {
        if (flag == deciding)
            singleSeq.setContent(deciding);
    };
    const auto left = [this, &flags](int, bool flag) {
        if (flag == deciding && content() == deciding)
            refresh(flags);
    };
    follow(flags, entered, left, [entered, left](int index, bool flag, bool old) {
        if (flag == deciding)
            entered(index, flag);
        else
            left(index, old);
    });
}

template <bool deciding>
void TruthSingleSeq<deciding>::refresh(const Seq<bool>& flags) {
    const bool decided = std::find(flags.begin(), flags.end(), deciding) != flags.end();
    // For "all", `deciding` is false: finding a false flag gives true == false, hence false, while
    // an empty list gives true.
    singleSeq.setContent(decided == deciding);
}

template class TruthSingleSeq<true>;
template class TruthSingleSeq<false>;

}  // namespace ZuEngine
