#pragma once
// The bases of the manifest's window tests: the application for widgets offscreen, the message
// service shown through a recording test display and a fresh database.

#include "framework/messages/core/mensagem_control.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/report/testing/test_app.h"
#include "transport/mdfe/manifesto/testing/banco_mdfe_teste.h"
#include "transport/testing/ultima_mensagem_teste.h"

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <memory>
#include <utility>

namespace transport::teste {

// The application for widgets offscreen and the message service shown through a recording test
// display.
class MensagensMDFeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::report::testing::EnsureApplication();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    // The text of the last notice (the description of a structured one).
    QString UltimoAviso() const { return TextoUltimaMensagem(*exibidor); }
    // The title of the last notice (a structured one's title).
    QString UltimoTitulo() const { return TituloUltimaMensagem(*exibidor); }

    // The tab opened on the arguments and shown at 1366x768, kept when it closes.
    template <class TAba, class... TArgumentos>
    static void AbrirAba(TAba& Aba, TArgumentos&&... Argumentos) {
        Aba.setAttribute(Qt::WA_DeleteOnClose, false);
        Aba.Abrir(std::forward<TArgumentos>(Argumentos)...);
        Aba.resize(1366, 768);
        Aba.show();
    }

    std::shared_ptr<framework::TExibidorTeste> exibidor =
        std::make_shared<framework::TExibidorTeste>();
};

// With a fresh database reached through the connection definition given.
class TelaMDFeTest : public MensagensMDFeTest {
protected:
    explicit TelaMDFeTest(const QString& Definicao = QStringLiteral("MDFeTeste"))
        : banco(testsupport::BancoTeste::Modo::Embarcado, Definicao) {}

    BancoMDFe banco;
};

// Over the tests' Firebird server, skipped without it: the tests cut a commit's link.
class TelaMDFeServidorTest : public MensagensMDFeTest {
protected:
    void SetUp() override {
        if (!testsupport::BancoTeste::ServidorDisponivel())
            GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
        MensagensMDFeTest::SetUp();
    }
};

}  // namespace transport::teste
