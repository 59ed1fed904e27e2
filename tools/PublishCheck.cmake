# Publishes the bakery cafe sample with cindral_publish_pdf in a temporary folder, to PDF and to
# RTF at the same time, and checks the PDF with pdfinfo and the RTF with unrtf, then gives it a
# file that is no plan, which it must refuse; the folder is removed afterwards. A run that
# succeeds prints nothing on its standard error: what the tool prints there is its own messages
# only. (The run has a runtime folder of its own, as a desktop
# session gives it, so that Qt has nothing to say about a missing one, and a configuration
# folder of its own, so that the user's options are not read.)
#   cmake -DTOOL=<cindral_publish_pdf> -DPLAN=<plan.bp1> -P PublishCheck.cmake
#   cmake -DINSTALL_FROM=<build folder> -P PublishCheck.cmake
#       installs the build into the temporary folder first and runs the installed tool on the
#       installed sample.
execute_process(COMMAND mktemp -d --tmpdir cindral-publish-XXXXXX OUTPUT_VARIABLE folder
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(runtime "${folder}/runtime")
file(MAKE_DIRECTORY "${runtime}")
file(CHMOD "${runtime}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${runtime}")
set(ENV{XDG_CONFIG_HOME} "${folder}/config")

function(check)
  if(INSTALL_FROM)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${INSTALL_FROM} --prefix ${folder}/prefix
                    OUTPUT_QUIET RESULT_VARIABLE failed)
    if(failed)
      set(problem "cmake --install failed" PARENT_SCOPE)
      return()
    endif()
    set(TOOL ${folder}/prefix/bin/cindral_publish_pdf)
    set(PLAN "${folder}/prefix/share/cindral/samples/Bakery Cafe Sample.bp1")
    foreach(installed ${TOOL} ${folder}/prefix/bin/cindral ${folder}/prefix/share/applications/cindral.desktop)
      if(NOT EXISTS ${installed})
        set(problem "not installed: ${installed}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endif()
  # A copy, so that the plan is never locked or written by the run.
  file(COPY_FILE "${PLAN}" "${folder}/Bakery Cafe.bp1" RESULT failed)
  if(failed)
    set(problem "no plan ${PLAN}: ${failed}" PARENT_SCOPE)
    return()
  endif()
  # The tool only reads the plan: the PDF and the RTF are written by two runs at the same time
  # (the commands of one execute_process run together), the PDF's beside a shared lock on the
  # plan, as the program holds a sample it has open.
  execute_process(COMMAND flock --shared --nonblock "${folder}/Bakery Cafe.bp1" ${TOOL} "${folder}/Bakery Cafe.bp1"
                          "${folder}/Bakery Cafe.pdf"
                  COMMAND ${TOOL} "${folder}/Bakery Cafe.bp1" "${folder}/Bakery Cafe.rtf"
                  WORKING_DIRECTORY ${folder} RESULTS_VARIABLE failed ERROR_VARIABLE messages OUTPUT_QUIET)
  if(NOT failed STREQUAL "0;0")
    string(REPLACE ";" " and " failed "${failed}")
    set(problem "cindral_publish_pdf failed (exit status ${failed}): ${messages}" PARENT_SCOPE)
    return()
  endif()
  if(NOT messages STREQUAL "")
    set(problem "cindral_publish_pdf printed what is not its own to say: ${messages}" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND pdfinfo "${folder}/Bakery Cafe.pdf" WORKING_DIRECTORY ${folder} RESULT_VARIABLE failed
                  OUTPUT_VARIABLE info ERROR_VARIABLE messages)
  if(failed OR NOT info MATCHES "Pages: +([0-9]+)")
    set(problem "pdfinfo does not read the PDF: ${messages}" PARENT_SCOPE)
    return()
  endif()
  if(CMAKE_MATCH_1 LESS 20)
    set(problem "the bakery cafe sample has ${CMAKE_MATCH_1} pages" PARENT_SCOPE)
    return()
  endif()
  message(STATUS "published ${CMAKE_MATCH_1} pages")
  # Given an RTF file, the tool writes what Export writes: unrtf reads the Appendix's reports in it.
  execute_process(COMMAND unrtf --text "${folder}/Bakery Cafe.rtf" WORKING_DIRECTORY ${folder} RESULT_VARIABLE failed
                  OUTPUT_VARIABLE text ERROR_QUIET)
  if(failed OR NOT text MATCHES "Balance Sheet \\(Year 3\\)" OR text MATCHES "View Report")
    set(problem "the exported RTF does not hold the Appendix's reports (${failed})" PARENT_SCOPE)
    return()
  endif()
  # A file that is no plan: the run fails, says so and writes no PDF.
  file(WRITE "${folder}/Not a plan.bp1" "not a plan")
  execute_process(COMMAND ${TOOL} "${folder}/Not a plan.bp1" "${folder}/Not a plan.pdf" WORKING_DIRECTORY ${folder}
                  RESULT_VARIABLE failed ERROR_VARIABLE messages)
  if(NOT failed OR NOT messages MATCHES "could not be opened" OR EXISTS "${folder}/Not a plan.pdf")
    set(problem "a file that is no plan was not refused (${failed}): ${messages}" PARENT_SCOPE)
  endif()
endfunction()

check()
file(REMOVE_RECURSE ${folder})
if(problem)
  message(FATAL_ERROR ${problem})
endif()
