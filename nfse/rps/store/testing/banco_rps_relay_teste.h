#pragma once
// An RPS database on the tests' server reached through a link the test can cut (test support).

#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <QString>

namespace nfse::teste {

// The database with forced writes and customer 5 on file, registered under the definition
// given with the relay's port, so that every session of that definition goes through the relay.
struct BancoRPSComRelay {
    explicit BancoRPSComRelay(const QString& ADefinicao) {
        EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
        platform::db::ConnectionParams via = banco.Params();
        via.port = relay.Porta();
        testsupport::RegistrarDefinicao(ADefinicao, via);
        banco.Exec("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (5, 'C')");
    }

    BancoRPS banco{testsupport::BancoTeste::Modo::Servidor};
    testsupport::RelayTcp relay{banco.Params().port};
};

}  // namespace nfse::teste
