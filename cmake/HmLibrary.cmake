# hm_library(<target> DIR <folder> [EXCLUDE <regex>] [DEPS <targets...>])
# One static library per folder of the layout; sources are every .cpp below the folder.
# Includes are written from the repository root ("engine/core/GameObject.h").
function(hm_library target)
  cmake_parse_arguments(ARG "" "DIR;EXCLUDE" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.c")
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_compile_options(${target} PRIVATE ${HM_WARNINGS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# hm_test(<target> DIR <folder> [EXCLUDE <regex>] [COST <n>] DEPS <targets...>): one GoogleTest
# executable per folder. COST is CTest's scheduling weight: a fresh build tree has no record of how
# long each test took, so a program of long tests says so and CTest starts its tests first instead
# of leaving them for the end of a parallel run.
function(hm_test target)
  cmake_parse_arguments(ARG "" "DIR;EXCLUDE;COST" "DEPS" ${ARGN})
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} hm_test_support GTest::gmock GTest::gtest)
  target_compile_options(${target} PRIVATE ${HM_WARNINGS})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "HM_CONTENT_DIR=${HM_CONTENT_DIR}" COST ${ARG_COST})
endfunction()
