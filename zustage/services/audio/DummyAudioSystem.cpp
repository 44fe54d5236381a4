/*
 * Writes channel, load, play and stop requests to the log and touches no audio engine; volume,
 * mute and unload requests leave no trace.
 */
#include "zustage/services/audio/DummyAudioSystem.h"

#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/LogUtil.h"

namespace ZuStage {

using namespace ZuEngine;

DummyAudioSystem::DummyAudioSystem() {
    LogUtil::logWarning("Creating Dummy Audio System");
}

void DummyAudioSystem::addChannel(const std::string& channel) {
    LogUtil::log("Dummy Audio Add Channel: " + channel);
}

Future<bool> DummyAudioSystem::loadSound(const std::string& channel, const std::string& soundName, float, bool) {
    // Reuses the bank message: channel "VO" with sound "hello" is logged as "Dummy Audio Load
    // Sound - Channel: VO, Sound: hello".
    return loadBankAudio(channel + ", Sound: " + soundName);
}

Future<bool> DummyAudioSystem::loadBankAudio(const std::string& bank) {
    LogUtil::log("Dummy Audio Load Sound - Channel: " + bank);
    return Futures::sFalse();
}

void DummyAudioSystem::play(const std::string& channel, const std::string& eventName, bool) {
    LogUtil::log("Dummy Audio Play - Channel: " + channel + ", Event: " + eventName);
}

void DummyAudioSystem::stop(const std::string& channel) {
    LogUtil::log("Dummy Audio Stop - Channel: " + channel);
}

// The time scale is ignored and does not appear in the log.
void DummyAudioSystem::playOneShot(const std::string& eventId, float) {
    LogUtil::log("Dummy Audio Play One Shot: " + eventId);
}

}  // namespace ZuStage
