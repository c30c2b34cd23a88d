# Warning flags for every target of the project (not for third-party code).
function(kbs_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                           -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
    if(KBS_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A library of one layer: sources given, headers found through src/.
function(kbs_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    kbs_warnings(${name})
endfunction()

# A GoogleTest executable registered with CTest.
function(kbs_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        KBS_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
    kbs_warnings(${name})
    kbs_version_block(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# The library of one layer folder: every source file in it, one unit each.
function(kbs_layer name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        kbs_library(${name} ${sources})
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        # A layer whose units are still to come: headers only.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# The test executable of one layer folder: every test source in it.
function(kbs_layer_test name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        kbs_test(${name} SOURCES ${sources} LIBS ${ARGN})
    endif()
endfunction()
