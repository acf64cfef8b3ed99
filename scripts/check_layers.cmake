# Checks that every source and header of a layer includes only what the layer stands on: the
# folders its include root links to. The compiler already fails on such an include in a
# .cpp, because the header is not found; this check holds the headers to the same rule
# (a header may be included only from a layer above its own, where it would be found) and
# refuses a path that climbs with "..", which the compiler would resolve from the file's
# own folder.
#
#   cmake -DSTAMP=FILE -DROOT=DIR "-DLAYERS=name=folder,folder=seen,seen|..." -P scripts/check_layers.cmake
#
# Each entry of LAYERS names a layer, the folders (or files) of the repo its code lives in,
# and the folders (or files) it may include from. On a fault it prints FILE:LINE and what
# was included, and fails; else it touches STAMP.
set(faults "")
string(REPLACE "|" ";" LAYERS "${LAYERS}")
foreach(entry IN LISTS LAYERS)
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 layer)
  list(GET parts 1 homes)
  list(GET parts 2 seen)
  string(REPLACE "," ";" homes "${homes}")
  string(REPLACE "," ";" seen "${seen}")
  set(files "")
  foreach(home IN LISTS homes)
    if(IS_DIRECTORY "${ROOT}/${home}")
      file(GLOB_RECURSE found RELATIVE "${ROOT}" "${ROOT}/${home}/*.h" "${ROOT}/${home}/*.cpp")
      list(APPEND files ${found})
    else()
      list(APPEND files "${home}")
    endif()
  endforeach()
  foreach(src IN LISTS files)
    file(STRINGS "${ROOT}/${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
      set(ok FALSE)
      if(NOT path MATCHES "(^|/)\\.\\.(/|$)")
        foreach(s IN LISTS seen)
          if(path STREQUAL s OR path MATCHES "^${s}/")
            set(ok TRUE)
          endif()
        endforeach()
      endif()
      if(NOT ok)
        # file(STRINGS) gives no line numbers: find the line again.
        file(READ "${ROOT}/${src}" text)
        string(FIND "${text}" "${line}" at)
        string(SUBSTRING "${text}" 0 ${at} before)
        string(REGEX MATCHALL "\n" breaks "${before}")
        list(LENGTH breaks n)
        math(EXPR n "${n} + 1")
        string(APPEND faults "${src}:${n}: the ${layer} layer may not include \"${path}\"\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "includes against the layers:\n${faults}")
endif()
get_filename_component(stamp_dir "${STAMP}" DIRECTORY)
file(MAKE_DIRECTORY "${stamp_dir}")
file(TOUCH "${STAMP}")
