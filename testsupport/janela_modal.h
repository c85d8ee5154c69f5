#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

namespace testsupport {

// Acts on the modal window the code under test is about to open: once the window's own loop
// runs, acao gets the active modal window, which must be of class T (else the test fails).
// Call it before the call that opens the window.
template <class T>
void QuandoModal(std::function<void(T&)> acao) {
    QTimer::singleShot(0, [acao = std::move(acao)] {
        auto* janela = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(janela, nullptr) << "no modal window of the expected class";
        acao(*janela);
    });
}

}  // namespace testsupport
