/*
 * Lets lines wait in a deque and starts the next one from Update once the source is silent. Queue
 * feeds the deque, while PlaySound goes straight to the source and is also the last step for
 * queued lines, so the multiplayer rules are kept in that one place.
 */
#include "game/core/AudioQueueScript.h"

#include "engine/scene/Registry.h"
#include "game/core/CaptionExtensions.h"
#include "game/multiplayer/ClientSend.h"
#include "game/multiplayer/MultiplayerManager.h"

namespace zt {
namespace {

const Registration<AudioQueueScript> registration{"AudioQueueScript"};

constexpr size_t kCapacity = 100;

}  // namespace

void AudioQueueScript::Describe(Fields& fields) {
    fields.Readout("audioInQueue", &AudioQueueScript::AudioInQueue);
    fields.Action("Queue", &AudioQueueScript::Queue).Action("ClearQueue", &AudioQueueScript::ClearQueue);
    fields.Action("PlaySound", &AudioQueueScript::PlaySound);
}

void AudioQueueScript::Awake() {
    audioDevice = Get<AudioSource>();
}

void AudioQueueScript::Update() {
    if (audioQueue.empty() || audioDevice->IsPlaying()) return;
    // A copy, as the pop destroys the element in the queue.
    const ClipRef next = audioQueue.front();
    audioQueue.pop_front();
    PlaySound(next);
}

void AudioQueueScript::Queue(ClipRef clip) {
    if (audioQueue.size() < kCapacity) audioQueue.push_back(std::move(clip));
}

void AudioQueueScript::ClearQueue() {
    audioQueue.clear();
}

void AudioQueueScript::PlaySound(const ClipRef& clip) {
    // A follower's queue still drains, as Update has taken the line out before this returns.
    if (!clip || MultiplayerManager::IsFollower()) return;
    if (!audioDevice) Awake();  // another component's creation may speak before this one's
    PlayOneShotWC(*audioDevice, clip);
    if (MultiplayerManager::IsMainPlayer()) ClientSend::PlaySoundClip(Name(), clip->Name());
}

}  // namespace zt
