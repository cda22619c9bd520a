# Fails, naming them, when a public header of a library is missing from its one header.
#   cmake -DUMBRELLA=<one header> -DROOTS=<include root;...> -P one_header_lists_all.cmake
file(READ ${UMBRELLA} text)
set(missing)
foreach(root ${ROOTS})
  file(GLOB_RECURSE headers RELATIVE ${root} ${root}/*.h)
  foreach(header ${headers})
    if(NOT header STREQUAL "dataentry/dataentry.h" AND NOT header STREQUAL "dates/dates.h"
       AND NOT text MATCHES "#include \"${header}\"")
      list(APPEND missing ${header})
    endif()
  endforeach()
endforeach()
if(missing)
  message(FATAL_ERROR "${UMBRELLA} does not include: ${missing}")
endif()
