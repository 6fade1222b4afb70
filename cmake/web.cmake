# The browser build (Emscripten). The header-only libraries come from the system's /usr/include,
# but only they: the compiler sees a folder of links to them, never /usr/include itself, whose
# other headers belong to the host. They stand in for the packages' CMake targets.
set(CLACKWORKS_WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${CLACKWORKS_WEB_HEADERS})
foreach(header IN ITEMS glm nlohmann stb/stb_truetype.h stb/stb_image_write.h)
  get_filename_component(link_name ${header} NAME)
  if(NOT EXISTS /usr/include/${header})
    message(FATAL_ERROR "/usr/include/${header} is missing; run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${header} ${CLACKWORKS_WEB_HEADERS}/${link_name} SYMBOLIC)
endforeach()

add_library(clackworks_web_headers INTERFACE)
target_include_directories(clackworks_web_headers SYSTEM INTERFACE ${CLACKWORKS_WEB_HEADERS})
add_library(glm::glm ALIAS clackworks_web_headers)
add_library(nlohmann_json::nlohmann_json ALIAS clackworks_web_headers)

# OpenAL is built into the browser runtime.
add_library(clackworks_web_openal INTERFACE)
target_link_options(clackworks_web_openal INTERFACE -lopenal)
add_library(OpenAL::OpenAL ALIAS clackworks_web_openal)
