#pragma once
// What a delivery order prints: the order with its customer and users, its documents and the
// company row, read in one snapshot.

#include "framework/startup/store/dtm_conn.h"
#include "sales/deliveries/core/ordem_entrega.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace sales {

struct TDadosImpressaoOrdemEntrega {
    // The columns of each part in the order of its fields.
    QStringList CamposOrdem;
    QVector<QVariant> Ordem;
    QStringList CamposDocumentos;
    QVector<QVector<QVariant>> Documentos;
    QStringList CamposEmpresa;
    QVector<QVariant> Empresa;
};

// The delivery order Codigo of the origin: every column of TB_ORDEMENTREGA, the customer's
// name, document and address, the first home and mobile phones, the users' nicknames and
// STATUS ("ABERTA", "FECHADA", "CANCELADA"); its documents (ID_TB_ORDEMENTREGA, TIPO "PEDIDO"
// or "CONDICIONAL", NUMERO, SERIE null); the company row 1. No such delivery order: DbError
// "A Ordem de Entrega não foi localizada.".
TDadosImpressaoOrdemEntrega CarregarImpressaoOrdemEntrega(
    TOrigemEntrega Origem, qint64 Codigo, const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace sales
