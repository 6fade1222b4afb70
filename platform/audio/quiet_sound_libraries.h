#pragma once
// On a machine without a sound card the sound libraries under OpenAL write their own error lines
// (a missing card, a failed backend) to stderr before the audio system says in one line what
// that means for the game: "audio: no output device, running silent". QuietSoundLibraries keeps
// those lines back. Call it before the first OpenAL call; calling it again is harmless. A log
// level the user set for OpenAL is kept, and then the lower library keeps talking too.
namespace platform {

void QuietSoundLibraries();

}  // namespace platform
