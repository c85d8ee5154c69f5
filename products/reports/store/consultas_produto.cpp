/*
 * Runs the statements behind the changed-price, kit, expiry, product list and contribution margin
 * reports and copies the rows into plain structs. A report call checks its criteria where it has
 * checks, opens a connection of its own, reads the company header and then walks the query with
 * Eof and Next. Nothing but the name of the connection definition is kept between calls. A report
 * without rows ends in an exception that carries the message for the user, except the kit report,
 * which returns an empty list.
 */
#include "products/reports/store/consultas_produto.h"

#include "framework/common/store/cabecalho_empresa.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "products/reports/core/curva_abc.h"

namespace products {

using platform::db::Query;

// Both days of the period count. One statement brings the price in force and the previous price,
// so no product needs a second query.
TDadosPrecoAlterado TConsultaPrecoAlteradoFireDAC::Consultar(const TPeriodoPrecoAlterado& Periodo) {
    // Comes before the connection, so a bad period is refused without touching the database.
    ValidarPeriodoRelatorio(Periodo.Inicio, Periodo.Fim);
    // Declared before the query that works on it, and so destroyed after it.
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const framework::TCabecalhoEmpresaRelatorio e =
        framework::LerCabecalhoEmpresaObrigatorio(*conexao);
    // Filled by position: the four header texts must stay in the order in which the struct
    // declares them, with the list last.
    TDadosPrecoAlterado d{e.RazaoSocial, e.Endereco, e.Numero, e.Complemento, {}};
    // The price in force: the promotion valid after today with the latest validity, else the
    // product's unit price (the rule the scale load applies too).
    Query q(*conexao);
    // The change date carries a time, so the end is bound as the day after Fim with a strict
    // comparison. With Fim on the 10th the bound is the 11th at midnight, and a change at 23:59:59
    // on the 10th still counts. A promotion valid until today is already out of force, because its
    // date must be later than current_date. Of several barcodes the lowest is shown.
    q.Open(QStringLiteral(
               "select P.PROD_IDPRODUTO, (select first 1 E.EAN_CODEAN from TBEAN E where "
               "E.EAN_IDPRODUTO = P.PROD_IDPRODUTO order by E.EAN_CODEAN), P.PROD_DESCRICAO, "
               "coalesce((select first 1 I.PRMI_VLRPROMOCIONAL from TBPROMOCAO_ITEM I inner join "
               "TBPROMOCAO M on M.PRM_IDPROMOCAO = I.PRMI_IDPROMOCAO where I.PRMI_IDPRODUTO = "
               "P.PROD_IDPRODUTO and M.PRM_DTVALIDADE > current_date and I.PRMI_VLRPROMOCIONAL is "
               "not null order by M.PRM_DTVALIDADE desc), P.PROD_VLRUNITARIO), "
               "P.PROD_VLUNITARIO_ANT, P.PROD_DTALTERAVENDA from TBPRODUTO P where "
               "P.PROD_DTALTERAVENDA >= :Inicio and P.PROD_DTALTERAVENDA < :FimExclusivo order by "
               "P.PROD_DESCRICAO"),
           {Periodo.Inicio, Periodo.Fim.addDays(1)});
    while (!q.Eof()) {
        // Also by position: the column order of the select and the field order of
        // TItemPrecoAlterado must change together.
        d.Itens.append({q.Fields(0).AsInteger(), q.Fields(1).AsString().trimmed(),
                        q.Fields(2).AsString(), q.Fields(3).AsCurrency(), q.Fields(4).AsCurrency(),
                        q.Fields(5).AsDateTime()});
        q.Next();
    }
    // An empty result is reported as an error, so a caller that gets data back can count on at
    // least one item.
    if (d.Itens.isEmpty())
        throw framework::EInvalidOpException(
            QStringLiteral("Nenhum produto com preço alterado no período informado."));
    return d;
}

// Reads the kits with their totals first and the components in a second statement, only for the
// detailed report. The totals come from the database in both modes, so they don't depend on the
// components being loaded.
TDadosRelatorioKits TConsultaRelatorioKitsFireDAC::Consultar(bool Analitico) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const framework::TCabecalhoEmpresaRelatorio e = framework::LerCabecalhoEmpresa(*conexao);
    TDadosRelatorioKits d{e.RazaoSocial, e.Endereco, e.Numero, e.Complemento, {}};
    Query q(*conexao);
    // Each quantity times price is cast to four decimals before the sum, the same cast the
    // component query uses, so the total agrees with the lines below it. The coalesce turns the
    // missing sum of a kit without components into 0.
    q.Open(QStringLiteral(
        "select K.PROD_IDPRODUTO, K.PROD_DESCRICAO, K.PROD_VLRUNITARIO, (select count(*) from "
        "TB_PRODUTO_KIT C where C.ID_PRODUTO = K.PROD_IDPRODUTO), (select "
        "coalesce(sum(cast(C.QUANTIDADE "
        "* P.PROD_VLRUNITARIO as numeric(18, 4))), 0) from TB_PRODUTO_KIT C inner join TBPRODUTO P "
        "on P.PROD_IDPRODUTO = C.ID_PRODUTO_KIT where C.ID_PRODUTO = K.PROD_IDPRODUTO) from "
        "TBPRODUTO K where K.PROD_PERMITE_KIT = 'S' order by K.PROD_DESCRICAO, K.PROD_IDPRODUTO"));
    while (!q.Eof()) {
        TProdutoRelatorioKit k;
        k.Codigo = q.Fields(0).AsInteger();
        k.Descricao = q.Fields(1).AsString();
        k.Preco = q.Fields(2).AsCurrency();
        k.TotalRegistros = q.Fields(3).AsInteger();
        // With one unit each at 1, 2 and 3 the total is 6, and a kit priced at 10 differs by 4. An
        // empty kit priced at 7 would show a difference of 7 without the case below.
        k.TotalVenda = q.Fields(4).AsCurrency();
        // A kit without components shows 0 for all three.
        k.Diferenca = k.TotalRegistros == 0 ? platform::base::Currency() : k.Preco - k.TotalVenda;
        d.Kits.append(k);
        q.Next();
    }
    // The same query object is opened again for the components, so its first result is closed
    // here.
    q.Close();
    // The short report leaves Componentes empty, though TotalRegistros still holds the count.
    if (!Analitico)
        return d;
    // The component rows in the kits' order, attached by walking both lists together.
    q.Open(QStringLiteral(
        "select C.ID_PRODUTO, C.ID_PRODUTO_KIT, P.PROD_DESCRICAO, P.PROD_IDUNIDADE, "
        "cast(C.QUANTIDADE as double precision), cast(C.QUANTIDADE * P.PROD_VLRCOMPRA as "
        "numeric(18, 4)), cast(C.QUANTIDADE * P.PROD_VLRUNITARIO as numeric(18, 4)) from "
        "TB_PRODUTO_KIT C inner join TBPRODUTO K on K.PROD_IDPRODUTO = C.ID_PRODUTO inner join "
        "TBPRODUTO P on P.PROD_IDPRODUTO = C.ID_PRODUTO_KIT where K.PROD_PERMITE_KIT = 'S' order "
        "by K.PROD_DESCRICAO, K.PROD_IDPRODUTO, C.ID_PRODUTO_KIT"));
    int kit = 0;
    // A row whose owner is not the current kit moves the kit forward and keeps the row, which is
    // how kits without components are passed over. This works only while both statements sort by
    // description and then code. In another order, a row whose kit has already been passed would
    // run the index to the end and the remaining rows would be lost.
    while (!q.Eof() && kit < d.Kits.size()) {
        const int dono = q.Fields(0).AsInteger();
        if (d.Kits[kit].Codigo != dono) {
            ++kit;
            continue;
        }
        // Cost and sale are for the whole quantity of the component in the kit, not for one unit.
        d.Kits[kit].Componentes.append({q.Fields(1).AsInteger(), q.Fields(2).AsString(),
                                        q.Fields(3).AsString().trimmed(), q.Fields(4).AsFloat(),
                                        q.Fields(5).AsCurrency(), q.Fields(6).AsCurrency()});
        q.Next();
    }
    return d;
}

TDadosVencimento TConsultaVencimentoFireDAC::Consultar(const TPeriodoVencimento& Periodo) {
    ValidarPeriodoRelatorio(Periodo.Inicio, Periodo.Fim);
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const framework::TCabecalhoEmpresaRelatorio e =
        framework::LerCabecalhoEmpresaObrigatorio(*conexao);
    TDadosVencimento d{e.RazaoSocial, e.Endereco, e.Numero, e.Complemento, {}};
    Query q(*conexao);
    // The distinct merges entry lines that agree in product, entry date, expiry and stock. The
    // stock is the product's balance, entries minus exits, not that of the batch: a product with
    // 10 in stock and two expiry dates in the period shows 10 on both rows.
    q.Open(QStringLiteral(
               "select distinct I.NFEI_IDPRODUTO, P.PROD_DESCRICAO, N.NFE_DTENTRADA, "
               "I.NFEI_DTVENCIMENTO, P.PROD_QTENTRADAS - P.PROD_QTSAIDAS from TBNFENTRADAITEM I "
               "inner join TBNFENTRADA N on N.NFE_IDNFENTRADA = I.NFEI_IDNFENTRADA inner join "
               "TBPRODUTO P on P.PROD_IDPRODUTO = I.NFEI_IDPRODUTO where I.NFEI_DTVENCIMENTO "
               "between :Inicio and :Fim and P.PROD_QTENTRADAS - P.PROD_QTSAIDAS > 0 order by "
               "I.NFEI_DTVENCIMENTO, I.NFEI_IDPRODUTO, N.NFE_DTENTRADA"),
           {Periodo.Inicio, Periodo.Fim});
    // Read once, so every row counts its days from the same date even if the loop runs past
    // midnight.
    const QDate hoje = QDate::currentDate();
    while (!q.Eof()) {
        TItemVencimento i;
        i.Codigo = q.Fields(0).AsInteger();
        i.Descricao = q.Fields(1).AsString();
        // An entry without a date keeps the default invalid QDateTime.
        if (!q.Fields(2).IsNull())
            i.Entrada = q.Fields(2).AsDateTime();
        i.Vencimento = q.Fields(3).AsDateTime();
        // Only the date part is compared: a batch that expires today gives 0 at any hour, one that
        // expired two days ago gives -2.
        i.Dias = hoje.daysTo(i.Vencimento.date());
        i.Estoque = q.Fields(4).AsCurrency();
        d.Itens.append(i);
        q.Next();
    }
    if (d.Itens.isEmpty())
        throw framework::EInvalidOpException(kNenhumVencimento);
    return d;
}

TOpcoesListagemProduto TConsultaListagemProdutoFireDAC::ConsultarOpcoes() {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    TOpcoesListagemProduto o;
    Query q(*conexao);
    // One query object serves the three lists in turn, hence the close at the end. Each statement
    // must select the code first and the name second.
    const auto ler = [&q](const QString& sql, QVector<TOpcaoListagemProduto>& destino) {
        q.Open(sql);
        while (!q.Eof()) {
            destino.append({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
            q.Next();
        }
        q.Close();
    };
    ler(QStringLiteral("select MAR_IDMARCA, MAR_DESCRICAO from TBMARCA order by MAR_DESCRICAO"),
        o.Marcas);
    ler(QStringLiteral("select DEP_IDDEPARTAMENTO, DEP_DESCRICAO from TBDEPARTAMENTO order by "
                       "DEP_DESCRICAO"),
        o.Departamentos);
    ler(QStringLiteral("select SEC_IDSECAO, SEC_DESCRICAO from TBSECAO order by SEC_DESCRICAO"),
        o.Secoes);
    return o;
}

TDadosListagemProduto TConsultaListagemProdutoFireDAC::Consultar(
    const TCriteriosListagemProduto& c) {
    // Ordem is the index into the array below, so a value outside 0 to 2 has to stop here.
    if (c.Ordem < 0 || c.Ordem > 2)
        throw framework::EArgumentException(kSelecioneOrdenacao);
    // A column name can't be a bound parameter, so the sort column is picked from this fixed list
    // and no text of the caller reaches the order by.
    static const char* const ordens[] = {"P.PROD_IDPRODUTO", "P.PROD_DESCRICAO",
                                         "P.PROD_VLRUNITARIO"};
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const framework::TCabecalhoEmpresaRelatorio e =
        framework::LerCabecalhoEmpresaObrigatorio(*conexao);
    TDadosListagemProduto d{e.RazaoSocial, e.Endereco, e.Numero, e.Complemento, {}};
    // Fixed conditions, each only when its criterion is set; the values are bound.
    QString sql;
    // The values carry no names, so each must be appended in the same order as its marker enters
    // the statement.
    QVariantList valores;
    // Both statements return the same first five columns and differ from the sixth on. The tax
    // list takes only the active filter and the order; brand, department, section, description,
    // scale and stock criteria have no effect on it.
    if (c.PisCofins) {
        sql = QStringLiteral(
            "select P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_ATIVO, P.PROD_VLRCOMPRA, "
            "P.PROD_VLRUNITARIO, case when P.PROD_INCIDEPIS = 'S' then 'SIM' else 'NAO' end, case "
            "when P.PROD_INCIDECOFINS = 'S' then 'SIM' else 'NAO' end from TBPRODUTO P where "
            "(P.PROD_INCIDEPIS = 'S' or P.PROD_INCIDECOFINS = 'S')");
    } else {
        // The condition that always holds lets every filter below begin with "and", whichever of
        // them is the first to apply.
        sql = QStringLiteral(
            "select P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_ATIVO, P.PROD_VLRCOMPRA, "
            "P.PROD_VLRUNITARIO, (select first 1 E.EAN_CODEAN from TBEAN E where E.EAN_IDPRODUTO "
            "= P.PROD_IDPRODUTO order by E.EAN_CODEAN), M.MAR_DESCRICAO, P.PROD_QTENTRADAS - "
            "P.PROD_QTSAIDAS, P.PROD_ESTMINIMO, P.PROD_ESTMAXIMO from TBPRODUTO P inner join "
            "TBMARCA M on M.MAR_IDMARCA = P.PROD_IDMARCA where 1 = 1");
        if (c.SomenteBalanca)
            sql += QStringLiteral(" and P.PROD_BALANCA = 'S'");
        if (c.ComEstoque)
            sql += QStringLiteral(" and P.PROD_QTENTRADAS - P.PROD_QTSAIDAS > 0");
        // Pairs each code with its condition, so that text and value are added together or not at
        // all. Zero and negative codes add nothing.
        const struct {
            int valor;
            const char* condicao;
        } opcionais[] = {{c.Marca, " and P.PROD_IDMARCA = :MARCA"},
                         {c.Departamento, " and P.PROD_IDDEPARTAMENTO = :DEPARTAMENTO"},
                         {c.Secao, " and P.PROD_IDSECAO = :SECAO"}};
        for (const auto& o : opcionais)
            if (o.valor > 0) {
                sql += QString::fromLatin1(o.condicao);
                valores.append(o.valor);
            }
        // Blank text counts as no filter. The match is a plain prefix, so a % or _ typed by the
        // user has no special meaning.
        if (!c.Descricao.trimmed().isEmpty()) {
            sql += QStringLiteral(" and P.PROD_DESCRICAO starting with :DESCRICAO");
            valores.append(c.Descricao.trimmed());
        }
    }
    if (c.SomenteAtivos)
        sql += QStringLiteral(" and P.PROD_ATIVO = 'S'");
    // The code as second key gives products with equal descriptions or prices a fixed order. Ordem
    // 2, for example, sorts by P.PROD_VLRUNITARIO and then P.PROD_IDPRODUTO.
    sql += QStringLiteral(" order by %1, P.PROD_IDPRODUTO").arg(QLatin1String(ordens[c.Ordem]));
    Query q(*conexao);
    q.Open(sql, valores);
    while (!q.Eof()) {
        TLinhaListagemProduto l;
        l.Codigo = q.Fields(0).AsInteger();
        l.Descricao = q.Fields(1).AsString();
        l.Ativo = q.Fields(2).AsString();
        l.Compra = q.Fields(3).AsCurrency();
        l.Venda = q.Fields(4).AsCurrency();
        // Must test the same flag that chose the statement, since columns 5 and up mean different
        // things and the tax list has only seven columns.
        if (c.PisCofins) {
            l.IncidePis = q.Fields(5).AsString();
            l.IncideCofins = q.Fields(6).AsString();
        } else {
            l.EAN = q.Fields(5).AsString().trimmed();
            l.Marca = q.Fields(6).AsString();
            l.Estoque = q.Fields(7).AsCurrency();
            l.Minimo = q.Fields(8).AsCurrency();
            l.Maximo = q.Fields(9).AsCurrency();
        }
        d.Linhas.append(l);
        q.Next();
    }
    if (d.Linhas.isEmpty())
        throw framework::EInvalidOpException(kNenhumProdutoListagem);
    return d;
}

// Filters by department only when the code is above zero, then keeps null amounts apart from zero
// ones.
TDadosMargemContribuicao TConsultaMargemContribuicaoFireDAC::Consultar(int Departamento) {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const framework::TCabecalhoEmpresaRelatorio e = framework::LerCabecalhoEmpresa(*conexao);
    TDadosMargemContribuicao d{e.RazaoSocial, e.Endereco, e.Numero, e.Complemento, {}};
    QString sql = QStringLiteral(
        "select ID_PRODUTO, DESCRICAO, VL_COMPRA, VL_UNITARIO, VL_CUSTOREPOSICAO, "
        "VL_MGCONTRIBUICAO from PR_PRODUTO_MARGEMCONTRIBUICAO");
    QVariantList valores;
    if (Departamento > 0) {
        sql += QStringLiteral(" where ID_DEPARTAMENTO = :DEPARTAMENTO");
        valores.append(Departamento);
    }
    Query q(*conexao);
    q.Open(sql, valores);
    // A null column becomes an empty QVariant instead of an amount of 0, so the report can tell a
    // missing cost from a cost of zero.
    const auto valor = [&q](int i) {
        return q.Fields(i).IsNull() ? QVariant() : QVariant::fromValue(q.Fields(i).AsCurrency());
    };
    while (!q.Eof()) {
        d.Itens.append({q.Fields(0).AsInteger(), q.Fields(1).AsString(), valor(2), valor(3),
                        valor(4), valor(5)});
        q.Next();
    }
    if (d.Itens.isEmpty())
        throw framework::EInvalidOpException(kNenhumProdutoDepartamento);
    return d;
}

// Supplies codes that Consultar accepts as its department. An empty table gives an empty list
// here, not an exception.
QVector<TDepartamentoMargemContribuicao> TConsultaMargemContribuicaoFireDAC::ListarDepartamentos() {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    QVector<TDepartamentoMargemContribuicao> r;
    Query q(*conexao);
    q.Open(
        QStringLiteral("select DEP_IDDEPARTAMENTO, DEP_DESCRICAO from TBDEPARTAMENTO order by "
                       "DEP_DESCRICAO"));
    while (!q.Eof()) {
        r.append({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
        q.Next();
    }
    return r;
}

}  // namespace products
