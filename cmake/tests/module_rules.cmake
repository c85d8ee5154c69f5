# Shows that cmake/AddModule.cmake refuses what breaks the module rule: each case configures
# a small project that includes it and must fail with the expected message (or, for the
# accepted case, succeed). Run: cmake -DBO_SOURCE_DIR=<repo> -DWORK_DIR=<folder> -P <this file>
if(NOT BO_SOURCE_DIR OR NOT WORK_DIR)
    message(FATAL_ERROR "module_rules: BO_SOURCE_DIR and WORK_DIR are required")
endif()
file(REMOVE_RECURSE ${WORK_DIR})

set(failures 0)

# Writes a project <name> whose top CMakeLists runs <body>; extra folders x/ and y/ (two top
# folders) run the bodies given in X_BODY and Y_BODY.
function(run_case name expect languages body)
    cmake_parse_arguments(C "" "X_BODY;Y_BODY" "DIRS" ${ARGN})
    set(src ${WORK_DIR}/${name}/src)
    set(bin ${WORK_DIR}/${name}/build)
    file(MAKE_DIRECTORY ${src} ${bin})
    foreach(d IN LISTS C_DIRS)
        file(MAKE_DIRECTORY ${src}/${d})
    endforeach()
    file(WRITE ${src}/CMakeLists.txt
        "cmake_minimum_required(VERSION 3.25)\n"
        "project(module_rules_${name} LANGUAGES ${languages})\n"
        "include(${BO_SOURCE_DIR}/cmake/AddModule.cmake)\n"
        "add_library(Qt6::Widgets INTERFACE IMPORTED)\n"
        "add_library(Qt6::Core INTERFACE IMPORTED)\n"
        "${body}\n")
    if(C_X_BODY)
        file(MAKE_DIRECTORY ${src}/x)
        file(WRITE ${src}/x/CMakeLists.txt "${C_X_BODY}\n")
    endif()
    if(C_Y_BODY)
        file(MAKE_DIRECTORY ${src}/y)
        file(WRITE ${src}/y/CMakeLists.txt "${C_Y_BODY}\n")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${bin}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(all "${out}${err}")
    string(REGEX REPLACE "[ \t\r\n]+" " " all "${all}")
    if(expect STREQUAL "OK")
        if(NOT rc EQUAL 0)
            message(SEND_ERROR "case ${name}: expected to configure, failed:\n${out}${err}")
            math(EXPR failures "${failures} + 1")
        else()
            message(STATUS "case ${name}: accepted")
        endif()
    else()
        if(rc EQUAL 0)
            message(SEND_ERROR "case ${name}: expected a refusal, but it configured")
            math(EXPR failures "${failures} + 1")
        elseif(NOT all MATCHES "${expect}")
            message(SEND_ERROR "case ${name}: refused, but without '${expect}':\n${out}${err}")
            math(EXPR failures "${failures} + 1")
        else()
            message(STATUS "case ${name}: refused as expected")
        endif()
    endif()
    set(failures ${failures} PARENT_SCOPE)
endfunction()

# Accepted: areas with their roles, links downward and within the level of one folder; a test
# fixture beside the sources stays out of the library.
file(MAKE_DIRECTORY ${WORK_DIR}/ok/src/x/base/core ${WORK_DIR}/ok/src/x/base/store
    ${WORK_DIR}/ok/src/x/top/ui)
file(WRITE ${WORK_DIR}/ok/src/x/base/core/a.cpp "int a() { return 1; }\n")
file(WRITE ${WORK_DIR}/ok/src/x/base/core/a_teste.cpp "int a_teste() { return 2; }\n")
file(WRITE ${WORK_DIR}/ok/src/x/base/core/a_test.cpp "int a_test() { return 3; }\n")
run_case(ok OK CXX "add_subdirectory(x)"
    X_BODY [[
bo_add_area(x/base LEVEL 1 CORE Qt6::Core)
bo_add_area(x/top LEVEL 2 DEPENDS x/base UI Qt6::Widgets)
add_module(x_same LEVEL 2 KIND core DEPENDS x_base_core)
get_target_property(s x_base_core SOURCES)
if(s MATCHES "_teste|_test")
    message(FATAL_ERROR "a fixture or test entered x_base_core: ${s}")
endif()
get_target_property(d x_base_store INTERFACE_LINK_LIBRARIES)
if(NOT d MATCHES "x_base_core")
    message(FATAL_ERROR "x_base_store does not link x_base_core: ${d}")
endif()
get_target_property(d x_top_ui INTERFACE_LINK_LIBRARIES)
if(NOT d MATCHES "x_base_store" OR NOT d MATCHES "x_base_core")
    message(FATAL_ERROR "x_top_ui does not link the lower area: ${d}")
endif()
]])

run_case(higher_level "level 1 may not link b \\(level 2\\)" NONE [[
add_module(b LEVEL 2 KIND core)
add_module(a LEVEL 1 KIND core DEPENDS b)
]])

run_case(not_yet_a_target "'later' is not a target yet" NONE [[
add_module(a LEVEL 2 KIND core DEPENDS later)
add_module(later LEVEL 1 KIND core)
]])

run_case(same_level_other_folder "y/ may not link x_m of x/ at the same level 5" NONE
    "add_subdirectory(x)\nadd_subdirectory(y)"
    X_BODY "add_module(x_m LEVEL 5 KIND ui)"
    Y_BODY "add_module(y_m LEVEL 5 KIND ui DEPENDS x_m)")

run_case(core_links_widgets "a core module may not depend on Qt Widgets" NONE [[
add_module(a LEVEL 1 KIND core DEPENDS Qt6::Widgets)
]])

run_case(store_reaches_widgets "a store module may not depend on Qt Widgets" NONE [[
add_module(w LEVEL 1 KIND ui DEPENDS Qt6::Widgets)
add_module(s LEVEL 1 KIND store DEPENDS w)
]])

run_case(unparsed_arguments "unknown arguments: SORCES" NONE [[
add_module(a LEVEL 1 KIND core SORCES a.cpp)
]])

run_case(unknown_kind "unknown KIND 'gui'" NONE [[
add_module(a LEVEL 1 KIND gui)
]])

run_case(production_links_testing "a production module may not link the test module t" NONE [[
add_module(t LEVEL 1 KIND testing)
add_module(a LEVEL 2 KIND core DEPENDS t)
]])

run_case(fixture_in_sources "the test fixture .*b_teste.cpp may not enter a production" NONE [[
add_module(a LEVEL 1 KIND core SOURCES b_teste.cpp)
]])

run_case(area_not_declared "the area x/later is not declared yet" NONE
    "add_subdirectory(x)"
    DIRS x/early/core x/later/core
    X_BODY [[
bo_add_area(x/early LEVEL 2 DEPENDS x/later)
bo_add_area(x/later LEVEL 1)
]])

run_case(test_area_not_declared "the area x/later that its tests use is not declared yet" NONE
    "add_subdirectory(x)"
    DIRS x/early/core x/later/core
    X_BODY [[
bo_add_area(x/early LEVEL 2 TEST_DEPENDS x/later)
bo_add_area(x/later LEVEL 1)
]])

run_case(area_links_higher_area "level 1 may not link x_high_core \\(level 3\\)" NONE
    "add_subdirectory(x)"
    DIRS x/high/core x/low/core
    X_BODY [[
bo_add_area(x/high LEVEL 3)
bo_add_area(x/low LEVEL 1 DEPENDS x/high)
]])

run_case(area_store_links_ui "a store module may not depend on Qt Widgets" NONE
    "add_subdirectory(x)"
    DIRS x/win/ui x/data/store
    X_BODY [[
bo_add_area(x/win LEVEL 1 UI Qt6::Widgets)
add_module(x_data_store LEVEL 2 KIND store DEPENDS x_win_ui)
]])

# One word per role: an area folder named with another word for a role the tree already names,
# or named like a top folder, is refused.
run_case(area_role_word "a folder of this role is named 'telas' in the tree, not 'screens'" NONE
    "add_subdirectory(x)"
    DIRS x/screens/core
    X_BODY [[
bo_add_area(x/screens LEVEL 1)
]])

run_case(area_named_like_top_folder "'transport' names a top folder" NONE
    "add_subdirectory(x)"
    DIRS x/library/transport/core
    X_BODY [[
bo_add_area(x/library/transport LEVEL 1)
]])

if(failures GREATER 0)
    message(FATAL_ERROR "module_rules: ${failures} case(s) did not behave as expected")
endif()
message(STATUS "module_rules: every case behaved as expected")
