#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "products/inventory/core/inventario.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

namespace platform::db {
class Connection;
}

namespace products {

// Writes counts, each operation in one transaction on a transactional connection of its own
// (read committed, nowait) made on the definition.
class TRepositorioInventario : public IRepositorioInventario {
public:
    explicit TRepositorioInventario(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    // The header (compared with the loaded draft under the row's lock) and the items.
    int Gravar(const TRascunhoInventario& Original, const TRascunhoInventario& Rascunho) override;
    // Runs right before the commit (tests cut the link there).
    void DefinirAntesDeConfirmar(std::function<void()> f) { FAntesDeConfirmar = std::move(f); }

private:
    QString FDefinicao;
    std::function<void()> FAntesDeConfirmar;
};

std::unique_ptr<IRepositorioInventario> CriarRepositorioInventario(
    const QString& Definicao = framework::kDefinicaoConexao);

// Locks the header row; DbError "O inventário precisa estar aberto para esta operação." unless
// it exists and is open.
void VerificarInventarioAberto(platform::db::Connection& Conexao, int Codigo);

// Commits; a failed commit becomes EGravacaoInventarioIndeterminada.
void ConfirmarGravacaoInventario(platform::db::Connection& Conexao);

// Deletes an open count (its items go with it).
void ExcluirInventario(int Codigo, const QString& Definicao = framework::kDefinicaoConexao,
                       const std::function<void()>& AntesDeConfirmar = {});

// Closes an open count through PR_INVENTARIO_FECHAR and checks that it is closed.
void FecharInventario(int Codigo, const QString& Definicao = framework::kDefinicaoConexao);

// A new open count from the stock at the end of the date (PROC_INVENTARIO_NOVO), committed
// as a save is: a lost confirmation raises EGravacaoInventarioIndeterminada.
void CriarInventarioDoEstoque(const QDate& Data,
                              const QString& Definicao = framework::kDefinicaoConexao,
                              const std::function<void()>& AntesDeConfirmar = {});

// A new open count from consolidated collector counts, in the order given; a product that no
// longer exists adds nothing. Answers the new count's code.
int GravarContagensInventario(const QVector<TContagemInventario>& Contagens, const QDate& Data,
                              const QString& Definicao = framework::kDefinicaoConexao,
                              const std::function<void()>& AntesDeConfirmar = {});

}  // namespace products
