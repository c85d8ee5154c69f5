#pragma once

#include <QDate>
#include <QString>

namespace sales {

// The filters of the quote list. Cliente 0 and an empty Placa: any; the period applies to the
// date of validity when PelaValidade, else to the date of entry, both ends included.
struct TFiltrosManutencaoOrcamento {
    int Cliente = 0;
    QString Placa;
    QDate Inicio;
    QDate Fim;
    bool PelaValidade = false;
};

// EArgumentException "Data final deve ser maior ou igual à data inicial." or "Informe ao menos
// uma condição de busca." (no customer, no plate and not both dates).
void ValidarFiltrosOrcamento(const TFiltrosManutencaoOrcamento& Filtros);

}  // namespace sales
