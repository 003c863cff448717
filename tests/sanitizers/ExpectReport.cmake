# Runs the sanitizer probe for one fault and passes only when the run fails with the sanitizer's report of it
# in the probe's own function: the suite's sanitizer options, suppressions included, still catch it.
# -DPROBE=program -DFAULT=kind -DREPORT=regex -DFRAME=function
execute_process(COMMAND ${PROBE} ${FAULT} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
    message(FATAL_ERROR "the probe's ${FAULT} ended with success:\n${err}")
endif()
if(NOT err MATCHES "${REPORT}")
    message(FATAL_ERROR "no report '${REPORT}' for ${FAULT} (exit ${status}):\n${err}")
endif()
if(NOT err MATCHES "${FRAME}")
    message(FATAL_ERROR "the report for ${FAULT} lacks the frame ${FRAME}:\n${err}")
endif()
message(STATUS "${FAULT}: exit ${status}, reported in ${FRAME}")
