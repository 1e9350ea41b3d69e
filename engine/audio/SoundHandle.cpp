/*
 * Forwards calls by id to the current AudioManager; without a manager or with a zero id, isPlaying
 * is false and the others do nothing.
 */
#include "engine/audio/SoundHandle.h"

#include "engine/audio/AudioManager.h"

namespace engine {

bool SoundHandle::isPlaying() const {
  AudioManager* a = AudioManager::currentOrNull();
  return id_ && a && a->isPlaying(*this);
}

void SoundHandle::stop() const {
  if (AudioManager* a = AudioManager::currentOrNull(); a && id_) a->stop(*this);
}

void SoundHandle::setVolume(float volume) const {
  if (AudioManager* a = AudioManager::currentOrNull(); a && id_) a->setVolume(*this, volume);
}

}  // namespace engine
