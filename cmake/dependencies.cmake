# Third-party code, compiled for the target. scripts/build puts the sources where they are sought.

set(iconv_dir "${PROJECT_BINARY_DIR}/libiconv")
if(NOT EXISTS "${iconv_dir}")
  message(FATAL_ERROR "The sources of libiconv are missing: run scripts/build")
endif()
add_library(iconv STATIC
  "${iconv_dir}/deps/libiconv/lib/iconv.c"
  "${iconv_dir}/support/localcharset.c")
target_compile_definitions(iconv PUBLIC ICONV_CONST=const)
target_include_directories(iconv SYSTEM PUBLIC "${iconv_dir}/support")
target_compile_options(iconv PRIVATE -w)

# The cross compiler is shown this one folder, never the rest of the build machine's headers.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/json")
file(CREATE_LINK /usr/include/nlohmann "${PROJECT_BINARY_DIR}/json/nlohmann" SYMBOLIC)
add_library(json INTERFACE)
target_include_directories(json SYSTEM INTERFACE "${PROJECT_BINARY_DIR}/json")

set(INSTALL_GTEST OFF)
add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
