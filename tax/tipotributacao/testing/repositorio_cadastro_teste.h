#pragma once

#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"
#include "framework/cadastro/store/comandos_cadastro.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <memory>

namespace tax {

// A registry's repository over a fresh test database with its write flow (every right): runs
// SQL on its own connection, saves through the flow (cancelling what was not confirmed) and
// reads a row of the list back for editing.
template <typename TRegistro, typename TRepositorio>
class TTesteRepositorioCadastro : public ::testing::Test {
protected:
    using Fluxo = framework::TFluxoComRegrasCadastro<TRegistro>;
    using A = framework::TAcaoCadastroSimples;
    using R = framework::TConfirmacaoCadastro;

    // The database and the repository's connection; the rows the tests need go in next.
    void AbrirBanco() {
        banco = std::make_unique<testsupport::BancoTeste>();
        conexao = std::make_unique<platform::db::Connection>(banco->Params());
    }
    void AbrirFluxo(framework::TPrepararRegistro<TRegistro> Preparar,
                    framework::TIdentificarRegistro<TRegistro> Identificar) {
        repo = std::make_shared<TRepositorio>(*conexao);
        fluxo = std::make_unique<Fluxo>(repo, framework::TPermissoesCadastroSimples::Todas(),
                                        std::move(Preparar), std::move(Identificar));
    }
    void Exec(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco->Params());
        c.ExecSQL(sql, v);
    }
    QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        platform::db::Connection c(banco->Params());
        return c.ExecScalar(sql, v);
    }
    R Salvar(A acao, const TRegistro& original, TRegistro& dados, QString& msg) {
        EXPECT_TRUE(fluxo->Iniciar(acao, original));
        const R r = fluxo->Salvar(dados, msg);
        if (r != R::ccConfirmada)
            fluxo->Cancelar();
        return r;
    }
    TRegistro LerDaLista(const QString& codigo) {
        repo->Carregar(lista);
        EXPECT_TRUE(lista.Locate({"CODIGO"}, {codigo.toInt()}));
        return repo->LerParaAlteracao(framework::TLinhaCadastro::DaLista(lista));
    }

    std::unique_ptr<testsupport::BancoTeste> banco;
    std::unique_ptr<platform::db::Connection> conexao;
    std::shared_ptr<TRepositorio> repo;
    std::unique_ptr<Fluxo> fluxo;
    platform::db::MemoryTable lista;
};

}  // namespace tax
