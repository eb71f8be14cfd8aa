// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times programs from their start to their window mapped and painted, each started in
// turn, round after round, and compares each one's median with the first program's.
//
//   startup-timer ROUNDS TARGET NAME TITLE FOLDER PROGRAM [NAME TITLE FOLDER PROGRAM ...]
//
// The first program is the yardstick; TARGET is the largest ratio to it that passes. A
// window counts when a top-level window whose title is TITLE has been mapped and the program
// has drawn into it (the X Damage extension reports the first drawing after the map). Each
// program runs in FOLDER, is ended by its process id as soon as its window is painted, and
// is waited for before the next one starts. Every start is timed; one round of starts that
// is not counted comes first, so that every file is in the cache.
#include "testsystem.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto WindowLimit = std::chrono::seconds(30);

struct Program
{
    std::string name, title, folder, path;
    std::vector<double> mappedMs, paintedMs;
};

struct Window
{
    bool mapped = false;
    std::string title;
    xcb_damage_damage_t damage = 0;
};

class Display
{
public:
    Display()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            fatal("cannot connect to the X server (is DISPLAY set?)");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fatal("the X server has no Damage extension");
        m_damageEvent = damage->first_event;
        free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
        m_netWmName = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~Display() { xcb_disconnect(m_connection); }

    [[noreturn]] static void fatal(const char* what)
    {
        std::fprintf(stderr, "startup-timer: %s\n", what);
        std::exit(2);
    }

    // Starts the program and waits for its window. False when none came in time.
    bool time(Program& program)
    {
        m_windows.clear();
        const auto start = Clock::now();
        const qint64 pid =
            TestSystem::startProgram(QString::fromStdString(program.path), QString::fromStdString(program.folder));
        if (pid < 0)
            fatal("cannot start a program");
        std::optional<double> mapped, painted;
        while (!painted && Clock::now() - start < WindowLimit) {
            xcb_generic_event_t* event = nextEvent(start + WindowLimit);
            if (!event)
                continue;
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            handle(event, program.title, ms, mapped, painted);
            free(event);
        }
        TestSystem::stopProgram(pid);
        forget();
        if (!painted) {
            std::fprintf(stderr, "startup-timer: no window \"%s\" from %s within %lld s\n", program.title.c_str(),
                         program.name.c_str(), static_cast<long long>(WindowLimit.count()));
            return false;
        }
        program.mappedMs.push_back(*mapped);
        program.paintedMs.push_back(*painted);
        return true;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    }

    xcb_generic_event_t* nextEvent(Clock::time_point until)
    {
        if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            return event;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return nullptr;
        TestSystem::waitReadable(xcb_get_file_descriptor(m_connection), int(left));
        if (xcb_connection_has_error(m_connection))
            fatal("the X server went away");
        return xcb_poll_for_event(m_connection);
    }

    void watch(xcb_window_t w)
    {
        if (m_windows.count(w))
            return;
        Window& window = m_windows[w];
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, w, XCB_CW_EVENT_MASK, &mask);
        window.damage = xcb_generate_id(m_connection);
        xcb_damage_create(m_connection, window.damage, w, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        // What happened before the watch began.
        window.title = titleOf(w);
        auto* attributes =
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, w), nullptr);
        window.mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
    }

    std::string titleOf(xcb_window_t w)
    {
        for (const auto& [property, type] :
             {std::pair{m_netWmName, m_utf8}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_ANY)}}) {
            auto* reply = xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, w, property, type, 0, 1024), nullptr);
            std::string text;
            if (reply && reply->format == 8)
                text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                            size_t(xcb_get_property_value_length(reply)));
            free(reply);
            if (!text.empty())
                return text;
        }
        return {};
    }

    void handle(xcb_generic_event_t* event, const std::string& title, double ms, std::optional<double>& mapped,
                std::optional<double>& painted)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (e->parent == m_root)
                watch(e->window);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            auto* e = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (auto it = m_windows.find(e->window);
                it != m_windows.end() && (e->atom == m_netWmName || e->atom == XCB_ATOM_WM_NAME))
                it->second.title = titleOf(e->window);
        } else if (type == XCB_MAP_NOTIFY) {
            auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (auto it = m_windows.find(e->window); it != m_windows.end() && e->event == e->window) {
                it->second.mapped = true;
                if (it->second.title == title && !mapped)
                    mapped = ms;
            }
        } else if (type == XCB_UNMAP_NOTIFY) {
            auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
            if (auto it = m_windows.find(e->window); it != m_windows.end() && e->event == e->window)
                it->second.mapped = false;
        } else if (type == XCB_DESTROY_NOTIFY) {
            auto* e = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
            if (e->event == e->window)
                m_windows.erase(e->window);
        } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
            auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            auto it = m_windows.find(e->drawable);
            if (it == m_windows.end())
                return;
            if (it->second.mapped && it->second.title == title) {
                if (!mapped)
                    mapped = ms;
                painted = ms;
                return;
            }
            // Drawing before the map is no paint that anybody sees; ask for the next.
            xcb_damage_subtract(m_connection, it->second.damage, XCB_NONE, XCB_NONE);
            xcb_flush(m_connection);
        }
    }

    // The program's windows went with it; their damage objects are freed with them.
    void forget()
    {
        m_windows.clear();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    xcb_atom_t m_netWmName = 0, m_utf8 = 0;
    std::map<xcb_window_t, Window> m_windows;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 + 4 * 2 || (argc - 3) % 4 != 0) {
        std::fprintf(stderr, "usage: %s ROUNDS TARGET NAME TITLE FOLDER PROGRAM [NAME TITLE FOLDER PROGRAM ...]\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const double target = std::atof(argv[2]);
    std::vector<Program> programs;
    for (int i = 3; i + 3 < argc; i += 4)
        programs.push_back({argv[i], argv[i + 1], argv[i + 2], argv[i + 3], {}, {}});

    Display display;
    for (Program& program : programs)
        if (!display.time(program))
            return 1;
    for (Program& program : programs) {
        program.mappedMs.clear();
        program.paintedMs.clear();
    }
    for (int round = 0; round < rounds; ++round) {
        // Each round begins with another program, so that none always follows the same one.
        for (size_t i = 0; i < programs.size(); ++i) {
            Program& program = programs[(i + size_t(round)) % programs.size()];
            if (!display.time(program))
                return 1;
        }
    }

    std::printf("%-12s %10s %10s   (ms from the start, median of %d; painted: each start)\n", "program", "mapped",
                "painted", rounds);
    for (const Program& program : programs) {
        std::printf("%-12s %10.1f %10.1f  ", program.name.c_str(), median(program.mappedMs), median(program.paintedMs));
        for (double ms : program.paintedMs)
            std::printf(" %.0f", ms);
        std::printf("\n");
    }
    const double yardstick = median(programs.front().paintedMs);
    for (size_t i = 1; i < programs.size(); ++i) {
        const double ratio = median(programs[i].paintedMs) / yardstick;
        std::printf("Start-up of %s / %s: %.2f (target <= %.2f) %s\n", programs[i].name.c_str(),
                    programs.front().name.c_str(), ratio, target, ratio <= target ? "OK" : "SLOW");
    }
    return 0;
}
