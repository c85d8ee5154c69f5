/*
 * Wraps the connection, the repository and the rule-checking flow of one typed registry, so that a
 * test can read a row and save it in two calls. LerDaLista supplies the original, Salvar runs one
 * edit from start to close, and the outcome stays in mensagem and ultimo until the next save.
 */
#pragma once
// Test support of the registries: one workstation editing one registry through the
// framework's flow on a real database.

#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"
#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"

#include <gtest/gtest.h>
#include <memory>

namespace registrations::teste {

template <typename T, typename Repositorio>
struct SessaoRegistro {
    using A = framework::TAcaoCadastroSimples;
    using R = framework::TConfirmacaoCadastro;

    // A repository that takes more than a connection can be supplied through criar; the default
    // builds it from the connection alone.
    SessaoRegistro(
        const platform::db::ConnectionParams& p, framework::TPrepararRegistro<T> preparar,
        framework::TIdentificarRegistro<T> identificar,
        std::function<std::shared_ptr<Repositorio>(platform::db::Connection&)> criar =
            [](platform::db::Connection& c) { return std::make_shared<Repositorio>(c); })
        : conexao(std::make_unique<platform::db::Connection>(p)),
          repo(criar(*conexao)),
          fluxo(std::make_unique<framework::TFluxoComRegrasCadastro<T>>(
              repo, framework::TPermissoesCadastroSimples::Todas(), std::move(preparar),
              std::move(identificar))) {}

    // The record of the list row whose CODIGO is codigo (and CODIGOPAI, when given).
    T LerDaLista(const QVariant& codigo, const QVariant& pai = {}) {
        repo->Carregar(lista);
        // A null pai searches by code only. Give it when codes repeat under different parents, or
        // the search may stop at another parent's row.
        const bool achou = pai.isNull() ? lista.Locate({"CODIGO"}, {codigo})
                                        : lista.Locate({"CODIGOPAI", "CODIGO"}, {pai, codigo});
        EXPECT_TRUE(achou) << codigo.toString().toStdString();
        return repo->LerParaAlteracao(framework::TLinhaCadastro::DaLista(lista));
    }
    R Salvar(A acao, const T& original, T dados) {
        mensagem.clear();
        if (!fluxo->Iniciar(acao, original)) {
            // A marker no rule produces, so a failed assertion shows that the edit never started.
            mensagem = QStringLiteral("<não iniciou>");
            return R::ccRejeitada;
        }
        const R r = fluxo->Salvar(dados, mensagem);
        // Keeps what the flow changed in its copy, such as a generated code.
        ultimo = dados;
        fluxo->Cancelar();
        return r;
    }

    std::unique_ptr<platform::db::Connection> conexao;
    std::shared_ptr<Repositorio> repo;
    std::unique_ptr<framework::TFluxoComRegrasCadastro<T>> fluxo;
    platform::db::MemoryTable lista;
    T ultimo{};
    QString mensagem;
};

}  // namespace registrations::teste
