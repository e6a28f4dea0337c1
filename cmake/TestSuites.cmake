# Run by ctest when it reads the tests (never by the configure step): writes
# one CTest entry per test suite of a test program, each running that suite's
# tests in one process through gtest's own filter. The suites of one program
# still run apart from each other, in parallel, while the start of a process
# (the application, its fonts, the first window) is paid once per suite
# rather than once per test.
#   quillora_write_suites(<program> <executable> <output file>)
function(quillora_write_suites program executable output)
  if(NOT DEFINED ENV{QT_QPA_PLATFORM})
    set(ENV{QT_QPA_PLATFORM} offscreen) # listing starts the application too
  endif()
  execute_process(COMMAND "${executable}" --gtest_list_tests
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} could not list its tests (${result}):\n${listing}${errors}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(text "")
  foreach(line IN LISTS lines)
    # A suite's line starts at the margin ("Suite." or "Prefix/Suite.  # TypeParam = ..."),
    # its tests' lines are indented under it.
    if(line MATCHES "^([^ #][^ ]*)\\.")
      set(suite "${CMAKE_MATCH_1}")
      string(APPEND text
        "add_test([==[${suite}]==] [==[${executable}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen "
        "SKIP_RETURN_CODE 77 LABELS ${program})\n") # the test main's code for all skipped
    endif()
  endforeach()
  file(WRITE "${output}" "${text}")
endfunction()
