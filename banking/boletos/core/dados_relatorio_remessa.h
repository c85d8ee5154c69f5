#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

#include "platform/base/currency.h"

namespace banking {

// A title of the remittance check report.
struct TTituloRelatorioRemessa {
    qint64 Codigo = 0;  // the receivable's code
    QString Cliente;
    QDate Vencimento;
    platform::base::Currency Valor;
};

// The remittance check report ("Conferência da remessa"): the remittance's header, the
// company and its titles by code. Codigo 0: not found.
struct TDadosRelatorioRemessa {
    qint64 Codigo = 0;
    QDateTime Data;
    QString Operador;
    QString Banco;  // ID_BANCO as stored (the collection type's name)
    QString Empresa;
    QString Endereco;
    QString Numero;
    QString Complemento;
    platform::base::Currency Total;
    QVector<TTituloRelatorioRemessa> Titulos;
};

}  // namespace banking
