#pragma once
// A tween member writes its authored fields once, as a list macro of entries
//   X(type, name, default)             shown in the group of its type
//   X(type, name, default, Section)    shown in that group (a clackworks::Section, tween_describe.h)
// and says CLACKWORKS_AUTHORED_FIELDS(LIST) inside the class. That declares the fields, public and
// in the list's order, and the VisitAuthoredFields(visit) template the inspector reads
// (DescribeTween), so what the inspector shows cannot drift from what the member has.
// CLACKWORKS_AUTHORED_NAMES(LIST) gives the names in order: {CLACKWORKS_AUTHORED_NAMES(LIST)}.
#define CLACKWORKS_DECLARE_AUTHORED_FIELD(type, name, init, ...) type name = init;
#define CLACKWORKS_VISIT_AUTHORED_FIELD(type, name, init, ...) \
  visit(#name, name __VA_OPT__(, ::clackworks::Section::__VA_ARGS__));
#define CLACKWORKS_AUTHORED_FIELDS(LIST)  \
  LIST(CLACKWORKS_DECLARE_AUTHORED_FIELD) \
  template <class Visit> void VisitAuthoredFields(Visit&& visit) { LIST(CLACKWORKS_VISIT_AUTHORED_FIELD) }

#define CLACKWORKS_AUTHORED_FIELD_NAME(type, name, ...) #name,
#define CLACKWORKS_AUTHORED_NAMES(LIST) LIST(CLACKWORKS_AUTHORED_FIELD_NAME)

// The timing entries most members share, in their shared order: the in and out durations (both
// `time` seconds by default), the in and out easings (OutCubic) and the in and out delays (none).
#define CLACKWORKS_TWEEN_TIMING_FIELDS(X, time)        \
  X(float, timeIn, time)                               \
  X(float, timeOut, time)                              \
  X(platform::Ease, easeIn, platform::Ease::OutCubic)  \
  X(platform::Ease, easeOut, platform::Ease::OutCubic) \
  X(float, delayIn, 0)                                 \
  X(float, delayOut, 0)

// The closing entries of the members that can be driven by an outside clock: the completion
// events, the outside time sources for the in and out runs, and the runtime state.
#define CLACKWORKS_TWEEN_EXTERNAL_TIME_END_FIELDS(X) \
  X(platform::Event<>, onInComplete, {})             \
  X(platform::Event<>, onOutComplete, {})            \
  X(ExternalTimeDelegate, externalTimeIn, {})        \
  X(ExternalTimeDelegate, externalTimeOut, {})       \
  X(bool, state, false)
