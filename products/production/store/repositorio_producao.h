#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "products/production/core/ordem_producao.h"
#include "products/production/store/gravacao_documento.h"

#include <functional>
#include <memory>

namespace platform::db {
class Connection;
}

namespace products {

// The tables of the production orders.
inline const TTabelasDocumento kTabelasOrdem{QStringLiteral("TB_PRODUCAO"),
                                             QStringLiteral("ID_PRODUCAO"),
                                             QStringLiteral("TB_PRODUCAO_ITEM")};

// The production orders on Firebird: every operation on a transactional connection of its own
// (read committed, nowait), rolled back on any error before the commit; a failing commit is
// EOperacaoProducaoIndeterminada.
class TRepositorioProducao : public IRepositorioProducao {
public:
    explicit TRepositorioProducao(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    int Gravar(const TOrdemProducao& Original, const TOrdemProducao& Ordem) override;
    void Processar(int Codigo, bool Retornar, const QString& Usuario,
                   const QString& Terminal) override;
    void Excluir(int Codigo) override;

    // Runs just before each commit (the tests cut the link or act as another workstation).
    void DefinirAntesDeConfirmar(std::function<void()> Acao) {
        FAntesDeConfirmar = std::move(Acao);
    }

private:
    template <class F>
    void Executar(F&& Passos);

    QString FDefinicao;
    std::function<void()> FAntesDeConfirmar;
};

std::unique_ptr<IRepositorioProducao> CriarRepositorioProducao(
    const QString& Definicao = framework::kDefinicaoConexao);

// The order's row locked until the transaction ends; it must exist and be open (Fechada
// false) or closed, else "A ordem de produção não está mais na situação esperada.".
void VerificarSituacaoOrdem(platform::db::Connection& Conexao, int Codigo, bool Fechada);

}  // namespace products
