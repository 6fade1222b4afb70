// Builds the precompiled header that the libraries reuse (cmake/precompiled.h).
