# What cindral_publish_pdf refuses, in a temporary folder removed afterwards: each run must fail
# with exit status 1, say why, and leave the plan and any earlier file as they were.
#   cmake -DTOOL=<cindral_publish_pdf> -DPLAN=<plan.bp1> -P PublishRefusalsCheck.cmake
# - under a file size limit (sh's ulimit -f, in 512-byte blocks) the write fails with "File
#   too large" instead of the limit's signal ending the tool, PDF or RTF;
# - the plan itself, under its own name or another link, is never the output, PDF or RTF;
# - a read-only output file is left as it is;
# - a plan open for editing in the program (under its exclusive lock) is not read;
# - a folder or a FIFO in the output's place is left as it is, PDF or RTF.
execute_process(COMMAND mktemp -d --tmpdir cindral-refusals-XXXXXX OUTPUT_VARIABLE folder
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# The tool reads the options of the configuration folder: one of the check's own.
set(ENV{XDG_CONFIG_HOME} "${folder}/config")

# Runs the tool; fails the check unless it exits 1 with the expected words on its error stream.
function(expect_refusal what expected)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${folder} RESULT_VARIABLE status ERROR_VARIABLE messages
                  OUTPUT_QUIET)
  if(NOT status EQUAL 1 OR NOT messages MATCHES "${expected}")
    set(problem "${what}: exit status ${status}, expected 1 and \"${expected}\": ${messages}" PARENT_SCOPE)
  endif()
endfunction()

function(check)
  set(plan "${folder}/plan.bp1")
  file(COPY_FILE "${PLAN}" "${plan}" RESULT failed)
  if(failed)
    set(problem "no plan ${PLAN}: ${failed}" PARENT_SCOPE)
    return()
  endif()
  file(SHA256 "${plan}" planSum)

  # Nothing cut off is left; an export says in one sentence which file it could not write, by
  # its whole path, and why.
  set(limited.pdf "File too large")
  set(limited.rtf "The business plan could not be exported: the file \"${folder}/limited.rtf\" could not be written \\(File too large\\)\\.")
  foreach(extension pdf rtf)
    expect_refusal("file size limit on ${extension}" "${limited.${extension}}"
                   sh -c "ulimit -f 300 && exec \"$0\" \"$@\"" ${TOOL} "${plan}" "${folder}/limited.${extension}")
    if(problem)
      set(problem ${problem} PARENT_SCOPE)
      return()
    endif()
    if(EXISTS "${folder}/limited.${extension}")
      set(problem "a ${extension} file cut off by the file size limit was left" PARENT_SCOPE)
      return()
    endif()
  endforeach()

  file(CREATE_LINK "${plan}" "${folder}/other name.pdf" RESULT failed)
  file(CREATE_LINK "${plan}" "${folder}/other name.rtf" RESULT failed)
  foreach(target "${plan}" "${folder}/other name.pdf" "${folder}/other name.rtf")
    expect_refusal("the plan as output" "is the plan itself" ${TOOL} "${plan}" "${target}")
    if(problem)
      set(problem ${problem} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  file(SHA256 "${plan}" after)
  if(NOT after STREQUAL planSum)
    set(problem "the plan was written over by its own PDF" PARENT_SCOPE)
    return()
  endif()

  file(WRITE "${folder}/read-only.pdf" "an earlier file")
  file(CHMOD "${folder}/read-only.pdf" PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
  expect_refusal("a read-only output" "is read-only" ${TOOL} "${plan}" "${folder}/read-only.pdf")
  file(READ "${folder}/read-only.pdf" earlier)
  if(NOT earlier STREQUAL "an earlier file")
    set(problem "a read-only PDF was replaced" PARENT_SCOPE)
    return()
  endif()
  if(problem)
    set(problem ${problem} PARENT_SCOPE)
    return()
  endif()

  # A plan open for editing in the program: the exclusive lock it holds, taken the program's way.
  expect_refusal("a plan open for editing"
                 "The plan file \"plan.bp1\" is open in Cindral or another program; close it there first\\."
                 flock --exclusive --nonblock "${plan}" ${TOOL} "${plan}" "${folder}/edited.pdf")
  if(problem)
    set(problem ${problem} PARENT_SCOPE)
    return()
  endif()
  if(EXISTS "${folder}/edited.pdf")
    set(problem "a PDF was written of a plan open for editing" PARENT_SCOPE)
    return()
  endif()

  # The messages name the whole path and say what is there.
  foreach(extension pdf rtf)
    file(MAKE_DIRECTORY "${folder}/folder.${extension}")
    expect_refusal("a folder as ${extension}" "\"${folder}/folder.${extension}\" is a folder" ${TOOL} "${plan}"
                   "${folder}/folder.${extension}")
    execute_process(COMMAND mkfifo "${folder}/fifo.${extension}" COMMAND_ERROR_IS_FATAL ANY)
    if(NOT problem)
      expect_refusal("a FIFO as ${extension}" "\"${folder}/fifo.${extension}\" is not a plain file" ${TOOL} "${plan}"
                     "${folder}/fifo.${extension}")
    endif()
    if(problem)
      set(problem ${problem} PARENT_SCOPE)
      return()
    endif()
    execute_process(COMMAND test -p "${folder}/fifo.${extension}" RESULT_VARIABLE notFifo)
    if(NOT IS_DIRECTORY "${folder}/folder.${extension}" OR notFifo)
      set(problem "the folder or the FIFO in the place of the ${extension} was replaced" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

check()
file(REMOVE_RECURSE ${folder})
if(problem)
  message(FATAL_ERROR ${problem})
endif()
