# Every layer of src/ is a library target that sees only its own folder and the layers below it.
# Each target gets an include root of its own in the build tree, holding links to exactly those
# folders, so an include that points upward does not compile.

set(RAVOLT_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# Two of GCC 12's -O3 warnings are off, for false reports inside std::string: -Wrestrict (its own inserts
# seen as overlapping copies, GCC bug 105329) and -Wmaybe-uninitialized (members of aggregates of strings).
# Clang knows neither flag and would stop at them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND RAVOLT_WARNINGS -Wno-restrict -Wno-maybe-uninitialized)
endif()

# ravolt_include_root(<name> <folder>...) makes build/include/<name>/ with a link for each folder of src/.
function(ravolt_include_root name)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# ravolt_layer(<target> FOLDER <folder> [BELOW <folder>...] [DEPS <target>...])
# Builds the .cpp files under src/<folder> into a static library.
function(ravolt_layer target)
  cmake_parse_arguments(L "" "FOLDER" "BELOW;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${L_FOLDER}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  ravolt_include_root(${target} ${L_FOLDER} ${L_BELOW})
  target_include_directories(${target} ${scope} ${CMAKE_BINARY_DIR}/include/${target})
  if(sources)
    target_compile_options(${target} PRIVATE ${RAVOLT_WARNINGS})
  endif()
  if(L_DEPS)
    target_link_libraries(${target} ${scope} ${L_DEPS})
  endif()
  set_property(GLOBAL PROPERTY RAVOLT_BELOW_${target} ${L_FOLDER} ${L_BELOW})
endfunction()

# ravolt_tests(<name> FOLDER <tests folder> DEPS <target>... [LAUNCHER <script>] [ASAN_OPTIONS <option>...])
# builds one GoogleTest program of the *.cpp files in a folder of tests/ and registers each test with
# CTest; a launcher runs each test as `<script> <program> <arguments>`. Sanitizer options are appended
# to those the test is run with, never put in their place.
function(ravolt_tests name)
  cmake_parse_arguments(T "" "FOLDER;LAUNCHER" "DEPS;LABELS;ASAN_OPTIONS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${T_FOLDER}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${RAVOLT_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # The folder of the program's own test files, for the fixtures beside them; absolute, so that it does
  # not depend on how the compiler names the source (a shared compiler cache makes __FILE__ relative).
  target_compile_definitions(${name} PRIVATE RAVOLT_TEST_FOLDER="${CMAKE_SOURCE_DIR}/tests/${T_FOLDER}")
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(T_LAUNCHER)
    # CTest starts the program, to list its tests and to run each one, through its emulator.
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${T_LAUNCHER})
  endif()
  set(properties)
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  if(RAVOLT_SANITIZE)
    # The leak checker's __tls_get_addr hook serves glibc older than 2.19: it takes a thread-local block of a
    # library opened at run time (the GL driver's) that starts 16 bytes into a page for one with the old
    # header, and its scan at exit follows the garbage there and crashes (tests/sanitizers).
    list(PREPEND T_ASAN_OPTIONS intercept_tls_get_addr=0)
    list(JOIN T_ASAN_OPTIONS ":" asan_options)
    list(APPEND properties ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::${asan_options}")
  endif()
  if(properties)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
