#pragma once
// The pieces of the product search's statements that the search, the list's pages and the list
// read whole from its table share: the parameters bound, the list's columns and order, each
// typed condition, the quick search by codes and the conditions after and up to a bookmark.

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/cached_updates.h"
#include "platform/db/query.h"
#include "products/search/store/busca_produto.h"

#include <QString>
#include <QStringList>

namespace products::busca_sql {

using platform::db::Query;

inline int Inteiro(const QString& texto) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : -1;
}

inline void Vincular(Query& q, const TComandoBusca& c) {
    q.SetSQL(c.SQL);
    for (const auto& [nome, valor] : c.Parametros)
        q.ParamByName(nome).SetValue(valor);
}

inline const QString kColunasLista = QStringLiteral(
    "P.PROD_IDPRODUTO, P.PROD_ATIVO, P.PROD_TERCEIROS, P.PROD_UTILIZA3DECIMAIS, P.PROD_MARCA, "
    "P.PROD_DEPARTAMENTO, P.PROD_SECAO, P.PROD_IDUNIDADE, P.PROD_DESCRICAO, P.PROD_CODORIGINAL, "
    "P.PROD_REFERENCIA, P.PROD_LOCALIZACAO, P.PROD_VLRCOMPRA, P.PROD_VLRUNITARIO, "
    "P.PROD_SITDESCRICAO, P.PROD_VLRALIQUOTA, P.PROD_ESTMINIMO, P.PROD_ESTMAXIMO, "
    "P.PROD_ULTIMACOMPRA, P.PROD_ULTIMAVENDA, P.PROD_QTENTRADAS - P.PROD_QTSAIDAS as "
    "PROD_QTESTOQUE, P.PROD_CODNCM, P.PROD_CEST, P.PROD_CST, P.PROD_CSOSN, P.PROD_PIS_CST, "
    "P.PROD_PIS_NATUREZA_DA_RECEITA, P.PROD_COFINS_CST, P.PROD_COFINS_NATUREZA_DA_RECEITA, "
    "P.PROD_POSSUIGRADE, P.PROD_BALANCA, P.PROD_VLRUNITARIO_MAIS_IMPOSTOS, P.PROD_CFOP, "
    "P.PROD_CCLASSTRIB");

// The value of a condition as a bound parameter: the next "BUSCA" parameter, or empty for a
// text longer than the search accepts (the condition then holds for no row).
inline QString ValorCondicao(const TCondicaoListaProduto& c, TComandoBusca& comando, int& n) {
    const bool inteiro = c.Operador == TOperadorListaProduto::olpInteiroExato;
    if (!inteiro && c.Valor.toString().size() > kTamanhoMaximoBusca)
        return {};
    const QString nome = QStringLiteral("BUSCA%1").arg(n++);
    comando.Parametros.append({nome, inteiro ? QVariant(c.Valor.toLongLong()) : c.Valor});
    return inteiro ? QStringLiteral("cast(:%1 as bigint)").arg(nome)
                   : QStringLiteral("cast(:%1 as varchar(%2))").arg(nome).arg(kTamanhoMaximoBusca);
}

// A condition on a column of the view (the name checked as a plain identifier).
inline QString CondicaoColuna(const TCondicaoListaProduto& c, const QString& valor) {
    // The field name comes from the window's field list; it must still be a plain identifier.
    if (!platform::db::IsPlainIdentifier(c.Campo))
        throw framework::EArgumentException(
            QStringLiteral("Campo de busca de produto sem mapeamento: %1").arg(c.Campo));
    switch (c.Operador) {
        case TOperadorListaProduto::olpContem:
            return QStringLiteral("P.%1 containing %2").arg(c.Campo, valor);
        case TOperadorListaProduto::olpTextoExato:
            return QStringLiteral("upper(trim(P.%1)) = upper(trim(%2))").arg(c.Campo, valor);
        case TOperadorListaProduto::olpInteiroExato:
            return QStringLiteral("P.%1 = %2").arg(c.Campo, valor);
    }
    throw framework::EArgumentException(
        QStringLiteral("Campo de busca de produto sem mapeamento: %1").arg(c.Campo));
}

// One condition of the list as SQL, taking the next "BUSCA" parameter.
inline QString TextoCondicao(const TCondicaoListaProduto& c, TComandoBusca& comando, int& n) {
    const QString valor = ValorCondicao(c, comando, n);
    if (valor.isEmpty())
        return QStringLiteral("1 = 0");
    const QString campo = c.Campo.toUpper();
    if (campo == QLatin1String("EAN_BUSCA"))
        return QStringLiteral(
                   "exists (select 1 from TBEAN E where E.EAN_IDPRODUTO = "
                   "P.PROD_IDPRODUTO and upper(trim(E.EAN_CODEAN)) = upper(trim(%1)))")
            .arg(valor);
    if (campo == QLatin1String("FORNECEDOR_BUSCA"))
        return QStringLiteral(
                   "exists (select 1 from TBCODFORNECEDOR F where F.PRCF_IDPRODUTO = "
                   "P.PROD_IDPRODUTO and upper(trim(F.PRCF_CODIGO)) = upper(trim(%1)))")
            .arg(valor);
    if (campo == QLatin1String("REFERENCIA_BUSCA"))
        return QStringLiteral(
                   "exists (select 1 from TB_PRODUTO_REFERENCIA R where R.ID_PRODUTO = "
                   "P.PROD_IDPRODUTO and R.REFERENCIA containing %1)")
            .arg(valor);
    if (campo == QLatin1String("FAVORITO_BUSCA"))
        return QStringLiteral(
                   "exists (select 1 from TBPRODUTO FV where FV.PROD_IDPRODUTO = "
                   "P.PROD_IDPRODUTO and upper(FV.PROD_FAVORITO) = upper(%1))")
            .arg(valor);
    return CondicaoColuna(c, valor);
}

inline const QString kOrdemLista =
    QStringLiteral("order by P.PROD_DESCRICAO nulls first, P.PROD_IDPRODUTO");

// The quick search as the codes of the products it finds. One "or" over the view with a
// "contains" on the description would test the barcode, supplier-code and reference
// subqueries on every product; instead each exact condition that has an index (barcode,
// supplier code, an integer column) is a lookup of its own, the references are one pass over
// their table, and the conditions on the view's columns are one pass over the view with the
// list's filters and position, bounded by the page size in the list's order (the page's rows
// found through those conditions are among the first of that pass). Their union holds every
// product of the page; the outer statement applies filters, position, order and page size.
inline QString BuscaRapidaPorCodigos(const TCriteriosListaProduto& Criterios,
                                     const QStringList& Filtros, int Limite, TComandoBusca& comando,
                                     int& n) {
    QStringList ramos;
    QStringList colunas;
    for (const auto& c : Criterios.BuscaRapida) {
        const QString campo = c.Campo.toUpper();
        const bool tabela = campo == QLatin1String("EAN_BUSCA") ||
                            campo == QLatin1String("FORNECEDOR_BUSCA") ||
                            campo == QLatin1String("REFERENCIA_BUSCA");
        if (!tabela && (campo == QLatin1String("FAVORITO_BUSCA") ||
                        c.Operador != TOperadorListaProduto::olpInteiroExato)) {
            colunas << TextoCondicao(c, comando, n);
            continue;
        }
        const QString valor = ValorCondicao(c, comando, n);
        if (valor.isEmpty())
            continue;
        if (campo == QLatin1String("EAN_BUSCA"))
            ramos << QStringLiteral(
                         "select E.EAN_IDPRODUTO as ID from TBEAN E where "
                         "upper(trim(E.EAN_CODEAN)) = upper(trim(%1))")
                         .arg(valor);
        else if (campo == QLatin1String("FORNECEDOR_BUSCA"))
            ramos << QStringLiteral(
                         "select F.PRCF_IDPRODUTO as ID from TBCODFORNECEDOR F where "
                         "upper(trim(F.PRCF_CODIGO)) = upper(trim(%1))")
                         .arg(valor);
        else if (campo == QLatin1String("REFERENCIA_BUSCA"))
            ramos << QStringLiteral(
                         "select R.ID_PRODUTO as ID from TB_PRODUTO_REFERENCIA R where "
                         "R.REFERENCIA containing %1")
                         .arg(valor);
        else
            ramos << QStringLiteral("select P.PROD_IDPRODUTO as ID from VWPRODUTO P where %1")
                         .arg(CondicaoColuna(c, valor));
    }
    if (!colunas.isEmpty()) {
        QStringList termos = Filtros;
        termos << '(' + colunas.join(QStringLiteral(" or ")) + ')';
        QString ramo = QStringLiteral("select %1P.PROD_IDPRODUTO as ID from VWPRODUTO P where %2")
                           .arg(Limite > 0 ? QStringLiteral("first %1 ").arg(Limite) : QString(),
                                termos.join(QStringLiteral(" and ")));
        if (Limite > 0)
            ramo += ' ' + kOrdemLista;
        ramos << QStringLiteral("select L.ID from (%1) L").arg(ramo);
    }
    return ramos.join(QStringLiteral("\r\nunion "));
}

// The rows after a mark in the list's order (description, nulls first, then code).
inline QString CondicaoAposMarco(const TMarcoListaProduto& Marco, TComandoBusca& comando) {
    if (Marco.Descricao.isNull()) {
        comando.Parametros.append({QStringLiteral("MARCO_ID"), Marco.Codigo});
        return QStringLiteral(
            "(P.PROD_DESCRICAO is not null or (P.PROD_DESCRICAO is null "
            "and P.PROD_IDPRODUTO > :MARCO_ID))");
    }
    comando.Parametros.append({QStringLiteral("MARCO_DESCRICAO"), Marco.Descricao});
    comando.Parametros.append({QStringLiteral("MARCO_ID"), Marco.Codigo});
    // The leading ">=" lets the engine start the walk of the order's index at the mark
    // instead of reading every row before it (each batch then costs its own rows).
    return QStringLiteral(
               "(P.PROD_DESCRICAO >= %1 and (P.PROD_DESCRICAO > %1 or "
               "(P.PROD_DESCRICAO = %1 and P.PROD_IDPRODUTO > :MARCO_ID)))")
        .arg(QStringLiteral("cast(:MARCO_DESCRICAO as varchar(100) character set ISO8859_1) "
                            "collate PT_PT"));
}

// The rows up to a mark (a description that is not null) in the list's order, and the null
// descriptions before it when nothing bounds them from below.
inline QString CondicaoAteMarco(const TMarcoListaProduto& Marco, bool ComNulos,
                                TComandoBusca& comando) {
    comando.Parametros.append({QStringLiteral("LIMITE_DESCRICAO"), Marco.Descricao});
    comando.Parametros.append({QStringLiteral("LIMITE_ID"), Marco.Codigo});
    const QString ate =
        QStringLiteral(
            "(P.PROD_DESCRICAO <= %1 and (P.PROD_DESCRICAO < %1 or "
            "(P.PROD_DESCRICAO = %1 and P.PROD_IDPRODUTO <= :LIMITE_ID)))")
            .arg(QStringLiteral("cast(:LIMITE_DESCRICAO as varchar(100) character set "
                                "ISO8859_1) collate PT_PT"));
    return ComNulos ? QStringLiteral("(P.PROD_DESCRICAO is null or %1)").arg(ate) : ate;
}

}  // namespace products::busca_sql
