# Warning flags shared by every target of the project.
add_library(clackworks_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # clang's closest to gcc's -Wshadow=local. The tween templates take their base as a parameter,
  # so a member overrides with some bases and not with others and cannot carry `override`.
  set(clackworks_shadow_warning -Wshadow-uncaptured-local -Wno-inconsistent-missing-override)
else()
  set(clackworks_shadow_warning -Wshadow=local)
endif()
target_compile_options(clackworks_warnings INTERFACE -Wall -Wextra -Wpedantic ${clackworks_shadow_warning}
  -Wno-missing-field-initializers $<$<BOOL:${CLACKWORKS_WERROR}>:-Werror>)
if(CLACKWORKS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
