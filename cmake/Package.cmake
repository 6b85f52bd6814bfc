# What `cmake --install` lays out, and the package that an outside project finds with find_package(WZMUtilities):
#   WZMUtilities::WZMUtilities  the template library; linking it brings the host along
#   WZMUtilities::QORHost       the modeler that the library plugs into, for applications that model themselves
#   qor_embed_resources()       builds an application's own message and feature catalogs into its program
# The message texts and feature catalogs are built into the two shared objects, so nothing else is installed for them.
include(CMakePackageConfigHelpers)

set(QOR_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/WZMUtilities)

# The library finds the host beside it, wherever the prefix was moved to.
set_target_properties(QORHost WZMUtilities PROPERTIES INSTALL_RPATH "$ORIGIN" VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})

install(TARGETS QORHost WZMUtilities EXPORT WZMUtilitiesTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development)
install(EXPORT WZMUtilitiesTargets NAMESPACE WZMUtilities:: DESTINATION ${QOR_INSTALL_CMAKEDIR}
    COMPONENT Development)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/WZMUtilitiesConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/WZMUtilitiesConfig.cmake INSTALL_DESTINATION ${QOR_INSTALL_CMAKEDIR})
# Before 1.0, a minor version may change the interfaces.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/WZMUtilitiesConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/WZMUtilitiesConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/WZMUtilitiesConfigVersion.cmake
    DESTINATION ${QOR_INSTALL_CMAKEDIR} COMPONENT Development)
# The function and the script it runs stay side by side, as the function looks for the script beside itself.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/Resources.cmake ${CMAKE_CURRENT_LIST_DIR}/EmbedResources.cmake
    DESTINATION ${QOR_INSTALL_CMAKEDIR} COMPONENT Development)
