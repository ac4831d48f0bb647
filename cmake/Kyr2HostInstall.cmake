# Installs the headless host as a Linux program for add-on developers
# (cmake --install BUILD --prefix DIR): kyr2sim in bin/, the host library in
# lib/, and in share/kyr2/ the installation folder it runs by default: the
# five plug-ins with the stand-in crew add-on, the class files, meshes and
# scenarios. cpack -G DEB (in the build folder) packs the same as a Debian
# package. No test plug-in and no test goes with it.
set(data ${KYR2_INSTALLED_DATA_DIR})
set(addon ${PROJECT_SOURCE_DIR}/addon)
set_target_properties(kyr2sim PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
set_target_properties(${KYR2_PLUGINS} UMmu PROPERTIES INSTALL_RPATH "$ORIGIN/../../../lib")
install(TARGETS kyr2sim RUNTIME DESTINATION bin)
# A Windows program finds its DLLs beside it: the host's DLL and mingw-w64's
# runtime go to bin/.
install(TARGETS kyr2host LIBRARY DESTINATION lib RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
if(MINGW)
  install(FILES ${KYR2_MINGW_RUNTIME} DESTINATION bin)
endif()
install(TARGETS ${KYR2_PLUGINS} UMmu LIBRARY DESTINATION ${data}/Modules)
install(DIRECTORY ${addon}/Config ${addon}/Meshes ${addon}/Scenarios DESTINATION ${data})
install(FILES ${PROJECT_SOURCE_DIR}/host/crew-addon/Config/Vessels/UMmu.cfg
        DESTINATION ${data}/Config/Vessels)
install(FILES ${addon}/Doc/Kyr-2.md DESTINATION share/doc/kyr2sim)
# The crew add-on's records are written in config/ below the folder a run
# uses; an installed folder may not be writable (see the README).
install(DIRECTORY DESTINATION ${data}/config)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kyr2sim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Headless host that runs the Kyr-2 station's vessel plug-ins and their scenarios")
set(CPACK_PACKAGE_CONTACT "Kyr-2 station developers")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
