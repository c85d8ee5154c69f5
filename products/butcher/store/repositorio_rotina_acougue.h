#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "products/butcher/core/rotina_acougue.h"

#include <functional>
#include <memory>

namespace products {

// The butcher routines on Firebird, each operation on a transactional connection of its own
// (read committed, nowait), rolled back on any error before the commit.
class TRepositorioRotinaAcougue : public IRepositorioRotinaAcougue {
public:
    explicit TRepositorioRotinaAcougue(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    // A failing commit is EGravacaoRotinaIndeterminada.
    int Gravar(const TRotinaAcougue& Original, const TRotinaAcougue& Rotina) override;
    // Deletes an open routine; a failing commit is EGravacaoRotinaIndeterminada.
    void Excluir(int Codigo);
    // Closes an open routine: the whole piece leaves (type 93), every cut enters (type 92), and
    // with AtualizarCusto each cut's purchase value becomes the cost the recipe procedure gives
    // it (the product marked for synchronisation). Its commit is plain: a failure propagates
    // as it is, and the routine's situation tells what happened.
    void Processar(int Codigo, bool AtualizarCusto, const QString& Usuario,
                   const QString& Terminal);

    // Runs just before each commit (the tests cut the link or act as another workstation).
    void DefinirAntesDeConfirmar(std::function<void()> Acao) {
        FAntesDeConfirmar = std::move(Acao);
    }

private:
    QString FDefinicao;
    std::function<void()> FAntesDeConfirmar;
};

std::unique_ptr<IRepositorioRotinaAcougue> CriarRepositorioRotinaAcougue(
    const QString& Definicao = framework::kDefinicaoConexao);
void ExcluirRotinaAcougue(int Codigo, const QString& Definicao = framework::kDefinicaoConexao);
void ProcessarRotinaAcougue(int Codigo, bool AtualizarCusto, const QString& Usuario,
                            const QString& Terminal,
                            const QString& Definicao = framework::kDefinicaoConexao);

// The stored routine with its cuts by product code (Codigo 0 when it does not exist).
TRotinaAcougue CarregarRotinaAcougue(int Codigo,
                                     const QString& Definicao = framework::kDefinicaoConexao);
// The recipe of a product that is cut up: its members with their quantities, by member code.
QVector<TCorteRotinaAcougue> CarregarReceitaDesmembramento(
    int Produto, const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace products
