#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Sends the audio engine's mix to the sound card, except while the game is paused. It closes when the game quits.
class SdlAudioOutput final : public Component {
public:
    /// A machine without a sound device gets a warning and silence.
    static void open();

private:
    void onCreate() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    void connect();
    void disconnect();

    bool connected = false;
};

}  // namespace Platform
