#pragma once
// A write of the CIOT tables whose commit goes unanswered (test support, header only): a
// database on the tests' Firebird server, seeded, reached through a TCP relay that cuts the link
// once armed; the write's own before-commit step arms it.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <initializer_list>

#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

namespace transport::teste_operacao {

class TRelayCIOT {
public:
    // The statements run on the server's database first; the relay registered under the
    // definition when one is given.
    explicit TRelayCIOT(std::initializer_list<const char*> comandos, const QString& definicao = {})
        : relay(Semear(banco, comandos)), via(banco.Params()) {
        via.port = relay.Porta();
        if (!definicao.isEmpty())
            testsupport::RegistrarDefinicao(definicao, via);
    }

    // Runs the write with the relay armed just before its commit: the write must refuse with
    // the indeterminate error's text, and the link must have been cut.
    template <class EIndeterminada>
    void EsperarCommitSemResposta(
        const std::function<void(std::function<void()>)>& definirAntesDeConfirmar,
        const std::function<void()>& gravar, const QString& mensagem,
        const char* falha = "reported as stored") {
        definirAntesDeConfirmar([this] { relay.Armar(); });
        try {
            gravar();
            ADD_FAILURE() << falha;
        } catch (const EIndeterminada& e) {
            EXPECT_EQ(e.Mensagem(), mensagem);
        }
        definirAntesDeConfirmar({});
        EXPECT_TRUE(relay.Cortou());
    }

    testsupport::BancoTeste banco{testsupport::BancoTeste::Modo::Servidor};
    testsupport::RelayTcp relay;
    platform::db::ConnectionParams via;

private:
    static int Semear(testsupport::BancoTeste& banco, std::initializer_list<const char*> comandos) {
        platform::db::Connection c(banco.Params());
        for (const char* sql : comandos)
            c.ExecSQL(QString::fromUtf8(sql));
        return banco.Params().port;
    }
};

}  // namespace transport::teste_operacao
