/*
 * Instantiates the shared transition steps for the particle emission tween.
 */
#include "tween/tween_particle_emission.h"

#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenParticleEmission, platform::Component, float>;

}  // namespace clackworks
