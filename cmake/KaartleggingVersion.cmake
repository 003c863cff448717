# kaartlegging_version: the header cmake/KaartleggingVersion.h with the version of project().
configure_file(${CMAKE_CURRENT_LIST_DIR}/KaartleggingVersion.h.in ${CMAKE_BINARY_DIR}/generated/cmake/KaartleggingVersion.h
               @ONLY)
add_library(kaartlegging_version INTERFACE)
target_include_directories(kaartlegging_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
