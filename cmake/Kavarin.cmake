# kavarin_library(<name> [DEPS <targets...>])
# Builds every .cpp (and .qrc) of the current folder, not of its sub-folders,
# into a static library named <name>. Headers are included as "folder/File.h"
# from src/. A folder without sources yet becomes an interface library.
function(kavarin_library name)
  cmake_parse_arguments(KL "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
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

# kavarin_test(<name> [QT] [DEPS <targets...>])
# One test program per tests/ folder from every .cpp in it; QT tests get a
# main that starts a QApplication on the offscreen platform.
function(kavarin_test name)
  cmake_parse_arguments(KT "QT" "" "DEPS" ${ARGN})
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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# kavarin_benchmark(<name> <source> [DEPS <targets...>])
function(kavarin_benchmark name source)
  cmake_parse_arguments(KB "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${KB_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
