# ccache, when it is installed and no launcher was chosen: a rebuild of unchanged files is a cache
# look-up. Precompiled headers are cached only with the sloppiness below (their time stamps and
# the macros defined before them would otherwise make every look-up miss).
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(CLACKWORKS_CCACHE ccache)
  if(CLACKWORKS_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${CLACKWORKS_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CLACKWORKS_CCACHE})
  endif()
endif()
foreach(lang C CXX)
  if(CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "ccache$")
    set(CMAKE_${lang}_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_${lang}_COMPILER_LAUNCHER})
  endif()
endforeach()

# A precompiled header itself is always compiled for real: one restored from the cache records
# the time stamps of the headers as they were when it was first made, and gcc then takes an edited
# header for a different file and reads it a second time (redefinitions in the first build after
# the edit). The files that use it are still cached.
function(clackworks_uncached_pch target)
  set_target_properties(${target} PROPERTIES C_COMPILER_LAUNCHER "" CXX_COMPILER_LAUNCHER "")
endfunction()
