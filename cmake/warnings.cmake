# Warning flags shared by every target of the project.
add_library(clackworks_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # -Wshadow-uncaptured-local is clang's closest to gcc's -Wshadow=local. The tween templates take
  # their base as a parameter, so a member overrides with some bases and not with others and
  # cannot carry `override`; and gcc wants constants captured that clang calls needless.
  set(clackworks_compiler_warnings -Wshadow-uncaptured-local -Wno-inconsistent-missing-override
      -Wno-unused-lambda-capture)
else()
  set(clackworks_compiler_warnings -Wshadow=local)
endif()
target_compile_options(clackworks_warnings INTERFACE -Wall -Wextra -Wpedantic ${clackworks_compiler_warnings}
  -Wconversion -Wsign-conversion -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
  -Wno-missing-field-initializers $<$<BOOL:${CLACKWORKS_WERROR}>:-Werror>)
if(CLACKWORKS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
