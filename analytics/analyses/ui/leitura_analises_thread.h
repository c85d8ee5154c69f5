#pragma once

#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <atomic>
#include <memory>

#include "analytics/analyses/core/detalhe_analise.h"
#include "analytics/analyses/core/execucao_analise.h"

namespace analytics {

// The exploration window's reading thread: runs its views in order (one view, or a panel's
// blocks) or one drill-down page, with copies of its inputs, cancelled through the thread's
// interruption flag (shared with the statement watchdogs). Only Concluidos may be read while
// it runs; Dados, Erros and Pagina after it has finished and was waited for.
class TLeituraAnalisesThread : public QThread {
public:
    // Consulta may be empty: each run then uses its own TConsultaAnaliseFireDAC on Conexao.
    TLeituraAnalisesThread(const QString& Conexao, std::shared_ptr<IConsultaAnalise> Consulta,
                           const TPeriodoAnalise& Periodo, const QVector<TVisaoAnalise>& Visoes,
                           const TPermissoesAnalise& Permissoes);

    int Concluidos() const { return FConcluidos.load(std::memory_order_acquire); }

    QVector<TResultadoAnalise> Dados;
    QStringList Erros;  // one per view; empty when it succeeded
    bool SomenteDetalhe = false;
    qint32 Deslocamento = 0;
    TPaginaDetalheAnalise Pagina;

protected:
    void run() override;

private:
    QString FConexao;
    TPermissoesAnalise FPermissoes;
    QVector<TVisaoAnalise> FVisoes;
    TPeriodoAnalise FPeriodo;
    std::shared_ptr<IConsultaAnalise> FConsulta;
    std::atomic<int> FConcluidos{0};
};

}  // namespace analytics
