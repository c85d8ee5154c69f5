# add_module(NAME LEVEL <n> KIND <core|store|ui|platform|app>
#            SOURCES ... | GLOB <dir>...  DEPENDS <targets...>)
#
# Builds a library and enforces the layering of the project:
#  - a module may link only modules of its own level or lower;
#  - a core or store module may not reach Qt Widgets, directly or through a dependency.
# Tests (*_test.cpp) beside the sources are left out of the library; add_folder_tests
# collects them.
function(add_module NAME)
    cmake_parse_arguments(M "" "LEVEL;KIND" "SOURCES;GLOB;DEPENDS" ${ARGN})
    if(NOT DEFINED M_LEVEL OR NOT M_KIND)
        message(FATAL_ERROR "add_module(${NAME}): LEVEL and KIND are required")
    endif()
    set(sources ${M_SOURCES})
    foreach(dir IN LISTS M_GLOB)
        file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")

    set(uses_widgets OFF)
    foreach(dep IN LISTS M_DEPENDS)
        if(dep STREQUAL "Qt6::Widgets")
            set(uses_widgets ON)
        elseif(TARGET ${dep})
            get_target_property(dep_level ${dep} BO_LEVEL)
            if(dep_level)
                if(dep_level GREATER M_LEVEL)
                    message(FATAL_ERROR
                        "add_module(${NAME}): level ${M_LEVEL} may not link ${dep} (level ${dep_level})")
                endif()
                get_target_property(dep_widgets ${dep} BO_USES_WIDGETS)
                if(dep_widgets)
                    set(uses_widgets ON)
                endif()
            endif()
        endif()
    endforeach()
    if(uses_widgets AND (M_KIND STREQUAL "core" OR M_KIND STREQUAL "store"))
        message(FATAL_ERROR "add_module(${NAME}): a ${M_KIND} module may not depend on Qt Widgets")
    endif()

    list(LENGTH sources n)
    if(n EQUAL 0)
        add_library(${NAME} INTERFACE)
        target_link_libraries(${NAME} INTERFACE ${M_DEPENDS})
        target_include_directories(${NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    else()
        add_library(${NAME} STATIC ${sources})
        target_link_libraries(${NAME} PUBLIC ${M_DEPENDS})
        target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR})
        set_target_properties(${NAME} PROPERTIES AUTOMOC ON)
    endif()
    set_target_properties(${NAME} PROPERTIES BO_LEVEL ${M_LEVEL} BO_USES_WIDGETS ${uses_widgets})
endfunction()

# add_folder_tests(NAME LABEL <label> GLOB <dirs...> DEPENDS <targets...>)
# One test executable for the *_test.cpp files below the given folders; every test
# carries the label so that `ctest -L <label>` runs that folder alone.
function(add_folder_tests NAME)
    if(NOT BO_TESTS)
        return()
    endif()
    cmake_parse_arguments(T "" "LABEL" "GLOB;DEPENDS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS T_GLOB)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*_test.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(LENGTH sources n)
    if(n EQUAL 0)
        return()
    endif()
    add_executable(${NAME} ${sources})
    target_link_libraries(${NAME} PRIVATE ${T_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
    set_target_properties(${NAME} PROPERTIES AUTOMOC ON)
    gtest_discover_tests(${NAME}
        PROPERTIES LABELS ${T_LABEL}
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE PRE_TEST)
endfunction()
