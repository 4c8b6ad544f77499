# Makes the Android package of the target `skirmish`. See docs/android.md.

set(SKIRMISH_CONFIG "" CACHE FILEPATH "The configuration file that goes into the package")
# The packer cannot run in a cross-build, and bundles are the same on every platform.
set(SKIRMISH_BUNDLES ${PROJECT_SOURCE_DIR}/build/release/share/skirmish/AssetBundles
    CACHE PATH "The bundles of a desktop build")

if(NOT EXISTS "${SKIRMISH_CONFIG}")
  message(FATAL_ERROR "Name the app's configuration with -DSKIRMISH_CONFIG=FILE.")
endif()
if(NOT EXISTS ${SKIRMISH_BUNDLES}/AssetBundles)
  message(FATAL_ERROR "There are no bundles in ${SKIRMISH_BUNDLES}. Build the release preset first.")
endif()

set(package ${PROJECT_BINARY_DIR}/package)
add_custom_target(android_package
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${package}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_LIST_DIR}/package ${package}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${SKIRMISH_BUNDLES} ${package}/assets/AssetBundles
  COMMAND ${CMAKE_COMMAND} -E copy ${SKIRMISH_CONFIG} ${package}/assets/config.json
  VERBATIM)
add_dependencies(skirmish android_package)

file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/app_version.bytes version LIMIT_COUNT 1)
set_target_properties(skirmish PROPERTIES
  QT_ANDROID_PACKAGE_SOURCE_DIR ${package}
  QT_ANDROID_VERSION_NAME ${version}
  QT_ANDROID_MIN_SDK_VERSION 23
  QT_ANDROID_TARGET_SDK_VERSION 31
  # The templates travel inside bundles, so Qt must be told where to look for the modules they import.
  QT_QML_ROOT_PATH "${PROJECT_SOURCE_DIR}/assets;${CMAKE_CURRENT_LIST_DIR}/imports"
  QT_QML_IMPORT_PATH ${PROJECT_SOURCE_DIR}/assets)

target_link_libraries(skirmish_platform PRIVATE log)
