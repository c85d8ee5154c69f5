#pragma once

// What the tests of the sales documents' writers share: the conflicts with another session
// and the commit whose answer never arrives.
#include "platform/db/errors.h"
#include "sales/orders/testing/banco_pedidos_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace sales::teste {

struct TCasoConflito {
    const char* nome;
    const char* mudanca;  // what another session did
    const char* desfazer;
    QString mensagem;
};

// Each case: the change made; the save refused with the case's message and nothing of it
// written (Tudo as right after the change); the change undone brings back Tudo as before.
inline void ConferirConflitos(BancoPedidos& banco, const std::vector<TCasoConflito>& casos,
                              const std::function<QString()>& Tudo,
                              const std::function<void()>& Gravar) {
    const QString antes = Tudo();
    for (const TCasoConflito& c : casos) {
        banco.Exec(c.mudanca);
        const QString mudado = Tudo();
        try {
            Gravar();
            ADD_FAILURE() << c.nome;
        } catch (const platform::db::DbError& e) {
            EXPECT_EQ(platform::db::ErrorText(e), c.mensagem) << c.nome;
        }
        EXPECT_EQ(Tudo(), mudado) << c.nome;
        banco.Exec(c.desfazer);
        EXPECT_EQ(Tudo(), antes) << c.nome;
    }
}

// On a server database NomeBanco holding customer 5, seller 2 and product 10, a save through a
// relay that cuts the link right before the commit: Gravar (given the relay's definition)
// raises the writer's indeterminate error, whose text starts with Prefixo and a line break;
// never a success.
template <class EIndeterminada>
void ConferirCommitPerdido(const char* NomeBanco, const char* NomeRelay,
                           const std::function<void(std::function<void()>)>& AntesDeConfirmar,
                           const std::function<void(const QString&)>& Gravar,
                           const QString& Prefixo) {
    BancoPedidos banco(testsupport::BancoTeste::Modo::Servidor, QString::fromLatin1(NomeBanco));
    banco.Cliente(5, "CLIENTE");
    banco.Usuario(2, "VENDEDOR");
    banco.Produto(10, "CAMISA");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    RegistrarDefinicao(NomeRelay, via);
    AntesDeConfirmar([&relay] { relay.Armar(); });
    try {
        Gravar(QString::fromLatin1(NomeRelay));
        ADD_FAILURE() << "reported as stored";
    } catch (const EIndeterminada& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(Prefixo + "\r\n")) << e.Mensagem().toStdString();
    }
    AntesDeConfirmar({});
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace sales::teste
