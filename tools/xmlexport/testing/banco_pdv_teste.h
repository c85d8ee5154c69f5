#pragma once

// The tables of a point-of-sale terminal's database that xmlexport reads, for the tests: the
// outside point-of-sale program owns them, so they never enter db/schema.

#include "platform/db/connection.h"

#include <QString>

namespace tools::xmlexport::teste {

inline void CriarTabelasPDV(platform::db::Connection& c) {
    c.ExecSQL(QStringLiteral(
        "create table TB_CUPOM (ID integer not null primary key, ECF integer, COO integer, "
        "DT_EMISSAO timestamp, SITUACAO char(1), DFE_MODELO smallint, DFE_CHAVE varchar(44), "
        "DFE_NUMERO integer, DFE_SERIE integer, DFE_XML blob sub_type binary)"));
    c.ExecSQL(QStringLiteral(
        "create table TB_CUPOM_ITEM (ECF integer, DT_EMISSAO timestamp, ID_PRODUTO integer, "
        "QUANTIDADE numeric(18,4), VL_UNITARIO numeric(18,4), VL_TOTAL numeric(18,4), CANCELADO "
        "char(1))"));
    c.ExecSQL(QStringLiteral(
        "create table TB_CUPOM_FINALIZADORA (ECF integer, DT_EMISSAO timestamp, ID_FINALIZADORA "
        "integer, VL_LIQUIDO numeric(18,4), VL_TROCO numeric(18,4))"));
}

// The terminal's inutilizações as the point-of-sale program stores them.
inline void CriarTabelaInutilizacaoPDV(platform::db::Connection& c) {
    c.ExecSQL(
        QStringLiteral("create table TB_NFE_INUTILIZACAO (ID integer not null primary key, "
                       "DTHRRECBTO timestamp, XML blob sub_type text)"));
}

}  // namespace tools::xmlexport::teste
