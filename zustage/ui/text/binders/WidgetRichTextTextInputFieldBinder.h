#pragma once

#include "zustage/ui/binders/input/WidgetInputFieldBinder.h"

namespace ZuStage {

/// An input-field binder that also takes the submit of a phone's own keyboard, which presses no key.
class WidgetRichTextTextInputFieldBinder : public WidgetInputFieldBinder {
protected:
    void onStart() override;

private:
    ZuEngine::Registration submits;
};

}  // namespace ZuStage
