# Modules and their levels.
#
# Every library of the suite is a module with a level; a module may link only modules that
# already exist and sit at its own level or lower, and never a module of the same level that
# belongs to another top folder (so finance can never link sales_ui). Core and store modules
# never reach Qt Widgets. Test fixtures (*_teste.h/.cpp, testing/ folders) live only in
# modules of KIND testing, which production modules may not link.
#
# Levels by top folder (a folder's areas take levels inside its range; the ranges leave room
# for the folders to grow, and a folder may use only lower ranges):
#   platform 1-9, framework 10-28 (framework/app 28), testsupport 29, framework/testing 30,
#   dfe 31-79 (fiscal core 31-39, NF-e 40-49), banking 80-99, registrations 100-109,
#   tax 110-119, products 120-129, finance 130-139, sales 140-149, purchasing 150-159,
#   invoicing 160-169, nfse 170-179, serviceorders 180-189, transport 190-199,
#   analytics 200-209, tools 300-399, apps 900. An area may sit one folder deeper
#   (tools/sped/txt: tools_sped_txt_core).

set(BO_MODULE_KINDS core store ui platform app testing)
# Qt modules that bring Qt Widgets with them.
set(BO_WIDGETS_TARGETS Qt6::Widgets Qt6::PrintSupport Qt6::Charts Qt6::OpenGLWidgets
    Qt6::SvgWidgets Qt6::PdfWidgets)

# The top folder of the current CMakeLists (first path component below the source root).
function(_bo_top_folder out)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" top "${rel}")
    if(top STREQUAL "")
        set(top ".")
    endif()
    set(${out} ${top} PARENT_SCOPE)
endfunction()

# True when a source path is a test or a test fixture.
function(_bo_is_fixture path out)
    if(path MATCHES "_test\\.cpp$" OR path MATCHES "_teste\\.(h|cpp)$"
       OR path MATCHES "/testing/" OR path MATCHES "/testdata/")
        set(${out} ON PARENT_SCOPE)
    else()
        set(${out} OFF PARENT_SCOPE)
    endif()
endfunction()

# add_module(NAME LEVEL <n> KIND <core|store|ui|platform|app|testing>
#            [SOURCES ...] [GLOB <dir>...] [DEPENDS <targets...>])
#
# Builds a library (an INTERFACE library when it has no sources) and refuses, at configure
# time: unknown arguments or KIND; a dependency that is not yet a target (a plain library file
# is given by its absolute path); a dependency of a higher level, of the same level in another
# top folder, or of KIND testing from a production module; Qt Widgets in a core or store
# module, directly or through a dependency. Tests (*_test.cpp) and fixtures beside the sources
# are left out of production modules; add_folder_tests collects the tests.
function(add_module NAME)
    cmake_parse_arguments(PARSE_ARGV 1 M "" "LEVEL;KIND" "SOURCES;GLOB;DEPENDS")
    if(M_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "add_module(${NAME}): unknown arguments: ${M_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT DEFINED M_LEVEL OR NOT M_KIND)
        message(FATAL_ERROR "add_module(${NAME}): LEVEL and KIND are required")
    endif()
    if(NOT M_LEVEL MATCHES "^[0-9]+$")
        message(FATAL_ERROR "add_module(${NAME}): LEVEL must be a whole number, not '${M_LEVEL}'")
    endif()
    if(NOT M_KIND IN_LIST BO_MODULE_KINDS)
        message(FATAL_ERROR
            "add_module(${NAME}): unknown KIND '${M_KIND}' (one of: ${BO_MODULE_KINDS})")
    endif()
    if(TARGET ${NAME})
        message(FATAL_ERROR "add_module(${NAME}): the module is declared twice")
    endif()
    _bo_top_folder(folder)

    set(sources ${M_SOURCES})
    foreach(dir IN LISTS M_GLOB)
        file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    set(kept)
    foreach(src IN LISTS sources)
        _bo_is_fixture("${src}" fixture)
        if(src MATCHES "_test\\.cpp$")
            continue()  # tests always go to the folder's test executable
        endif()
        if(fixture AND NOT M_KIND STREQUAL "testing")
            if(src IN_LIST M_SOURCES)
                message(FATAL_ERROR
                    "add_module(${NAME}): the test fixture ${src} may not enter a production "
                    "module (put it in a module of KIND testing)")
            endif()
            continue()
        endif()
        list(APPEND kept ${src})
    endforeach()
    set(sources ${kept})

    set(uses_widgets OFF)
    foreach(dep IN LISTS M_DEPENDS)
        if(dep IN_LIST BO_WIDGETS_TARGETS)
            set(uses_widgets ON)
        endif()
        if(NOT TARGET ${dep})
            if(IS_ABSOLUTE "${dep}" AND EXISTS "${dep}")
                continue()
            endif()
            message(FATAL_ERROR
                "add_module(${NAME}): '${dep}' is not a target yet; a module links only modules "
                "declared before it (lower levels) and found packages")
        endif()
        get_target_property(dep_level ${dep} BO_LEVEL)
        if(NOT dep_level)
            continue()  # a package target (Qt, OpenSSL, ...)
        endif()
        get_target_property(dep_folder ${dep} BO_FOLDER)
        get_target_property(dep_kind ${dep} BO_KIND)
        if(dep_level GREATER M_LEVEL)
            message(FATAL_ERROR
                "add_module(${NAME}): level ${M_LEVEL} may not link ${dep} (level ${dep_level})")
        endif()
        if(dep_level EQUAL M_LEVEL AND NOT dep_folder STREQUAL folder)
            message(FATAL_ERROR
                "add_module(${NAME}): ${folder}/ may not link ${dep} of ${dep_folder}/ at the same "
                "level ${M_LEVEL}")
        endif()
        if(dep_kind STREQUAL "testing" AND NOT M_KIND STREQUAL "testing")
            message(FATAL_ERROR
                "add_module(${NAME}): a production module may not link the test module ${dep}")
        endif()
        get_target_property(dep_widgets ${dep} BO_USES_WIDGETS)
        if(dep_widgets)
            set(uses_widgets ON)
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
    set_target_properties(${NAME} PROPERTIES BO_LEVEL ${M_LEVEL} BO_KIND ${M_KIND}
        BO_FOLDER ${folder} BO_USES_WIDGETS ${uses_widgets})
endfunction()

# One word for one role in the whole tree: an area folder is named with the word the other areas
# use for its role, and no folder is named like another top folder (an HTTP layer is
# "http" or "webservice", not "transport").
set(BO_AREA_WORDS "screens=telas" "emissao=emission" "edicao=editor" "componente=component"
    "configuracao=config" "emissao_dm=<document>_dm")
set(BO_TOP_FOLDERS platform framework testsupport dfe banking registrations tax products finance
    sales purchasing invoicing nfse serviceorders transport analytics tools apps)
function(_bo_check_area_words AREA)
    string(REPLACE "/" ";" parts "${AREA}")
    list(POP_FRONT parts top)
    foreach(part IN LISTS parts)
        foreach(pair IN LISTS BO_AREA_WORDS)
            string(REPLACE "=" ";" pair "${pair}")
            list(GET pair 0 word)
            list(GET pair 1 instead)
            if(part STREQUAL word)
                message(FATAL_ERROR "bo_add_area(${AREA}): a folder of this role is named "
                    "'${instead}' in the tree, not '${word}'")
            endif()
        endforeach()
        if(part IN_LIST BO_TOP_FOLDERS AND NOT part STREQUAL top)
            message(FATAL_ERROR "bo_add_area(${AREA}): '${part}' names a top folder; name this "
                "folder by its role")
        endif()
    endforeach()
endfunction()

# bo_add_area(<folder>/<area> LEVEL <n> [DEPENDS <folder>/<area>...]
#             [TEST_DEPENDS <folder>/<area>...]
#             [CORE <targets...>] [STORE <targets...>] [UI <targets...>])
#
# Declares one area of a top folder once: each role folder present below it (core/, store/,
# ui/) becomes the module <folder>_<area>_<role>, core below store below ui. Inside the area,
# store links the core and ui links store and core; outside it, a role links the same or lower
# roles (core: core; store: store and core; ui: all three) of the named areas and of the areas
# they use in turn, and nothing else. CORE, STORE and UI add package or platform targets for
# that role (the higher roles inherit them). An area named in DEPENDS must be declared before.
# TEST_DEPENDS names the areas, declared before, that the area's tests and fixtures use beside
# its own dependencies (say the banks a bank-slip test writes with); production code may not
# include them, which scripts/check_include_levels.py checks.
function(bo_add_area AREA)
    cmake_parse_arguments(PARSE_ARGV 1 A "" "LEVEL" "DEPENDS;TEST_DEPENDS;CORE;STORE;UI")
    if(A_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "bo_add_area(${AREA}): unknown arguments: ${A_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT DEFINED A_LEVEL)
        message(FATAL_ERROR "bo_add_area(${AREA}): LEVEL is required")
    endif()
    if(NOT AREA MATCHES "^[a-z0-9_]+(/[a-z0-9_]+)+$")
        message(FATAL_ERROR "bo_add_area(${AREA}): the area is named <folder>/<area>")
    endif()
    _bo_check_area_words("${AREA}")
    string(REPLACE "/" "_" prefix "${AREA}")
    set(dir ${CMAKE_SOURCE_DIR}/${AREA})
    if(NOT IS_DIRECTORY ${dir})
        message(FATAL_ERROR "bo_add_area(${AREA}): there is no folder ${dir}")
    endif()
    get_property(declared GLOBAL PROPERTY BO_AREAS)
    if(AREA IN_LIST declared)
        message(FATAL_ERROR "bo_add_area(${AREA}): the area is declared twice")
    endif()

    foreach(dep IN LISTS A_TEST_DEPENDS)
        if(NOT dep IN_LIST declared)
            message(FATAL_ERROR
                "bo_add_area(${AREA}): the area ${dep} that its tests use is not declared yet")
        endif()
    endforeach()

    # The named areas and, through them, every area below them that they use: a role links the
    # same or lower roles of each, so that an area without a store (say) still passes on the
    # stores below it.
    set(reach)
    foreach(dep IN LISTS A_DEPENDS)
        if(NOT dep IN_LIST declared)
            message(FATAL_ERROR
                "bo_add_area(${AREA}): the area ${dep} is not declared yet (an area depends only "
                "on areas declared before it)")
        endif()
        string(REPLACE "/" "_" dp "${dep}")
        get_property(below GLOBAL PROPERTY BO_AREA_REACH_${dp})
        list(APPEND reach ${dep} ${below})
    endforeach()
    list(REMOVE_DUPLICATES reach)

    set(core_deps)
    set(store_deps)
    set(ui_deps)
    foreach(dep IN LISTS reach)
        string(REPLACE "/" "_" dp "${dep}")
        if(TARGET ${dp}_core)
            list(APPEND core_deps ${dp}_core)
            list(APPEND store_deps ${dp}_core)
            list(APPEND ui_deps ${dp}_core)
        endif()
        if(TARGET ${dp}_store)
            list(APPEND store_deps ${dp}_store)
            list(APPEND ui_deps ${dp}_store)
        endif()
        if(TARGET ${dp}_ui)
            list(APPEND ui_deps ${dp}_ui)
        endif()
    endforeach()

    set(made)
    if(IS_DIRECTORY ${dir}/core)
        add_module(${prefix}_core LEVEL ${A_LEVEL} KIND core GLOB ${dir}/core
            DEPENDS ${core_deps} ${A_CORE})
        list(APPEND made ${prefix}_core)
        list(PREPEND store_deps ${prefix}_core)
        list(PREPEND ui_deps ${prefix}_core)
    else()
        list(APPEND store_deps ${A_CORE})
        list(APPEND ui_deps ${A_CORE})
    endif()
    if(IS_DIRECTORY ${dir}/store)
        add_module(${prefix}_store LEVEL ${A_LEVEL} KIND store GLOB ${dir}/store
            DEPENDS ${store_deps} ${A_STORE})
        list(APPEND made ${prefix}_store)
        list(PREPEND ui_deps ${prefix}_store)
    else()
        list(APPEND ui_deps ${A_STORE})
    endif()
    if(IS_DIRECTORY ${dir}/ui)
        add_module(${prefix}_ui LEVEL ${A_LEVEL} KIND ui GLOB ${dir}/ui
            DEPENDS ${ui_deps} ${A_UI})
        list(APPEND made ${prefix}_ui)
    endif()
    if(NOT made)
        message(FATAL_ERROR "bo_add_area(${AREA}): the area has no core/, store/ or ui/ folder")
    endif()
    set_property(GLOBAL APPEND PROPERTY BO_AREAS ${AREA})
    set_property(GLOBAL PROPERTY BO_AREA_REACH_${prefix} ${reach})
    set_property(GLOBAL APPEND PROPERTY BO_AREA_TARGETS_${prefix} ${made})
    set_property(GLOBAL APPEND PROPERTY BO_FOLDER_MODULES_${CMAKE_CURRENT_SOURCE_DIR} ${made})
endfunction()

# bo_area_modules(<out> <folder>/<area>...): the modules of the given areas, highest role
# first (for test executables and programs).
function(bo_area_modules out)
    set(result)
    foreach(area IN LISTS ARGN)
        get_property(declared GLOBAL PROPERTY BO_AREAS)
        if(NOT area IN_LIST declared)
            message(FATAL_ERROR "bo_area_modules: the area ${area} is not declared")
        endif()
        string(REPLACE "/" "_" prefix "${area}")
        foreach(role ui store core)
            if(TARGET ${prefix}_${role})
                list(APPEND result ${prefix}_${role})
            endif()
        endforeach()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# add_folder_tests(NAME LABEL <label> GLOB <dirs...> DEPENDS <targets...>)
# One test executable for the *_test.cpp files below the given folders; every test
# carries the label so that `ctest -L <label>` runs that folder alone.
set(BO_TEST_ENVIRONMENT TZ=America/Sao_Paulo LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen)

# Gives every test that gtest_discover_tests lists for the executable the environment above.
# The discovery writes a list property as separate arguments, so only its first element would
# reach the test; a file run after the discovered tests sets the whole list on each of them.
function(bo_test_environment NAME)
    set(arquivo ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_ambiente.cmake)
    file(WRITE ${arquivo}
        "foreach(teste IN LISTS ${NAME}_TESTS)\n"
        "    set_tests_properties(\"\${teste}\" PROPERTIES ENVIRONMENT \"${BO_TEST_ENVIRONMENT}\")\n"
        "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${arquivo})
endfunction()
function(add_folder_tests NAME)
    if(NOT BO_TESTS)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 T "" "LABEL" "GLOB;DEPENDS")
    if(T_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "add_folder_tests(${NAME}): unknown arguments: ${T_UNPARSED_ARGUMENTS}")
    endif()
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
    # The tests copy the template database that testsupport builds.
    add_dependencies(${NAME} banco_teste_modelo)
    # Every test brings the environment it needs, so that a plain ctest run passes whatever the
    # caller's time zone, locale or display. The list of tests is made once, when the
    # executable is linked, so that two ctest runs in one build folder never rewrite it.
    gtest_discover_tests(${NAME}
        PROPERTIES LABELS ${T_LABEL}
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE POST_BUILD)
    bo_test_environment(${NAME})
endfunction()
