# Installs the add-on into a simulator's folder (cmake --install BUILD --prefix
# SIMULATOR): the five plug-ins in Modules/, their class files and meshes, the
# scenarios in Scenarios/Kyr-2/, the manual and the license in Doc/. Nothing
# of the headless host's stand-ins.
set(addon ${PROJECT_SOURCE_DIR}/addon)
install(TARGETS ${KYR2_PLUGINS} LIBRARY DESTINATION Modules RUNTIME DESTINATION Modules)
install(DIRECTORY ${addon}/Config/Vessels/Kyr2_93 DESTINATION Config/Vessels)
install(FILES ${addon}/Config/Vessels/Sulm.cfg DESTINATION Config/Vessels)
install(DIRECTORY ${addon}/Meshes/ DESTINATION Meshes)
install(DIRECTORY ${addon}/Scenarios/Kyr-2 DESTINATION Scenarios)
install(FILES ${addon}/Doc/Kyr-2.md DESTINATION Doc)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION Doc RENAME Kyr-2-LICENSE.txt)

# cpack (in the build folder) makes the add-on archive: a ZIP of the same
# files in the simulator's layout, to unpack into the simulator's folder.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Kyr-2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Kyr-2-${PROJECT_VERSION}-${KYR2_SDK_KIND})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
