/*
 * Instantiates the pitch tween's shared template once, matching the header's extern declaration.
 */
#include "tween/tween_audio_pitch.h"

#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenAudioPitch, platform::Component, float>;

}  // namespace clackworks
