#pragma once

#include "analytics/dashboard/core/dados_central.h"
#include "analytics/dashboard/store/vigia_cancelamento.h"

#include <QString>
#include <QVector>
#include <memory>

class QThread;

namespace platform::db {
class Connection;
class Query;
}  // namespace platform::db

namespace analytics {

// The most rows a full detail reads (a spreadsheet's rows less a margin).
inline constexpr int kLimiteLinhasDetalheCentral = 1048500;
// The command time-out of every dashboard statement.
inline constexpr int kTempoLimiteCentralMs = 30000;

// The database reader of one section read: its own connection with a read-only snapshot
// transaction that is always rolled back, no reconnection, a 30-second time-out per
// statement. The statements' parameters are bound by name, case-insensitively, from the
// filter; any other name is refused. Before each statement a worker thread asked to stop
// ends the read with framework::EAbort; on a worker thread a watchdog also cancels the
// running statement within 25 ms of that request, which ends the read the same way.
class TLeituraCentral {
public:
    TLeituraCentral(const QString& Definicao, const TFiltroCentral& Filtro);
    ~TLeituraCentral();
    TLeituraCentral(const TLeituraCentral&) = delete;
    TLeituraCentral& operator=(const TLeituraCentral&) = delete;

    // The reader's own copy, which a section reader may change between statements.
    TFiltroCentral& Filtro() { return FFiltro; }
    platform::db::Query& Consulta() { return *FConsulta; }

    void Abrir(const QString& SQL);
    // Runs a statement without rows (filling the page's working tables, which live in the
    // read's transaction only).
    void Executar(const QString& SQL);
    // The first column of the first row.
    Currency Medida(const QString& SQL);
    // Rows of label, key, value and (when comparing) the compared value; a date key reads as
    // "yyyy-mm-dd" with the label "dd/mm".
    TGraficoCentral Grafico(const QString& SQL, const QString& Titulo, bool Horizontal,
                            bool Comparar);
    // SQL holds "/* RESULTADO */" between its common tables and the result select. One page
    // of 200 rows from Deslocamento, or every row with DetalheCompleto; the count (and the sum
    // of ColunaTotal, when named) over the whole result.
    TDetalheCentral Detalhe(const QString& SQL, const QString& Titulo, const QString& ColunaTotal,
                            const QVector<TFormatoMedidaCentral>& Formatos);

private:
    void VerificarInterrupcao() const;
    bool Interrompido() const;
    void Vincular();
    // Runs a statement step; its failure after a stop request is the silent abort.
    template <class F>
    void Executando(F&& Passo);

    // The worker thread that reads (none on the main thread) and its cancel watchdog.
    QThread* FThread = nullptr;
    std::unique_ptr<TVigiaCancelamento> FVigia;

    std::unique_ptr<platform::db::Connection> FConexao;
    std::unique_ptr<platform::db::Query> FConsulta;
    TFiltroCentral FFiltro;
};

}  // namespace analytics
