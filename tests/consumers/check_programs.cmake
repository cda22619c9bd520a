# Runs the programs a consumer build made:
#   cmake -DREFUSE=<program>|<program>... -DDATES=<program> -P check_programs.cmake
# Each program of REFUSE is started without a terminal (in a session of its own, so without
# a controlling terminal either) and must say so and fail; DATES must print its count of
# days to Christmas.
string(REPLACE "|" ";" REFUSE "${REFUSE}")
foreach(program ${REFUSE})
  execute_process(COMMAND setsid --wait ${program} INPUT_FILE /dev/null
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  if(status EQUAL 0)
    message(FATAL_ERROR "${program} ran without a terminal:\n${out}")
  endif()
  if(NOT out MATCHES "no controlling terminal")
    message(FATAL_ERROR "${program} did not report the missing terminal (${status}):\n${out}")
  endif()
endforeach()
if(DATES)
  execute_process(COMMAND ${DATES} OUTPUT_VARIABLE out ERROR_VARIABLE out
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT out MATCHES "days to Christmas")
    message(FATAL_ERROR "${DATES} (${status}):\n${out}")
  endif()
endif()
