// What the list benchmarks share: a list window until its list is on screen, the window then
// closed outside the figure, for closing is not part of the list.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "ui/host.h"
#include "ui/summary_list.h"

namespace brevano::bench {

// Lets the window lay its list out and paint its first screen, as the event loop does once the
// click has returned, and records how many lines the list holds; then closes the window untimed.
// No layout is forced here: the list has laid itself out when shown, and a second one is work
// no one waits for.
template <typename Window>
void ListedOnScreen(benchmark::State& state, std::optional<Window>& window, std::size_t& listed) {
    auto* list = window->template findChild<SummaryList*>(QStringLiteral("lstRecords"));
    QCoreApplication::processEvents();
    listed = list->Lines().size();
    if (listed == 0) state.SkipWithError("nothing listed");
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
}

// A search window opened, the name filter typed and "Cerca" clicked, until the list is on
// screen; the counter "listed" says how many lines it shows.
template <typename SearchWindow>
void SearchUntilListed(benchmark::State& state, Host& host, const QString& nameFilter) {
    std::size_t listed = 0;
    for (auto _ : state) {
        std::optional<SearchWindow> window(std::in_place, host);
        window->show();
        window->template findChild<QLineEdit*>(QStringLiteral("txtPaziente"))->setText(nameFilter);
        window->template findChild<QPushButton*>(QStringLiteral("btnCerca"))->click();
        ListedOnScreen(state, window, listed);
    }
    state.counters["listed"] = static_cast<double>(listed);
}

}  // namespace brevano::bench
