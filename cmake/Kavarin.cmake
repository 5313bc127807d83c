# kavarin_library(<name> [PARTS <sub-folders...>] [DEPS <targets...>])
# Builds every .cpp (and .qrc) of the current folder, and of the sub-folders
# named as PARTS, into a static library named <name>. Other sub-folders are
# libraries of their own. Headers are included as "folder/File.h" from src/.
# A folder without sources yet becomes an interface library.
function(kavarin_library name)
  cmake_parse_arguments(KL "" "" "DEPS;PARTS" ${ARGN})
  set(folders ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(part IN LISTS KL_PARTS)
    list(APPEND folders ${CMAKE_CURRENT_SOURCE_DIR}/${part})
  endforeach()
  set(sources)
  foreach(folder IN LISTS folders)
    file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    list(APPEND sources ${found})
  endforeach()
  set(has_cpp FALSE)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(has_cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${KL_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${KL_DEPS})
  endif()
endfunction()

# kavarin_test(<name> [QT] [DEPS <targets...>] [ONLY_ON_X <gtest filter>])
# One test program per tests/ folder from every .cpp in it; QT tests get a
# main that starts a QApplication on the offscreen platform. ONLY_ON_X names
# the tests that mean something only on a real X display: they get no test of
# their own here (offscreen they would only skip), and the folder runs them
# on a display of its own (tests/support/with-x-display).
function(kavarin_test name)
  cmake_parse_arguments(KT "QT" "ONLY_ON_X" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(KT_QT)
    target_link_libraries(${name} PRIVATE ${KT_DEPS} kavarin_qt_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${KT_DEPS} GTest::gtest_main GTest::gmock)
  endif()
  # Windows show offscreen unless QT_QPA_PLATFORM names another platform
  # (the test main sees to it), so that the same tests also run on a display;
  # each test carries its program's name as a label (ctest -L).
  set(filter)
  if(KT_ONLY_ON_X)
    set(filter TEST_FILTER "-${KT_ONLY_ON_X}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${filter} PROPERTIES LABELS ${name})
endfunction()

# kavarin_benchmark(<name> <source> [QT] [DEPS <targets...>])
# QT benchmarks get a main that holds the application object (see
# bench/support/qt_benchmark_main.cpp).
function(kavarin_benchmark name source)
  cmake_parse_arguments(KB "QT" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  if(KB_QT)
    target_link_libraries(${name} PRIVATE ${KB_DEPS} kavarin_qt_benchmark_main)
  else()
    target_link_libraries(${name} PRIVATE ${KB_DEPS} benchmark::benchmark benchmark::benchmark_main)
  endif()
endfunction()
