#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/db/cached_updates.h"
#include "products/promotions/core/regras_promocao.h"

#include <QString>
#include <QVector>
#include <functional>
#include <memory>

namespace platform::db {
class Connection;
}

namespace products {

// A product of the catalogue the edit tab offers (active products only).
struct TProdutoCatalogoPromocao {
    int Codigo = 0;
    QString Descricao;
    platform::base::Currency ValorCompra;
    platform::base::Currency ValorVenda;
};

// The editing session of one promotion: the rows as read when it opened (cached, written
// back with conditions on every original column) and the transactional save with its
// conflict checks. Its connection (read committed, nowait) is online only inside Abrir and
// Gravar.
class TPromocaoSessaoFireDAC : public IPersistenciaPromocao {
public:
    explicit TPromocaoSessaoFireDAC(const QString& Definicao = framework::kDefinicaoConexao);
    ~TPromocaoSessaoFireDAC() override;

    // Reads the promotion (0: a new one, created by the user now). A code that no longer
    // exists: DbError "A promoção selecionada não está mais disponível.".
    void Abrir(int Codigo, int Usuario);
    // The promotion as it stands in the session.
    TPromocao LerRascunho() const;
    // Replaces the session's draft (the edit tab's fields and grid).
    void DefinirRascunho(const TPromocao& Rascunho);
    // The promotion as read when the session opened (code 0 for a new one).
    const TPromocao& Original() const { return FOriginal; }
    const QVector<TProdutoCatalogoPromocao>& Produtos() const { return FProdutos; }

    TResultadoGravacaoPromocao Gravar(const TPromocao& Promocao, bool Excluir) override;

    // Runs right before the commit (tests cut the link there).
    void DefinirAntesDeConfirmar(std::function<void()> f) { FAntesDeConfirmar = std::move(f); }

private:
    void Executar(const TPromocao& Promocao, bool Excluir, int& Codigo);
    void PrepararCache(const TPromocao& Promocao, bool Excluir, int Codigo);
    void ConferirProdutos(const TPromocao& Promocao);

    std::unique_ptr<platform::db::Connection> FConexao;
    platform::db::CachedTable FMestre;
    platform::db::CachedTable FItens;
    QVector<TProdutoCatalogoPromocao> FProdutos;
    TPromocao FOriginal;
    TPromocao FRascunho;
    std::function<void()> FAntesDeConfirmar;
};

// The promotion as stored (no lock unless asked), code 0 when there is none.
TPromocao LerPromocaoGravada(platform::db::Connection& Conexao, int Codigo, bool Travar);

}  // namespace products
