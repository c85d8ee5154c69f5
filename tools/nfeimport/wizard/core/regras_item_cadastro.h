#pragma once

#include "tools/nfeimport/datamodule/core/registros_importacao.h"

#include <QDateTime>
#include <QString>

// The rules of the item dialog: the PIS and COFINS of an item, the grade's closing and the
// product record prefilled from the item for its registration or editing.
namespace tools::nfeimport {

namespace textos_item_cadastro {
inline const QString kTitulo = QStringLiteral("Item importado da Nota de Entrada");
inline const QString kNenhumaMercadoria = QStringLiteral("Nenhuma mercadoria foi informada.");
inline const QString kDivergenciaGrade =
    QStringLiteral("Erro, divergência com a quantidade da Grade.");
}  // namespace textos_item_cadastro

struct TImpostoItem {
    double Base = 0;
    double Valor = 0;
};
// PIS or COFINS of an item: a rate of 0 or less gives base and value 0; otherwise a base of
// 0 or less takes the item's total, and the value is rate / 100 x base.
TImpostoItem CalcularImpostoItem(double aliquota, double base, double vlTotal);

// Whether "Salvar" and "Terminar" may close: an item without grade always, one with a grade
// when its quantity in stock units and the grade's agree (four places).
bool ItemPodeFechar(bool possuiGrade, double qtCompra, double qtEmbalagem, double qtGrade);

// What the prefilled product record reads of an item row.
struct TItemMercadoria {
    QString DescricaoNota;
    double VlUnitario = 0;
    QString Unidade;
    int CstA = 0;
    QString CstB;
    int TipoServico = 0;  // ISSQN_TipoServico
    QString SituacaoTributaria;
    double BaseIcms = 0;      // pcBaseIcms
    double AliquotaIcms = 0;  // pcAliquotaIcms
    QString NCM;
    QString CEST;
    QString EAN;
    QString CSOSN;
    double QtUnitaria = 0;
    double VlDesconto = 0, VlFrete = 0, VlOutros = 0, VlIpi = 0, VlDifal = 0, VlFCP = 0, VFCPST = 0,
           VlIcmsSt = 0, VlUnitarioMaisImpostos = 0;
    QString Codigo;  // the supplier's product code
};

// The product record of an item: the entry date only for a registration (an invalid date
// leaves it out), the supplier with the item's code.
TProduto ProdutoDoItem(const TItemMercadoria& item, const QDateTime& dataEntrada, int idFornecedor);

}  // namespace tools::nfeimport
