# Makes the Debian packages of a configured and built tree and unpacks them into a root:
#   cmake -DCPACK=<cpack> -DCONFIG=<CPackConfig.cmake> -DOUT=<folder> -DROOT=<folder>
#         -P make_package.cmake
# Checks that there are the two packages, that the development package depends on the tinfo
# development package, and that each holds what it must.
file(REMOVE_RECURSE ${OUT} ${ROOT})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${OUT}
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed (${status}):\n${out}")
endif()

file(GLOB packages ${OUT}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected libdataentry-dev and uidemo, cpack made: ${packages}")
endif()
foreach(package ${packages})
  get_filename_component(name ${package} NAME)
  execute_process(COMMAND dpkg-deb --field ${package} Package Depends
                  OUTPUT_VARIABLE fields RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot read ${name}")
  endif()
  message(STATUS "${name}:\n${fields}")
  foreach(needed libncurses-dev libutf8proc-dev)
    if(name MATCHES "^libdataentry-dev_" AND NOT fields MATCHES "Depends: [^\n]*${needed}")
      message(FATAL_ERROR "${name} does not depend on ${needed}:\n${fields}")
    endif()
  endforeach()
  execute_process(COMMAND dpkg -x ${package} ${ROOT} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg -x ${name} failed")
  endif()
endforeach()

foreach(file usr/bin/uidemo usr/share/doc/uidemo/copyright
             usr/share/doc/libdataentry-dev/copyright usr/include/dataentry/dataentry.h
             usr/include/dates/dates.h)
  if(NOT EXISTS ${ROOT}/${file})
    message(FATAL_ERROR "the packages do not hold /${file}")
  endif()
endforeach()
foreach(pattern "usr/lib/*.a" "usr/lib*/cmake/dataentry/dataentryConfig.cmake"
                "usr/lib*/cmake/dates/datesConfig.cmake" "usr/lib*/pkgconfig/dataentry.pc"
                "usr/lib*/pkgconfig/dates.pc")
  file(GLOB_RECURSE found ${ROOT}/${pattern})
  if(NOT found)
    message(FATAL_ERROR "the packages hold nothing like /${pattern}")
  endif()
endforeach()
