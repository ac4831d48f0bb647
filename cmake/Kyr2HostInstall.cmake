# Installs the headless host as a Linux program for add-on developers
# (cmake --install BUILD --prefix DIR): kyr2sim in bin/, and in share/kyr2/
# the installation folder it runs by default: the five plug-ins with the
# stand-in crew add-on, the class files, meshes and scenarios. On Linux the
# host library and the plug-ins are the program's own, in lib/kyr2/host/ and
# lib/kyr2/Modules/, and share/kyr2/Modules is a link to the latter. cpack -G DEB (in the
# build folder) packs the same as a Debian package, with its copyright,
# changelog and manual page. No test plug-in and no test goes with it.
set(KYR2_PACKAGE_MAINTAINER "Kyr-2 station developers <kyr2-dev@example.org>" CACHE STRING
    "The Debian package's maintainer, a name and an address")
set(data ${KYR2_INSTALLED_DATA_DIR})
set(addon ${PROJECT_SOURCE_DIR}/addon)
install(TARGETS kyr2sim RUNTIME DESTINATION bin)
if(WIN32)
  # A Windows program finds its DLLs beside it: the host's DLL and
  # mingw-w64's runtime go to bin/; the plug-ins stay in the folder.
  set(modules ${data}/Modules)
  install(TARGETS kyr2host RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
  if(MINGW)
    install(FILES ${KYR2_MINGW_RUNTIME} DESTINATION bin)
  endif()
else()
  # The host library one folder deeper than the plug-ins, so that the
  # package's scripts do not run ldconfig for a library of its own.
  set(modules lib/kyr2/Modules)
  set(host lib/kyr2/host)
  set_target_properties(kyr2sim PROPERTIES INSTALL_RPATH "$ORIGIN/../${host}")
  set_target_properties(${KYR2_PLUGINS} UMmu PROPERTIES INSTALL_RPATH "$ORIGIN/../host")
  install(TARGETS kyr2host LIBRARY DESTINATION ${host})
endif()
install(TARGETS ${KYR2_PLUGINS} UMmu LIBRARY DESTINATION ${modules})
install(DIRECTORY ${addon}/Config ${addon}/Meshes ${addon}/Scenarios DESTINATION ${data})
install(FILES ${PROJECT_SOURCE_DIR}/host/crew-addon/Config/Vessels/UMmu.cfg
        DESTINATION ${data}/Config/Vessels)
install(FILES ${addon}/Doc/Kyr-2.md DESTINATION share/doc/kyr2sim)
# The crew add-on's records are written in config/ below the folder a run
# works in: kyr2sim gives each run one of its own (see the README); this one
# serves programs on the host library that work in the installation folder.
install(DIRECTORY DESTINATION ${data}/config)
if(NOT WIN32)
  # The folder kyr2sim runs finds its plug-ins through a relative link, so
  # that the installed tree can move as a whole; a Modules folder of an
  # earlier layout makes way for it.
  file(RELATIVE_PATH link_target /${data} /${modules})
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${data}/Modules\")
    if(IS_DIRECTORY \"\${link}\" AND NOT IS_SYMLINK \"\${link}\")
      file(REMOVE_RECURSE \"\${link}\")
    endif()
    file(CREATE_LINK ${link_target} \"\${link}\" SYMBOLIC)")
  include(cmake/Kyr2PackageDocs.cmake)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kyr2sim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Headless host that runs the Kyr-2 station's vessel plug-ins and their scenarios")
set(CPACK_PACKAGE_DESCRIPTION "kyr2sim loads vessel plug-ins of the Orbiter space flight simulator from an
installation folder and runs scenarios without the simulator: fixed steps,
scripted keys, focus changes, thrust and docking events, a log of what
happens, the saved scenario, a trace of every animation and a motion plot.
.
The package holds the plug-ins of the Kyr-2 station's five modules, a
stand-in for the crew add-on's astronaut and the station's scenarios, for
add-on developers who test vessel plug-ins on Linux.")
set(CPACK_PACKAGE_CONTACT "${KYR2_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
