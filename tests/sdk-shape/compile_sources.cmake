# cmake -DCOMPILER=... -DSHAPE=LINUX|WINDOWS -DSOURCES=a.cpp|b.cpp -DINCLUDES=dir|dir
#       -P compile_sources.cmake
# Compiles each source for syntax only against the header's SDK shape, with
# warnings as errors; names every source that fails. A string literal passed
# as char* is an error, as it is to Visual Studio with /permissive-.
if(NOT COMPILER OR COMPILER MATCHES "NOTFOUND$")
  message(STATUS "skipped: no compiler for the ${SHAPE} shape "
                 "(install g++-mingw-w64-x86-64-posix)")
  return()
endif()
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" includes "${INCLUDES}")
set(flags -std=c++17 -fsyntax-only -Wall -Wextra -Wpedantic -Werror
          -Werror=write-strings -DKYR2_SDK_SHAPE_${SHAPE})
foreach(dir IN LISTS includes)
  list(APPEND flags -I${dir})
endforeach()
set(failed "")
foreach(source IN LISTS sources)
  execute_process(COMMAND ${COMPILER} ${flags} ${source}
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE errors)
  if(NOT status EQUAL 0)
    message("${errors}")
    list(APPEND failed ${source})
  endif()
endforeach()
if(failed)
  string(REPLACE ";" "\n  " failed "${failed}")
  message(FATAL_ERROR "these sources do not build against the ${SHAPE} SDK shape:\n  ${failed}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources build against the ${SHAPE} SDK shape")
