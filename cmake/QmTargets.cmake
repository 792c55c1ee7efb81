# Shared settings for the project's own targets: warnings as errors, Qt's strict
# string defines and the sanitizers of the test build. Third-party code is reached
# through imported targets, whose headers are system headers and stay out of this.

set(QM_WARNINGS
    -Wall -Wextra -Wpedantic -Werror
    -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align
    -Wformat=2 -Wimplicit-fallthrough -Wmisleading-indentation
    -Wduplicated-cond -Wduplicated-branches -Wlogical-op)

set(QM_QT_DEFINES
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

if(QM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

function(qm_apply_settings target)
    target_compile_options(${target} PRIVATE ${QM_WARNINGS})
    # g++ 12's optimiser reports std::optional members as maybe-uninitialized where they
    # are not; the sanitized Debug build that CI runs keeps the warning as an error.
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized>)
    target_compile_definitions(${target} PRIVATE ${QM_QT_DEFINES})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
endfunction()

# A module: one static library whose sources the module's folders add with
# target_sources.
function(qm_add_module target)
    add_library(${target} STATIC)
    qm_apply_settings(${target})
endfunction()

# A module's test executable, discovered into CTest one case per entry.
function(qm_add_test target)
    add_executable(${target})
    qm_apply_settings(${target})
    target_link_libraries(${target} PRIVATE GTest::gmock GTest::gtest GTest::gmock_main)
    # Conformance tests read shared test data beside the checkout when it is there.
    target_compile_definitions(${target} PRIVATE QM_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

function(qm_discover_tests target)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120)
endfunction()

include(GoogleTest)
