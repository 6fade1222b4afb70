// The desktop links the stb implementations from the system's libstb; the browser build
// compiles them here, from the same headers.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
