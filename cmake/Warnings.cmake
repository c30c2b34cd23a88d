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
