# SPDX-License-Identifier: MIT
# Installs the widget library with its headers, its CMake package (calstrip::calstrip)
# its pkg-config file and the translations of its words.
include(CMakePackageConfigHelpers)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/calstrip)

install(TARGETS calstrip_widget EXPORT calstripTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES
  ${PROJECT_SOURCE_DIR}/include/calstrip/DateRange.h
  ${PROJECT_SOURCE_DIR}/include/calstrip/DateStrip.h
  ${PROJECT_SOURCE_DIR}/include/calstrip/DateStripDelegate.h
  ${PROJECT_SOURCE_DIR}/include/calstrip/DateRangeEdit.h
  ${PROJECT_BINARY_DIR}/include/calstrip/Export.h
  ${PROJECT_BINARY_DIR}/include/calstrip/Version.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/calstrip)
# The translations of the widget's built-in words, for a QTranslator to load.
install(FILES ${CALSTRIP_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/calstrip/translations)
install(EXPORT calstripTargets NAMESPACE calstrip:: DESTINATION ${config_dir})

# A static library's users see its API without the shared library's import markers.
if(CALSTRIP_WIDGET_TYPE STREQUAL "STATIC_LIBRARY")
  set(pc_cflags "-DCALSTRIP_STATIC_DEFINE")
else()
  set(pc_cflags "")
endif()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/calstripConfig.cmake.in
  ${PROJECT_BINARY_DIR}/calstripConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/calstripConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/calstripConfig.cmake ${PROJECT_BINARY_DIR}/calstripConfigVersion.cmake
  DESTINATION ${config_dir})

# The file names its prefix relative to its own folder, so that the tree can be installed
# anywhere (cmake --install --prefix, DESTDIR) and still be found.
file(RELATIVE_PATH pc_prefix_from_here /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" pc_prefix_from_here "${pc_prefix_from_here}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/calstrip.pc.in ${PROJECT_BINARY_DIR}/calstrip.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/calstrip.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
