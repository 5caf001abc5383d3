# Renders the manual page PAGE with groff (GROFF) for the output device DEVICE, every warning
# and the man macros' style checks turned on; any message at all fails, as man would show the
# user a damaged page. The input goes through preconv, as man does, so a page may be UTF-8.
execute_process(
  COMMAND ${GROFF} -k -man -T${DEVICE} -ww -rCHECKSTYLE=3 -z ${PAGE}
  RESULT_VARIABLE result
  ERROR_VARIABLE messages)
if(NOT result EQUAL 0 OR NOT messages STREQUAL "")
  message(FATAL_ERROR "groff -T${DEVICE} on ${PAGE} (exit ${result}):\n${messages}")
endif()
