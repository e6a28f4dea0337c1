# The files of a folder tree, or of a part of it: ONLY keeps the files that
# lie in a folder of one of the names given, at any depth below dir, and
# WITHOUT leaves them out. So one folder tree can build into two libraries,
# such as the shell's state, which draws nothing, and its windows.
function(quillora_sources out dir)
  cmake_parse_arguments(ARG "" "" "ONLY;WITHOUT;PATTERNS" ${ARGN})
  list(TRANSFORM ARG_PATTERNS PREPEND ${dir}/ OUTPUT_VARIABLE globs)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${globs})
  list(JOIN ARG_ONLY "|" only)
  list(JOIN ARG_WITHOUT "|" without)
  set(sources)
  foreach(file ${found})
    file(RELATIVE_PATH rel ${dir} ${file})
    if(only AND NOT rel MATCHES "(^|/)(${only})/")
      continue()
    endif()
    if(without AND rel MATCHES "(^|/)(${without})/")
      continue()
    endif()
    list(APPEND sources ${file})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One static library per source folder (or part of one, see quillora_sources).
# Sources are picked up from the folder tree, so adding a file pair needs no
# edit here.
#   quillora_library(<name> <dir> [ONLY <folder>...] [WITHOUT <folder>...] DEPS <library>...)
function(quillora_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;ONLY;WITHOUT" ${ARGN})
  quillora_sources(sources ${dir} ONLY ${ARG_ONLY} WITHOUT ${ARG_WITHOUT} PATTERNS *.cpp *.h *.qrc)
  list(FILTER sources EXCLUDE REGEX "/templates/")
  set(cpps ${sources})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(cpps)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # A folder with headers only (or none yet) still gives a target to link.
    add_library(${name} INTERFACE ${sources})
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Embeds the version block that our file-version reader finds in any file.
function(quillora_version_block target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.cpp)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/VersionBlock.cpp.in ${out} @ONLY)
  target_sources(${target} PRIVATE ${out})
endfunction()

# One test program per test folder; each of its test suites becomes a CTest case.
#   quillora_test(<name> <dir> [ONLY <folder>...] [WITHOUT <folder>...] DEPS <library>...)
function(quillora_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;ONLY;WITHOUT" ${ARGN})
  quillora_sources(sources ${dir} ONLY ${ARG_ONLY} WITHOUT ${ARG_WITHOUT} PATTERNS *.cpp *.h)
  if(NOT sources)
    return()  # the folder has no tests yet
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUILLORA_PROGRAM_DIR})
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS})
  # Test files are small beside the headers they include: compiling eight to
  # a unit halves the build. Names at file scope must therefore not clash
  # across the files of one test folder.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # Each test file is included into its unit, so the compiler takes a test
  # derived from a fixture in the file's anonymous namespace for a header
  # type with a base of internal linkage; in a test program that is harmless.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  # One CTest entry per test suite (cmake/TestSuites.cmake), listed when
  # ctest starts and again only after the program was rebuilt.
  set(exe $<TARGET_FILE:${name}>)
  set(suites ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  set(reader ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake)
  file(GENERATE OUTPUT ${reader} CONTENT
"if(NOT EXISTS [==[${exe}]==])
  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT) # reported as not run
else()
  if(NOT EXISTS [==[${suites}]==] OR [==[${exe}]==] IS_NEWER_THAN [==[${suites}]==])
    include([==[${CMAKE_SOURCE_DIR}/cmake/TestSuites.cmake]==])
    quillora_write_suites(${name} [==[${exe}]==] [==[${suites}]==])
  endif()
  include([==[${suites}]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${reader})
endfunction()
