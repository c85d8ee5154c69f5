#pragma once
// What the tests of the master-detail edit sessions share (customers, suppliers, carriers): a
// fresh database reached through a connection definition of its own, a fixture opening
// sessions on it, the deletion saved after another workstation's change, and the server's
// database reached through a relay that cuts the link right after a commit goes out (test
// support, header only).

#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/write_transaction.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace registrations::teste {

class BancoCadastro {
public:
    BancoCadastro(const QString& Definicao, testsupport::BancoTeste::Modo Modo) : banco_(Modo) {
        testsupport::RegistrarDefinicao(Definicao, banco_.Params());
    }

    const platform::db::ConnectionParams& Params() const { return banco_.Params(); }
    QVariant Scalar(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        return c.ExecScalar(sql, valores);
    }
    void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        c.ExecSQL(sql, valores);
    }
    // The rows of the table (of all the tables).
    int Contar(const QString& tabela) {
        return Scalar(QStringLiteral("select count(*) from %1").arg(tabela)).toInt();
    }
    int Contar(const QStringList& tabelas) {
        int n = 0;
        for (const QString& t : tabelas)
            n += Contar(t);
        return n;
    }
    // The next code of the generator.
    int NovoCodigo(const QString& gerador) {
        return Scalar(QStringLiteral("select gen_id(%1, 1) from RDB$DATABASE").arg(gerador))
            .toInt();
    }

private:
    testsupport::BancoTeste banco_;
};

// A database for each test (TBanco, with its kDefinicao) and the sessions TSessao opened on it.
template <class TBanco, class TSessao>
class SessaoCadastroTest : public ::testing::Test {
protected:
    void SetUp() override { banco = std::make_unique<TBanco>(); }
    std::unique_ptr<TSessao> Nova(int codigo = 0) {
        auto s = std::make_unique<TSessao>(TBanco::kDefinicao);
        s->Abrir(codigo);
        return s;
    }
    // The registration of that code opened, Mudanca (given the code) run by another
    // workstation, then the deletion saved; antes: the rows of the tables before it.
    auto GravarExclusaoApos(int codigo, const QString& mudanca, const QStringList& tabelas,
                            int& antes) {
        auto s = Nova(codigo);
        banco->Exec(mudanca, {codigo});
        antes = banco->Contar(tabelas);
        s->Excluir();
        return s->Gravar();
    }
    std::unique_ptr<TBanco> banco;
};

// The session of a registration whose link is cut right after its commit goes out.
template <class TSessao>
class SessaoComRelay : public TSessao {
public:
    SessaoComRelay(const QString& definicao, testsupport::RelayTcp& relay)
        : TSessao(definicao), relay_(relay) {}

protected:
    void ConfirmarTransacao(platform::db::WriteTransaction& t) override {
        relay_.Armar();
        TSessao::ConfirmarTransacao(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

// The server's database (the test is skipped without one) with the writes forced to disk,
// reached under kDefinicaoRelay through the relay.
template <class TBanco>
class SessaoServidorTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::BancoTeste::ServidorDisponivel())
            GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
        banco = std::make_unique<TBanco>(testsupport::BancoTeste::Modo::Servidor);
        EXPECT_TRUE(testsupport::GravacaoForcada(banco->Params()));
        relay = std::make_unique<testsupport::RelayTcp>(banco->Params().port);
        platform::db::ConnectionParams viaRelay = banco->Params();
        viaRelay.port = relay->Porta();
        testsupport::RegistrarDefinicao(TBanco::kDefinicaoRelay, viaRelay);
    }
    std::unique_ptr<TBanco> banco;
    std::unique_ptr<testsupport::RelayTcp> relay;
};

}  // namespace registrations::teste
