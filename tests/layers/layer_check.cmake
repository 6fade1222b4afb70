# The layer check: fails on any #include "..." that goes up a layer. Layers, bottom to top; the
# folders of one line are one layer and may include each other. Each platform folder is a library
# linked only to the ones below it (platform/CMakeLists.txt), in this order.
#   cmake -DROOT=<source folder> -P tests/layers/layer_check.cmake
cmake_minimum_required(VERSION 3.25)

set(layers
  "platform/core"
  "platform/audio platform/packages"
  "platform/render"
  "platform/canvas"
  "platform/input"
  "platform/physics"
  "platform/engine"                          # the frame
  "platform/window platform/render/opengl"   # the window and GL backends
  "util"
  "tween audio fx"                           # each a library of its own
  "ui"
  "game"
  "content"
  "app"
  "examples bench")

# Includes that go up today and are waiting for their code to move. Each entry is
# "<file> -> <included file>". The check fails on an entry that no longer occurs, so the list only
# ever shrinks; never add to it to make a change build.
set(known_upward_includes
  # Widgets that reach the game; the game-screen pieces they need move below ui.
  "ui/ui_button_color_change.cpp -> game/app_manager.h"
  "ui/ui_button_color_change.cpp -> game/game_manager.h"
  "ui/ui_feedback.cpp -> game/haptic_manager.h"
  "ui/ui_options.cpp -> game/data_manager.h"
  "ui/world_to_canvas.cpp -> game/ui_game.h")
if(DEFINED KNOWN)  # a test of the check itself passes its own list (";"-separated)
  set(known_upward_includes ${KNOWN})
endif()

if(NOT ROOT)
  message(FATAL_ERROR "layer check: pass -DROOT=<source folder>")
endif()

# The layer folder of a path: platform/render/opengl, platform/<folder>, or the top folder.
function(layer_folder path out)
  if(path MATCHES "^platform/render/opengl/")
    set(${out} "platform/render/opengl" PARENT_SCOPE)
  elseif(path MATCHES "^(platform/[^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(rank 0)
set(top_folders)
foreach(layer IN LISTS layers)
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(rank_of_${folder} ${rank})
    string(REGEX REPLACE "/.*" "" top "${folder}")
    list(APPEND top_folders ${top})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()
list(REMOVE_DUPLICATES top_folders)

set(upward)
foreach(top IN LISTS top_folders)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${top}/*.h ${ROOT}/${top}/*.cpp)
  foreach(file IN LISTS files)
    layer_folder(${file} from)
    if(NOT DEFINED rank_of_${from})
      continue()
    endif()
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      layer_folder(${included} to)
      if(DEFINED rank_of_${to} AND rank_of_${to} GREATER rank_of_${from})
        list(APPEND upward "${file} -> ${included}")
      endif()
    endforeach()
  endforeach()
endforeach()

set(failed FALSE)
foreach(edge IN LISTS upward)
  if(NOT edge IN_LIST known_upward_includes)
    message("goes up a layer: ${edge}")
    set(failed TRUE)
  endif()
endforeach()
foreach(edge IN LISTS known_upward_includes)
  if(NOT edge IN_LIST upward)
    message("no longer goes up, take it off the list in tests/layers/layer_check.cmake: ${edge}")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "layer check failed (the layers are in docs/architecture.md)")
endif()
list(LENGTH upward waiting)
message("layer check: no new include goes up a layer (${waiting} known ones waiting to move)")
