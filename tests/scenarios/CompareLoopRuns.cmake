# Plays the whole meta loop twice, each run in a process of its own, and fails unless both saved
# the same profile after every stage: the same seed and taps must give the same player.
# cmake -DTEST_BINARY=... -DCONTENT_DIR=... -DWORK_DIR=... -P CompareLoopRuns.cmake
if(NOT TEST_BINARY OR NOT CONTENT_DIR OR NOT WORK_DIR)
  message(FATAL_ERROR "TEST_BINARY, CONTENT_DIR and WORK_DIR are needed")
endif()
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(run 1 2)
  set(out "${WORK_DIR}/stages-${run}.json")
  file(REMOVE "${out}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "HM_CONTENT_DIR=${CONTENT_DIR}" "HM_META_LOOP_STAGES=${out}"
            "${TEST_BINARY}" --gtest_filter=MetaLoop.FromTheCampaignThroughTheShopToATournamentClaim
    RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${out}")
    message(FATAL_ERROR "run ${run} of the meta loop failed (${rc}):\n${log}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/stages-1.json" "${WORK_DIR}/stages-2.json"
                RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "the two runs saved different profiles: compare ${WORK_DIR}/stages-1.json and stages-2.json")
endif()
message(STATUS "both runs saved the same profile after every stage")
