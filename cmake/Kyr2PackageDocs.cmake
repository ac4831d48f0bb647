# What the Linux program carries beside itself, as a Debian package expects
# (share/doc/kyr2sim/, share/man/man1/): the license as its copyright file,
# the changelog in Debian's form made from CHANGELOG.md, and kyr2sim's manual
# page made from its --help by help2man (without help2man, no manual page).
set(docs ${CMAKE_BINARY_DIR}/package-docs)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/kyr2sim RENAME copyright)

find_program(KYR2_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUTPUT=${docs}/changelog
          -DPACKAGE=kyr2sim -DMAINTAINER=${KYR2_PACKAGE_MAINTAINER}
          -P ${PROJECT_SOURCE_DIR}/cmake/Kyr2DebianChangelog.cmake
  COMMAND ${KYR2_GZIP} -9nf ${docs}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/Kyr2DebianChangelog.cmake
  VERBATIM)
set(outputs ${docs}/changelog.gz)
install(FILES ${docs}/changelog.gz DESTINATION share/doc/kyr2sim)

find_program(KYR2_HELP2MAN help2man)
if(KYR2_HELP2MAN)
  add_custom_command(OUTPUT ${docs}/kyr2sim.1.gz
    COMMAND ${KYR2_HELP2MAN} --no-info --name "runs Kyr-2 station scenarios headlessly"
            --output ${docs}/kyr2sim.1 $<TARGET_FILE:kyr2sim>
    COMMAND ${KYR2_GZIP} -9nf ${docs}/kyr2sim.1
    DEPENDS kyr2sim
    VERBATIM)
  list(APPEND outputs ${docs}/kyr2sim.1.gz)
  install(FILES ${docs}/kyr2sim.1.gz DESTINATION share/man/man1)
else()
  message(STATUS "help2man was not found: kyr2sim's manual page is not made (apt-get install help2man)")
endif()
add_custom_target(kyr2_package_docs ALL DEPENDS ${outputs})
