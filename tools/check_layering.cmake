# Fails when an include crosses a layer: one indicator family into another
# (families meet only through indicators/common/), the shared stages into a
# family, the indicator library into the engine, or Python.h anywhere but
# the binding.
set(core ${ROOT}/tolvex-core/src)
set(faults "")

file(GLOB_RECURSE core_files ${core}/*.h ${core}/*.cc)
foreach(path IN LISTS core_files)
  file(RELATIVE_PATH rel ${core} ${path})
  set(own "")
  if(rel MATCHES "^indicators/([a-z_]+)/")
    set(own ${CMAKE_MATCH_1})
  endif()
  file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "\"indicators/([a-z_]+)/")
      set(target ${CMAKE_MATCH_1})
      if(NOT target STREQUAL "common" AND NOT target STREQUAL own)
        list(APPEND faults "${rel}: ${line}")
      endif()
    endif()
    if(line MATCHES "\"(scan|feeds|json|util)/|\"screener(_error)?\\.h\"")
      list(APPEND faults "${rel}: engine header in the indicator library: ${line}")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE all_files ${ROOT}/tolvex-core/*.h ${ROOT}/tolvex-core/*.cc
  ${ROOT}/tolvex-screener-core/*.h ${ROOT}/tolvex-screener-core/*.cc
  ${ROOT}/tests/cpp/*.h ${ROOT}/tests/cpp/*.cc ${ROOT}/bench/*.h ${ROOT}/bench/*.cc
  ${ROOT}/tools/*.h ${ROOT}/tools/*.cc)
foreach(path IN LISTS all_files)
  file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Python\\.h")
  if(includes)
    file(RELATIVE_PATH rel ${ROOT} ${path})
    list(APPEND faults "${rel}: Python.h outside python-module/")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes across layers:\n  ${text}")
endif()
