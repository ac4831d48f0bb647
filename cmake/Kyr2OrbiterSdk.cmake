# The simulator's own SDK, named by ORBITER_SDK_DIR (its Orbitersdk folder),
# told apart by its library files:
#   Windows:    lib/orbiter.lib and lib/Orbitersdk.lib, built with Visual Studio (x64)
#   Linux port: lib/libOrbitersdk.a, built with GCC; the simulator's executable
#               itself exports the interface, so there is no library to link for it.
# Defines kyr2_sdk_headers and kyr2_sdk (what a plug-in links), the plug-ins'
# file prefix, and KYR2_SDK_KIND (windows or linux).
set(sdk ${ORBITER_SDK_DIR})
if(NOT IS_DIRECTORY ${sdk})
  message(FATAL_ERROR "ORBITER_SDK_DIR=${sdk} is not a folder: name the simulator's Orbitersdk folder")
endif()
if(NOT EXISTS ${sdk}/include/Orbitersdk.h)
  message(FATAL_ERROR "${sdk} holds no include/Orbitersdk.h: name the simulator's Orbitersdk folder")
endif()

if(EXISTS ${sdk}/lib/Orbitersdk.lib)
  set(KYR2_SDK_KIND windows)
  if(NOT EXISTS ${sdk}/lib/orbiter.lib)
    message(FATAL_ERROR "${sdk}/lib has Orbitersdk.lib but no orbiter.lib: the Windows SDK needs both")
  endif()
  if(NOT MSVC)
    message(FATAL_ERROR "the simulator's Windows SDK is built with Visual Studio: "
                        "configure with -G \"Visual Studio 17 2022\" -A x64")
  endif()
  if(NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
    message(FATAL_ERROR "the plug-ins are built for x64: configure with -A x64")
  endif()
elseif(EXISTS ${sdk}/lib/libOrbitersdk.a)
  set(KYR2_SDK_KIND linux)
  if(WIN32)
    message(FATAL_ERROR "${sdk} is the SDK of the simulator's Linux port: build on Linux with GCC")
  endif()
else()
  message(FATAL_ERROR "${sdk}/lib holds no SDK library: Orbitersdk.lib and orbiter.lib (Windows) "
                      "or libOrbitersdk.a (Linux port)")
endif()
message(STATUS "Building the plug-ins for the simulator's ${KYR2_SDK_KIND} SDK in ${sdk}")

# The SDK's headers are not ours: their warnings are not held against the plug-ins.
add_library(kyr2_sdk_headers INTERFACE)
target_include_directories(kyr2_sdk_headers SYSTEM INTERFACE ${sdk}/include)

# The SDK's static library brings the load glue and GetModuleVersion.
add_library(kyr2_sdk INTERFACE)
if(KYR2_SDK_KIND STREQUAL windows)
  target_link_libraries(kyr2_sdk INTERFACE kyr2_sdk_headers
                        ${sdk}/lib/orbiter.lib ${sdk}/lib/Orbitersdk.lib)
  set(KYR2_PLUGIN_PREFIX "")
else()
  # Nothing in a plug-in refers to GetModuleVersion, so the archive member that
  # holds it (and the load glue) is pulled in by name.
  target_link_libraries(kyr2_sdk INTERFACE kyr2_sdk_headers ${sdk}/lib/libOrbitersdk.a)
  target_link_options(kyr2_sdk INTERFACE -Wl,--undefined=GetModuleVersion)
  set(KYR2_PLUGIN_PREFIX "lib")
endif()
