# GoogleTest and GoogleMock built from Debian's sources (package googletest)
# with the project's compiler, for a cross-build that has no prebuilt ones,
# under the names that find_package(GTest) gives (GTest::gtest, ...).
set(KYR2_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${KYR2_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources were not found in ${KYR2_GOOGLETEST_SOURCE_DIR}: "
                      "install the Debian package googletest (apt-get install googletest)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${KYR2_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main gmock gmock_main)
  # Their own code is not held to the project's warnings.
  target_compile_options(${library} PRIVATE -w)
endforeach()
