#pragma once
// Descriptions of the engine's own components for the inspector, used when a component's
// Describe() shows nothing: cameras, lights, renderers (colour through the property block),
// text labels and other canvas graphics, canvas groups, post-processing volumes.
namespace platform {

class Component;
class Inspector;

// False when the component is of none of these types.
bool DescribeEngineComponent(Component& component, Inspector& inspector);

}  // namespace platform
