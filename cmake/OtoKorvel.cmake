# add_app_test(name DEPENDS lib... SOURCES file... [LABELS label...] [BOTH_STORES])
# One QtTest program registered with CTest; tests run under the offscreen platform.
# BOTH_STORES registers it a second time as name_pg, where every server it starts (TestStore)
# keeps its data in PostgreSQL, on the throw-away cluster of the run (fixture pgcluster).
function(add_app_test name)
    cmake_parse_arguments(T "BOTH_STORES" "" "DEPENDS;SOURCES;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_DEPENDS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OTOKORVEL_SERVER_BIN=$<TARGET_FILE:otokorvel-server>"
        LABELS "${T_LABELS}")
    if(T_BOTH_STORES)
        add_test(NAME ${name}_pg COMMAND ${name})
        set_tests_properties(${name}_pg PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OTOKORVEL_SERVER_BIN=$<TARGET_FILE:otokorvel-server>;OTOKORVEL_TEST_STORE=postgresql;OTOKORVEL_TEST_PG_CLUSTER=${OTOKORVEL_TEST_PG_CLUSTER}"
            FIXTURES_REQUIRED pgcluster
            LABELS "${T_LABELS};postgresql")
    endif()
endfunction()
