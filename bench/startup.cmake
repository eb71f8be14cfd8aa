# The start-up benchmark (bench/startup.sh): a bare window to compare with, and the timer that
# starts the programs in turn and waits for their windows.
add_executable(barewindow barewindow.cpp)
target_link_libraries(barewindow PRIVATE Qt6::Widgets)

find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB_DAMAGE REQUIRED IMPORTED_TARGET xcb xcb-damage)
add_executable(startup-timer startuptimer.cpp)
target_link_libraries(startup-timer PRIVATE PkgConfig::XCB_DAMAGE quorrel_platform_testsupport)
