#include "zustage/ui/text/binders/WidgetRichTextTextInputFieldBinder.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"

namespace ZuStage {

REGISTER_COMPONENT(WidgetRichTextTextInputFieldBinder);

void WidgetRichTextTextInputFieldBinder::onStart() {
    WidgetInputFieldBinder::onStart();
    if (myInputField && Platform::Application::isMobilePlatform())
        submits = myInputField->onSubmit().register_([this] {
            if (!Platform::Input::submitWentDown())  // a real Return is reported with the end of the edit
                onSubmit();
        });
}

}  // namespace ZuStage
