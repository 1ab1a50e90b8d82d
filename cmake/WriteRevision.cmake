# Writes the commit the tree was built from into the text resource "SVN_Revision" (the version
# label shows it beside the application version). Run as a build step:
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -P WriteRevision.cmake
# The file is rewritten only when the commit changed, so a build with nothing new touches nothing.
# Without git (a source archive) the resource is left out and the label shows no revision.
find_package(Git QUIET)
set(revision "")
if(GIT_FOUND)
  execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --short=10 HEAD
                  WORKING_DIRECTORY "${SOURCE_DIR}"
                  OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE result ERROR_QUIET)
  if(NOT result EQUAL 0)
    set(revision "")
  endif()
endif()
if(revision STREQUAL "")
  return()
endif()
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL "${revision}\n")
  file(WRITE "${OUTPUT}" "${revision}\n")
endif()
