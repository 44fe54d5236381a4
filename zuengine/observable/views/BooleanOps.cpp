#include "zuengine/observable/views/BooleanOps.h"

#include <algorithm>

namespace ZuEngine {

FlagsSingleSeq::FlagsSingleSeq(Seq<bool>& flags, bool deciding) : deciding(deciding) {
    refresh(flags);
    const auto entered = [this](int, bool flag) {
        if (flag == this->deciding)
            singleSeq.setContent(flag);
    };
    const auto left = [this, &flags](int, bool flag) {
        if (flag == this->deciding && content() == flag)
            refresh(flags);
    };
    follow(flags, entered, left, [this, entered, left](int index, bool flag, bool old) {
        if (flag == this->deciding)
            entered(index, flag);
        else
            left(index, old);
    });
}

void FlagsSingleSeq::refresh(const Seq<bool>& flags) {
    const bool decided = std::find(flags.begin(), flags.end(), deciding) != flags.end();
    singleSeq.setContent(decided == deciding);
}

}  // namespace ZuEngine
