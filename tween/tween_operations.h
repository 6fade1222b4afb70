#pragma once
// TweenOperations<Self, Base>: the operations every tween member defines in the same words, on
// top of the member's own State write (SetState) and ForceSetState:
//   In()        nothing when the state is in; else the out value is shown at once and then
//               State = true, so an In() that interrupts an out transition snaps to the full out
//               look and plays the whole in transition
//   Out()       the mirror image
//   ForceIn()   ForceSetState(false), then In(): always the full in transition
//   ForceOut()  ForceSetState(true), then Out()
//   Switch()    Out() when in, else In(); protected, the members that have it publish it
// Self provides the public `state`, SetState(bool), ForceSetState(bool) and a private
// SnapTo(bool in) that shows that end's value (members that show no intermediate values do
// nothing there). With Base = Tweenable these are the overrides of its abstract operations; with
// Base = platform::Component they are plain members, out of reach of a Tweenable reference.
namespace clackworks {

template <class Self, class Base> class TweenOperations : public Base {
 public:
  void In() {
    if (self().state) return;
    self().SnapTo(false);
    self().SetState(true);
  }
  void Out() {
    if (!self().state) return;
    self().SnapTo(true);
    self().SetState(false);
  }
  void ForceIn() {
    self().ForceSetState(false);
    In();
  }
  void ForceOut() {
    self().ForceSetState(true);
    Out();
  }

 protected:
  void Switch() {
    if (self().state) Out();
    else In();
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace clackworks
