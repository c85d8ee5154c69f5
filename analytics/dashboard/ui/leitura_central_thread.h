#pragma once

#include "analytics/dashboard/core/consultar_central.h"

#include <QString>
#include <QThread>
#include <memory>

namespace analytics {

// Reads one dashboard page away from the main thread. It holds its own copies of the filter
// and permissions and a share of the query interface, never touches a window, and leaves
// either the page or the error text (the silent abort included) for whoever handles its
// finished signal. requestInterruption is the terminate flag the reader tests before each
// statement, and on which it cancels a running one.
class TLeituraCentralThread : public QThread {
    Q_OBJECT
public:
    TLeituraCentralThread(std::shared_ptr<IConsultaCentral> Consulta, const TFiltroCentral& Filtro,
                          TSecaoCentral Secao, const TPermissoesCentral& Permissoes,
                          QObject* parent = nullptr);

    TSecaoCentral Secao() const { return FSecao; }
    const TFiltroCentral& Filtro() const { return FFiltro; }
    // Valid once the thread finished.
    bool Falhou() const { return FFalhou; }
    const QString& Erro() const { return FErro; }
    const TPaginaCentral& Resultado() const { return FResultado; }
    TPaginaCentral TomarResultado() { return std::move(FResultado); }

protected:
    void run() override;

private:
    std::shared_ptr<IConsultaCentral> FConsulta;
    TFiltroCentral FFiltro;
    TSecaoCentral FSecao;
    TPermissoesCentral FPermissoes;
    TPaginaCentral FResultado;
    bool FFalhou = false;
    QString FErro;
};

}  // namespace analytics
