#pragma once

// What the component tests of the transport families share about the status: a component reports
// its status only when it changes.

#include <gtest/gtest.h>

#include <vector>

namespace transport::teste {

// The component fx, seen by its status handler (which keeps recording into vistos): the idle
// status it already has, another one set twice and idle again are seen once each, the other
// then idle.
template <class Fx, class Status>
void ConferirStatusPorMudanca(Fx& fx, std::vector<Status>& vistos, Status ocioso, Status outro) {
    fx.OnStatusChange = [&vistos](Fx& c) { vistos.push_back(c.Status()); };
    fx.SetStatus(ocioso);
    fx.SetStatus(outro);
    fx.SetStatus(outro);
    fx.SetStatus(ocioso);
    EXPECT_EQ(vistos, (std::vector<Status>{outro, ocioso}));
}

}  // namespace transport::teste
