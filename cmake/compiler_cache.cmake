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
