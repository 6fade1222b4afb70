#pragma once
// The OpenGL API the renderer draws with: desktop OpenGL 3.3 core loaded through libepoxy, or,
// in the browser, OpenGL ES 3.0 (WebGL 2). The renderer uses only what both have; shaders are
// written once for 3.30 core and get their ES 3.00 form where they compile (gl_program.cpp).
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#define CLACKWORKS_GLES 1
#else
#include <epoxy/gl.h>
#define CLACKWORKS_GLES 0
#endif
