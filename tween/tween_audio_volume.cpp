/*
 * Instantiates the volume tween's shared template once, matching the header's extern declaration.
 */
#include "tween/tween_audio_volume.h"

#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenAudioVolume, platform::Component, float>;

}  // namespace clackworks
