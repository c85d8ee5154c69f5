/*
 * Turns an analysis definition into SQL texts and binds the parameters they contain.
 * MontarPlanoSQLAnalise validates the definition, turns its filters into conditions and chains two
 * common table expressions: Base, the rows of the data set, and Recorte, the rows left by the
 * filters. Detail, subtotal and total statements then group Recorte with the same measures. For
 * the sales sets they read TMP_CA_RECORTE instead, so Carga must be run before them on the same
 * working table. A filter's position in Filtros names its parameter, :Filtro0 onwards, and the
 * conditions, the block inputs and the binding all rely on that numbering.
 */
#include "analytics/analyses/store/plano_sql_analise.h"

#include "analytics/analyses/core/catalogo_analise.h"
#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/validacao_analise.h"
#include "analytics/dashboard/store/sql_vendas_central.h"
#include "platform/db/query.h"

namespace analytics {
namespace {

// The names of a document's customer and seller, as the sales base gives them.
const char* const kNomeCliente = "coalesce(CL.CLI_RAZAOSOCIAL, 'Sem identificação')";
const char* const kNomeVendedor = "coalesce(U.USU_APELIDO, 'Sem vendedor')";

// CLIENTES is the sales set restricted to identified customers, so both sets share the base, the
// discount measure and the working table.
bool Vendas(const QString& conjunto) {
    return conjunto == QLatin1String("VENDAS") || conjunto == QLatin1String("CLIENTES");
}

// The expression of a field by its code (grouping and label), after the catalogue lookup.
QString Expressao(const QString& conjunto, const QString& campo, bool rotulo) {
    // The returned field is not used. The table below is common to all the sets, so this call is
    // the only point here where the field is looked up within its set.
    CampoDoConjunto(ConjuntoAnalise(conjunto), campo);
    // A null label means that the group expression is also the label. Codes that may be null
    // become -2, so rows without a seller or brand form a group of their own that an equality
    // filter can find; a comparison with null would never be true. The month is padded, 3 becoming
    // 03, so that sorting the text follows the calendar.
    static const struct {
        const char* codigo;
        const char* grupo;
        const char* rotulo;
    } kCampos[] = {
        {"MES",
         "cast(extract(year from EMISSAO) as varchar(4)) || '-' || lpad(cast(extract(month from "
         "EMISSAO) as varchar(2)), 2, '0')",
         nullptr},
        {"DIA", "cast(EMISSAO as date)", nullptr},
        {"VENDEDOR", "coalesce(VENDEDOR, -2)", "VENDEDOR_NOME"},
        {"CLIENTE", "coalesce(CLIENTE, -2)", "CLIENTE_NOME"},
        {"PRODUTO", "coalesce(PRODUTO, -2)", "PRODUTO_NOME"},
        {"DEPARTAMENTO", "coalesce(DEPARTAMENTO, -2)", "DEPARTAMENTO_NOME"},
        {"MARCA", "coalesce(MARCA, -2)", "MARCA_NOME"},
        {"PESSOA", "PESSOA", "PESSOA_NOME"},
        {"ORIGEM", "ORIGEM", nullptr},
        {"UNIDADE", "UNIDADE", nullptr},
        {"TIPO", "TIPO", nullptr},
        {"FAIXA", "FAIXA", nullptr},
        {"VENCIMENTO", "VENCIMENTO", nullptr},
    };
    for (const auto& c : kCampos) {
        if (campo == QLatin1String(c.codigo)) {
            // The label is used only if it was asked for and exists: VENDEDOR gives VENDEDOR_NOME,
            // while DIA gives its cast in both cases.
            return QString::fromLatin1(rotulo && c.rotulo ? c.rotulo : c.grupo);
        }
    }
    throw EArgumentoAnalise(
        QString::fromUtf8("Campo não é um agrupamento disponível: %1.").arg(campo));
}

// Builds the condition of one filter with its value left as a parameter, never written into the
// text. Filter 0 for equality on VENDEDOR gives "coalesce(VENDEDOR, -2) = :Filtro0".
QString SQLCondicao(const QString& conjunto, const TFiltroAnalise& f, int indice) {
    const QString parametro = QStringLiteral(":Filtro%1").arg(indice);
    switch (f.Operador) {
        case TOperadorFiltroAnalise::ofIgual:
            return ExpressaoGrupoAnalise(conjunto, f.Campo) + QStringLiteral(" = ") + parametro;
        case TOperadorFiltroAnalise::ofContem:
            // Searches the label, so the user types part of a name and not of a code. Firebird's
            // containing ignores case.
            return ExpressaoRotuloAnalise(conjunto, f.Campo) + QStringLiteral(" containing ") +
                   parametro;
        case TOperadorFiltroAnalise::ofMaiorIgual:
            return ExpressaoGrupoAnalise(conjunto, f.Campo) + QStringLiteral(" >= ") + parametro;
        case TOperadorFiltroAnalise::ofMenorIgual:
            return ExpressaoGrupoAnalise(conjunto, f.Campo) + QStringLiteral(" <= ") + parametro;
    }
    // The switch has no default; an operator value outside the enumeration comes here.
    throw EArgumentoAnalise(QString::fromUtf8("Operador inválido no filtro %1.").arg(f.Campo));
}

// Finds the filter from the digits after the six letters of "Filtro" and binds its value with the
// type of the field's key.
void VincularFiltro(platform::db::Param& p, const TDefinicaoAnalise& d, const QString& nome) {
    bool ok = false;
    const int indice = nome.mid(6).toInt(&ok);
    // Writing the number back and comparing refuses forms such as Filtro03, which would convert to
    // a valid index but are never generated by SQLCondicao.
    if (!ok || indice < 0 || indice >= d.Filtros.size() || nome.mid(6) != QString::number(indice)) {
        throw EArgumentoAnalise(QString::fromUtf8("Parâmetro desconhecido: %1.").arg(nome));
    }
    const TFiltroAnalise& f = d.Filtros.at(indice);
    const QString valor = AparadoAnalise(f.Valor);
    // A value made only of blanks counts as missing. The trimmed copy serves this test and the two
    // parsers; text filters are bound as typed.
    if (valor.isEmpty()) {
        throw EArgumentoAnalise(QString::fromUtf8("Informe o filtro %1.").arg(f.Campo));
    }
    // Comes before the look at the key type because a contains filter compares names, even on a
    // field whose key is an integer.
    if (f.Operador == TOperadorFiltroAnalise::ofContem) {
        p.SetValue(f.Valor);
        return;
    }
    // The types bound below must agree with those that SQLEntradasBlocoAnalise declares for the
    // same filter: integer, date or text.
    const TCampoAnalise campo = CampoDoConjunto(ConjuntoAnalise(d.Conjunto), f.Campo);
    if (campo.TipoChave == TTipoCampoAnalise::tcInteiro) {
        qint32 codigo = 0;
        if (!TentarLerCodigoFiltro(valor, codigo)) {
            throw EArgumentoAnalise(
                QString::fromUtf8("Informe um código inteiro no filtro %1.").arg(f.Campo));
        }
        p.SetValue(codigo);
    } else if (campo.TipoChave == TTipoCampoAnalise::tcData) {
        QDate data;
        if (!TentarLerDataFiltro(valor, data)) {
            throw EArgumentoAnalise(
                QString::fromUtf8("Informe uma data válida no formato aaaa-mm-dd no filtro %1.")
                    .arg(f.Campo));
        }
        p.SetValue(data);
    } else {
        p.SetValue(f.Valor);
    }
}

}  // namespace

// The form used for grouping, ordering and comparing; it yields the key, not the name.
QString ExpressaoGrupoAnalise(const QString& Conjunto, const QString& Campo) {
    return Expressao(Conjunto, Campo, false);
}

// The form shown to the user. Grouped statements have to wrap it in max, as it is not part of
// their group by.
QString ExpressaoRotuloAnalise(const QString& Conjunto, const QString& Campo) {
    return Expressao(Conjunto, Campo, true);
}

// A document takes one row per item, so documents are counted by distinct key and not by rows. The
// coalesce makes an empty cut add up to 0 instead of null.
QString SQLMedidasAnalise(const QString& Conjunto) {
    QString s = QStringLiteral(
        "coalesce(sum(VALOR), 0) as VALOR, count(distinct CHAVE_DOCUMENTO) as CONTAGEM");
    // The base of FINANCEIRO has neither quantity nor unit. Elsewhere, UNIDADES tells how many
    // different units went into the summed quantity: 2 means that, for instance, pieces and kilos
    // were added together.
    if (Conjunto != QLatin1String("FINANCEIRO")) {
        s += QStringLiteral(
            ", coalesce(sum(QUANTIDADE), 0) as QUANTIDADE, count(distinct UNIDADE) as UNIDADES");
    }
    if (Vendas(Conjunto)) {
        s += QStringLiteral(", coalesce(sum(DESCONTO), 0) as DESCONTO");
    }
    return s;
}

// Returns an unfinished statement: it ends with the closing bracket of Base and has no select, so
// that the caller can add ", Recorte as" to it. Campos and Unidades decide which names are joined,
// and matter only to the sales sets.
QString SQLBaseAnalise(const QString& Conjunto, const QStringList& Campos, bool Unidades) {
    if (Vendas(Conjunto)) {
        // The items without their names; each name is joined only where a grouping field or
        // a filter reads it, so that a year of items is not looked up five times a row.
        const bool clientes = Conjunto == QLatin1String("CLIENTES");
        // CLIENTES needs this join even if no field asks for the customer, because its closing
        // where reads CL.
        const bool cliente = clientes || Campos.contains(QStringLiteral("CLIENTE"));
        const bool vendedor = Campos.contains(QStringLiteral("VENDEDOR"));
        const bool departamento = Campos.contains(QStringLiteral("DEPARTAMENTO"));
        const bool marca = Campos.contains(QStringLiteral("MARCA"));
        // The department and the brand are reached through the product row, so either of them
        // requires the product join. Unidades requires it too, for the UNIDADE column.
        const bool produto =
            Unidades || departamento || marca || Campos.contains(QStringLiteral("PRODUTO"));
        // The dashboard's own filters stay out: the centre filters its cut itself.
        QString base = SQLItensSemFiltrosCentral(SQLItensVendasCentral());
        base.chop(1);  // the closing line break, so that Base follows the comma
        base += QStringLiteral(
            ",\nBase as (\n"
            "  select M.ORIGEM, M.SERIE, M.DOCUMENTO, M.EMISSAO, M.CLIENTE, M.VENDEDOR, "
            "M.PRODUTO, M.QUANTIDADE, M.VALOR, M.DESCONTO,\n");
        // Each optional piece ends in a comma. That works because CHAVE_DOCUMENTO, which is always
        // present, closes the column list.
        if (produto) {
            base += QStringLiteral(
                "    coalesce(P.PROD_DESCRICAO, 'Produto sem cadastro') as PRODUTO_NOME, "
                "coalesce(P.PROD_IDDEPARTAMENTO, -2) as DEPARTAMENTO, P.PROD_IDMARCA as MARCA,\n"
                "    coalesce(P.PROD_IDUNIDADE, '?') as UNIDADE,\n");
        }
        if (departamento) {
            base += QStringLiteral(
                "    coalesce(DP.DEP_DESCRICAO, 'Sem departamento') as DEPARTAMENTO_NOME,\n");
        }
        if (cliente) {
            base += QStringLiteral("    ") + QString::fromUtf8(kNomeCliente) +
                    QStringLiteral(
                        " as CLIENTE_NOME, iif(CL.CLI_IDCLIENTE > 0, 1, 0) as "
                        "CLIENTE_IDENTIFICADO,\n");
        }
        if (vendedor) {
            base += QStringLiteral("    ") + QString::fromLatin1(kNomeVendedor) +
                    QStringLiteral(" as VENDEDOR_NOME,\n");
        }
        if (marca) {
            base += QStringLiteral("    coalesce(B.MAR_DESCRICAO, 'Sem marca') as MARCA_NOME,\n");
        }
        // Origin and series are part of the key, so number 250 of two origins or of two series
        // counts as two documents.
        base += QStringLiteral(
            "    M.ORIGEM || '/' || cast(M.SERIE as varchar(12)) || '/' || cast(M.DOCUMENTO as "
            "varchar(24)) as CHAVE_DOCUMENTO\n"
            "  from Movimento M\n");
        // This join must precede those of department and brand, whose conditions read P.
        if (produto) {
            base += QStringLiteral("  left join TBPRODUTO P on P.PROD_IDPRODUTO = M.PRODUTO\n");
        }
        if (departamento) {
            base += QStringLiteral(
                "  left join TBDEPARTAMENTO DP on DP.DEP_IDDEPARTAMENTO = P.PROD_IDDEPARTAMENTO\n");
        }
        if (cliente) {
            base += QStringLiteral("  left join TBCLIENTE CL on CL.CLI_IDCLIENTE = M.CLIENTE\n");
        }
        if (vendedor) {
            base += QStringLiteral("  left join TBUSUARIO U on U.USU_IDUSUARIO = M.VENDEDOR\n");
        }
        if (marca) {
            base += QStringLiteral("  left join TBMARCA B on B.MAR_IDMARCA = P.PROD_IDMARCA\n");
        }
        // Comparing a column of the left-joined table drops the rows that found no customer, as
        // well as customers with code 0 or below.
        if (clientes) {
            base += QStringLiteral("  where CL.CLI_IDCLIENTE > 0\n");
        }
        return base + QStringLiteral(")");
    }
    // One row per active product. Quantity is entries minus exits, and value is that quantity
    // times the purchase price: 120 in, 45 out at 2.50 gives 75 and 187.50. The product code
    // serves as document key, so CONTAGEM counts products here.
    if (Conjunto == QLatin1String("ESTOQUE")) {
        return QStringLiteral(
            "with Base as (\n"
            "  select P.PROD_IDPRODUTO as PRODUTO, P.PROD_DESCRICAO as PRODUTO_NOME,\n"
            "    P.PROD_IDDEPARTAMENTO as DEPARTAMENTO,\n"
            "    coalesce(D.DEP_DESCRICAO, 'Sem departamento') as DEPARTAMENTO_NOME,\n"
            "    P.PROD_IDMARCA as MARCA, coalesce(M.MAR_DESCRICAO, 'Sem marca') as MARCA_NOME,\n"
            "    coalesce(P.PROD_IDUNIDADE, '?') as UNIDADE,\n"
            "    coalesce(P.PROD_QTENTRADAS, 0) - coalesce(P.PROD_QTSAIDAS, 0) as QUANTIDADE,\n"
            "    (coalesce(P.PROD_QTENTRADAS, 0) - coalesce(P.PROD_QTSAIDAS, 0)) * "
            "coalesce(P.PROD_VLRCOMPRA, 0) as VALOR,\n"
            "    cast(P.PROD_IDPRODUTO as varchar(24)) as CHAVE_DOCUMENTO\n"
            "  from TBPRODUTO P\n"
            "  left join TBDEPARTAMENTO D on D.DEP_IDDEPARTAMENTO = P.PROD_IDDEPARTAMENTO\n"
            "  left join TBMARCA M on M.MAR_IDMARCA = P.PROD_IDMARCA\n"
            "  where P.PROD_ATIVO = 'S'\n"
            ")");
    }
    // Joins open receivables and payables. The prefixes keep customer 7 (C/7) apart from supplier
    // 7 (F/7), and likewise the titles (R/ and P/). The bands are tested from the latest due date
    // back: with the 31st as reference, the 31st is "A vencer / hoje", the 24th is in "1 a 7 dias"
    // and the 23rd in "8 a 30 dias". The period includes its start and excludes its end, and a
    // title without a due date is left out.
    if (Conjunto == QLatin1String("FINANCEIRO")) {
        return QStringLiteral(
            "with Titulos (TIPO, PESSOA, PESSOA_NOME, VENCIMENTO, VALOR, CHAVE_DOCUMENTO, "
            "CODIGO) as (\n"
            "  select cast('Receber' as varchar(10)), 'C/' || cast(coalesce(R.REC_IDCLIENTE, -2) "
            "as varchar(20)),\n"
            "    coalesce(C.CLI_RAZAOSOCIAL, 'Cliente sem cadastro'), R.REC_DTVENCIMENTO,\n"
            "    R.REC_VALOR - coalesce(R.REC_VALOR_AMORTIZADO, 0) - "
            "coalesce(R.REC_VALOR_RESTANTE, 0),\n"
            "    'R/' || cast(R.REC_IDRECEBER as varchar(24)), R.REC_IDRECEBER\n"
            "  from TBCONTAR R\n"
            "  left join TBCLIENTE C on C.CLI_IDCLIENTE = R.REC_IDCLIENTE\n"
            "  where R.REC_SITUACAO = 'A'\n"
            "  union all\n"
            "  select cast('Pagar' as varchar(10)), 'F/' || cast(coalesce(P.PAG_IDFORNECEDOR, -2) "
            "as varchar(20)),\n"
            "    coalesce(F.FOR_RAZAOSOCIAL, 'Fornecedor sem cadastro'), P.PAG_DTVENCIMENTO, "
            "P.PAG_VALOR,\n"
            "    'P/' || cast(P.PAG_IDPAGAR as varchar(24)), P.PAG_IDPAGAR\n"
            "  from TBCONTAP P\n"
            "  left join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = P.PAG_IDFORNECEDOR\n"
            "  where P.PAG_SITUACAO = 'A'\n"
            "),\n"
            "Base as (\n"
            "  select T.*, cast(case\n"
            "      when T.VENCIMENTO >= :Referencia then 'A vencer / hoje'\n"
            "      when T.VENCIMENTO >= dateadd(-7 day to cast(:Referencia as date)) then '1 a 7 "
            "dias'\n"
            "      when T.VENCIMENTO >= dateadd(-30 day to cast(:Referencia as date)) then '8 a "
            "30 dias'\n"
            "      else 'Acima de 30 dias' end as varchar(30)) as FAIXA\n"
            "  from Titulos T\n"
            "  where T.VENCIMENTO >= :Inicio and T.VENCIMENTO < :FimExclusivo\n"
            ")");
    }
    throw EArgumentoAnalise(QStringLiteral("Conjunto desconhecido: %1.").arg(Conjunto));
}

// Bit i of Mascara includes Grupos[i], with its key as Gi and its label as Li. The number is the
// position in Grupos and not in the select: mask 5 over three groups returns G0, L0, G2 and L2, so
// a column keeps its name in every subtotal.
QString SQLAgrupamentoAnalise(const QString& Recorte, const QString& Conjunto,
                              const QStringList& Grupos, int Mascara) {
    QStringList itens;
    QStringList expressoes;
    for (int i = 0; i < Grupos.size(); ++i) {
        if (Mascara & (1 << i)) {
            const QString grupo = ExpressaoGrupoAnalise(Conjunto, Grupos.at(i));
            // The label is outside the group by, so max picks one of the names found for the key.
            itens << QStringLiteral("%1 as G%2").arg(grupo).arg(i)
                  << QStringLiteral("max(%1) as L%2")
                         .arg(ExpressaoRotuloAnalise(Conjunto, Grupos.at(i)))
                         .arg(i);
            expressoes << grupo;
        }
    }
    // Recorte has to end in a blank, since the select is attached to it directly.
    QString s = Recorte + QStringLiteral("select first 5001 ");
    // With mask 0 there are no groups, and the statement returns one row with the measures of the
    // whole cut.
    if (!itens.isEmpty()) {
        s += itens.join(QStringLiteral(", ")) + QStringLiteral(", ");
    }
    s += SQLMedidasAnalise(Conjunto) + QStringLiteral(" from Recorte");
    // Ordering by the same expressions as the grouping returns the rows sorted by key, not by
    // label.
    if (!expressoes.isEmpty()) {
        const QString lista = expressoes.join(QStringLiteral(", "));
        s += QStringLiteral(" group by ") + lista + QStringLiteral(" order by ") + lista;
    }
    return s;
}

// Writes the statement that fills TMP_CA_RECORTE from the filtered rows. A document with two items
// in pieces and one in kilos gives two rows, one per unit, unless a product field in Grupos splits
// them further. The insert matches by position, so colunas and saida must grow in step.
QString SQLCargaRecorteAnalise(const QString& Recorte, const QStringList& Grupos) {
    // Columns of a document (equal on all of its items) are carried with max, and its
    // customer's and seller's names are looked up once a row after the grouping; the product
    // fields grouped on stay keys of the row with their names.
    QStringList colunas = {QStringLiteral("ORIGEM"), QStringLiteral("SERIE"),
                           QStringLiteral("DOCUMENTO"), QStringLiteral("UNIDADE")};
    // The keys start as these four columns and gain only product codes. Everything else in valores
    // must be inside max or sum, or the group by would be invalid.
    QStringList chaves = colunas;
    QStringList valores = colunas;
    static const char* const kProduto[][2] = {{"PRODUTO", "PRODUTO_NOME"},
                                              {"DEPARTAMENTO", "DEPARTAMENTO_NOME"},
                                              {"MARCA", "MARCA_NOME"}};
    for (const auto& c : kProduto) {
        const QString chave = QString::fromLatin1(c[0]);
        if (Grupos.contains(chave)) {
            const QString nome = QString::fromLatin1(c[1]);
            colunas << chave << nome;
            chaves << chave;
            // Both %1 marks are replaced by the same name, so the aggregate keeps the column's
            // name for the outer select.
            valores << chave << QStringLiteral("max(%1) as %1").arg(nome);
        }
    }
    for (const char* coluna : {"CHAVE_DOCUMENTO", "EMISSAO", "CLIENTE", "VENDEDOR"}) {
        colunas << QString::fromLatin1(coluna);
        valores << QStringLiteral("max(%1) as %1").arg(QString::fromLatin1(coluna));
    }
    // Sums can be summed again by the later statements, so the totals do not change by being
    // computed from the reduced rows.
    for (const char* soma : {"QUANTIDADE", "VALOR", "DESCONTO"}) {
        colunas << QString::fromLatin1(soma);
        valores << QStringLiteral("sum(%1) as %1").arg(QString::fromLatin1(soma));
    }
    const QString virgula = QStringLiteral(", ");
    QStringList saida;
    // Must run before the customer and seller names are added to colunas: F does not have those
    // two columns, they come from the joins below.
    for (const QString& c : colunas) {
        saida << QStringLiteral("F.") + c;
    }
    QString juncoes;
    // Without this grouping, the name is left out of the insert altogether and the join is spared.
    if (Grupos.contains(QStringLiteral("CLIENTE"))) {
        colunas << QStringLiteral("CLIENTE_NOME");
        saida << QString::fromUtf8(kNomeCliente);
        juncoes += QStringLiteral(" left join TBCLIENTE CL on CL.CLI_IDCLIENTE = F.CLIENTE");
    }
    if (Grupos.contains(QStringLiteral("VENDEDOR"))) {
        colunas << QStringLiteral("VENDEDOR_NOME");
        saida << QString::fromLatin1(kNomeVendedor);
        juncoes += QStringLiteral(" left join TBUSUARIO U on U.USU_IDUSUARIO = F.VENDEDOR");
    }
    // The insert takes the whole with clause as its source: Recorte comes after the column list,
    // the inner select groups it as F, and the names are joined outside.
    return QStringLiteral("insert into TMP_CA_RECORTE (") + colunas.join(virgula) +
           QStringLiteral(") ") + Recorte + QStringLiteral("select ") + saida.join(virgula) +
           QStringLiteral(" from (select ") + valores.join(virgula) +
           QStringLiteral(" from Recorte group by ") + chaves.join(virgula) +
           QStringLiteral(") F") + juncoes;
}

// Unidades marks a run; without it, the names of the grouping fields are not asked of the base.
// The definition must pass validation before any text is built.
TPlanoSQLAnalise MontarPlanoSQLAnalise(const TDefinicaoAnalise& Definicao, bool Unidades) {
    // All the validation messages are shown together, one per line, instead of stopping at the
    // first.
    const QStringList mensagens = ValidarDefinicaoAnalise(Definicao);
    if (!mensagens.isEmpty()) {
        throw EArgumentoAnalise(mensagens.join(QStringLiteral("\r\n")));
    }
    if (EhPainelAnalise(Definicao)) {
        throw EArgumentoAnalise(QString::fromUtf8("Painel não é um conjunto SQL."));
    }
    const QString& conjunto = Definicao.Conjunto;
    QStringList condicoes;
    // The index given here becomes the parameter's number, so the binding must later receive the
    // same definition with its filters in the same order.
    for (int i = 0; i < Definicao.Filtros.size(); ++i) {
        condicoes << SQLCondicao(conjunto, Definicao.Filtros.at(i), i);
    }
    TPlanoSQLAnalise p;
    // Rows come before columns, which fixes the meaning of the mask bits: with two row fields and
    // one column field, bits 0 and 1 are the rows and bit 2 is the column.
    p.Grupos = Definicao.Linhas + Definicao.Colunas;
    // The base's names: the filters' fields and, for a run, the product fields grouped on (a
    // run looks the customer's and seller's names up after reading the cut; a drill-down
    // shows none of the groups' names).
    QStringList campos;
    for (const QString& g : p.Grupos) {
        if (Unidades && g != QLatin1String("CLIENTE") && g != QLatin1String("VENDEDOR")) {
            campos << g;
        }
    }
    for (const TFiltroAnalise& f : Definicao.Filtros) {
        campos << f.Campo;
    }
    // Filters are applied in a second expression because they use the aliases of Base, such as
    // VENDEDOR_NOME, which do not exist inside its own where.
    p.Recorte = SQLBaseAnalise(conjunto, campos, Unidades) +
                QStringLiteral(", Recorte as (select * from Base");
    if (!condicoes.isEmpty()) {
        p.Recorte += QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
    }
    p.Recorte += QStringLiteral(") ");
    // The sales cut is read once into the working table, one row per document, unit and the
    // product fields grouped on; every statement below groups those rows with the same sums
    // (a document and a unit stay whole in a row, so the distinct counts are kept).
    QString leitura = p.Recorte;
    // For the other sets Carga stays empty and each statement carries the full Base and Recorte
    // text, reading the tables again.
    if (Vendas(conjunto)) {
        p.Carga = SQLCargaRecorteAnalise(p.Recorte, p.Grupos);
        leitura = QStringLiteral("with Recorte as (select * from TMP_CA_RECORTE) ");
    }
    const int n = static_cast<int>(p.Grupos.size());
    // The mask with every group: 3 for two groups, 7 for three, 0 for none.
    const int todas = (1 << n) - 1;
    p.Linhas = SQLAgrupamentoAnalise(leitura, conjunto, p.Grupos, todas);
    // Subtotais is indexed by mask, so the two masks that are no subtotal still take an empty
    // place: 0 is covered by Total and the full mask by Linhas. Three groups give eight entries,
    // with texts at 1 to 6.
    for (int m = 0; m <= todas; ++m) {
        p.Subtotais << (m >= 1 && m < todas ? SQLAgrupamentoAnalise(leitura, conjunto, p.Grupos, m)
                                            : QString());
    }
    // The total is computed from the cut itself and not by adding groups, since a document or unit
    // present in several groups would be counted more than once.
    p.Total = leitura + QStringLiteral("select ") + SQLMedidasAnalise(conjunto) +
              QStringLiteral(" from Recorte");
    return p;
}

// Builds the bracketed input list in the form that a Firebird execute block takes, such as
// "(Inicio timestamp = :Inicio, ..., Filtro0 integer = :Filtro0)". Inputs need a declared type,
// which is derived here from the operator and the field's key.
QString SQLEntradasBlocoAnalise(const TDefinicaoAnalise& Definicao) {
    // The centre's texts read the period, the reference date and their filters.
    static const char* const kFixas[][2] = {
        {"Inicio", "timestamp"}, {"FimExclusivo", "timestamp"}, {"Referencia", "date"}};
    QStringList entradas;
    for (const auto& e : kFixas) {
        // The three fixed inputs are declared for every set, even where the statement does not
        // read all of them.
        entradas << QStringLiteral("%1 %2 = :%1")
                        .arg(QString::fromLatin1(e[0]), QString::fromLatin1(e[1]));
    }
    const TConjuntoAnalise& conjunto = ConjuntoAnalise(Definicao.Conjunto);
    for (int i = 0; i < Definicao.Filtros.size(); ++i) {
        const TFiltroAnalise& f = Definicao.Filtros.at(i);
        // The values of text filters are at most 255 characters (the definition's validation).
        QString tipo = QStringLiteral("varchar(255)");
        // A contains filter remains text whatever the key is, because it is compared with the
        // label.
        if (f.Operador != TOperadorFiltroAnalise::ofContem) {
            const TTipoCampoAnalise chave = CampoDoConjunto(conjunto, f.Campo).TipoChave;
            if (chave == TTipoCampoAnalise::tcInteiro) {
                tipo = QStringLiteral("integer");
            } else if (chave == TTipoCampoAnalise::tcData) {
                tipo = QStringLiteral("date");
            }
        }
        // The first arg fills both %1 marks with the index, the second puts the type in %2.
        entradas << QStringLiteral("Filtro%1 %2 = :Filtro%1").arg(i).arg(tipo);
    }
    return QStringLiteral("(") + entradas.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Goes through the parameters that the statement really has, so one method serves all the texts of
// the plan. Names are compared in upper case, and one that is not known raises an error before the
// statement can run with a parameter left unset.
void VincularParametrosAnalise(platform::db::Query& Consulta, const TDefinicaoAnalise& Definicao,
                               const TPeriodoAnalise& Periodo, TDateTime Referencia) {
    using platform::base::TDateTimeToDate;
    using platform::base::TDateTimeToDateTime;
    for (const QString& nome : Consulta.ParamNames()) {
        platform::db::Param& p = Consulta.ParamByName(nome);
        const QString n = nome.toUpper();
        if (n == QLatin1String("INICIO")) {
            p.SetValue(TDateTimeToDateTime(Periodo.Inicio));
        } else if (n == QLatin1String("FIMEXCLUSIVO")) {
            // The end is compared with "less than" in the SQL, so it has to be the exclusive bound
            // and not the period's last day.
            p.SetValue(TDateTimeToDateTime(FimExclusivoPeriodoAnalise(Periodo)));
        } else if (n == QLatin1String("REFERENCIA")) {
            p.SetValue(TDateTimeToDate(Referencia));
        } else if (n == QLatin1String("ORIGEM")) {
            // From here to the -1 below, the values do not depend on the definition. A filter the
            // user sets on a seller or product arrives as a Filtro parameter and not through these
            // names.
            p.SetValue(QString());
        } else if (n == QLatin1String("DOCUMENTO")) {
            p.SetValue(qint64(0));
        } else if (n == QLatin1String("SERIE")) {
            p.SetValue(0);
        } else if (n == QLatin1String("DIA")) {
            p.Clear();
        } else if (n == QLatin1String("VENDEDOR") || n == QLatin1String("DEPARTAMENTO") ||
                   n == QLatin1String("MARCA") || n == QLatin1String("GRUPOCLIENTE") ||
                   n == QLatin1String("PRODUTO") || n == QLatin1String("CLIENTE")) {
            p.SetValue(-1);
        } else if (n.startsWith(QLatin1String("FILTRO"))) {
            // The name is passed as it was received. VincularFiltro reads only what follows the
            // sixth character, so the case of the prefix does not matter.
            VincularFiltro(p, Definicao, nome);
        } else {
            throw EArgumentoAnalise(QString::fromUtf8("Parâmetro desconhecido: %1.").arg(nome));
        }
    }
}

}  // namespace analytics
