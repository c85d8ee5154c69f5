#include "analytics/analyses/store/plano_sql_analise.h"

#include "analytics/analyses/core/catalogo_analise.h"
#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/validacao_analise.h"
#include "analytics/dashboard/store/sql_vendas_central.h"
#include "platform/db/query.h"

namespace analytics {
namespace {

bool Vendas(const QString& conjunto) {
    return conjunto == QLatin1String("VENDAS") || conjunto == QLatin1String("CLIENTES");
}

// The expression of a field by its code (grouping and label), after the catalogue lookup.
QString Expressao(const QString& conjunto, const QString& campo, bool rotulo) {
    CampoDoConjunto(ConjuntoAnalise(conjunto), campo);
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
            return QString::fromLatin1(rotulo && c.rotulo ? c.rotulo : c.grupo);
        }
    }
    throw EArgumentoAnalise(
        QString::fromUtf8("Campo não é um agrupamento disponível: %1.").arg(campo));
}

QString SQLCondicao(const QString& conjunto, const TFiltroAnalise& f, int indice) {
    const QString parametro = QStringLiteral(":Filtro%1").arg(indice);
    switch (f.Operador) {
        case TOperadorFiltroAnalise::ofIgual:
            return ExpressaoGrupoAnalise(conjunto, f.Campo) + QStringLiteral(" = ") + parametro;
        case TOperadorFiltroAnalise::ofContem:
            return ExpressaoRotuloAnalise(conjunto, f.Campo) + QStringLiteral(" containing ") +
                   parametro;
        case TOperadorFiltroAnalise::ofMaiorIgual:
            return ExpressaoGrupoAnalise(conjunto, f.Campo) + QStringLiteral(" >= ") + parametro;
        case TOperadorFiltroAnalise::ofMenorIgual:
            return ExpressaoGrupoAnalise(conjunto, f.Campo) + QStringLiteral(" <= ") + parametro;
    }
    throw EArgumentoAnalise(QString::fromUtf8("Operador inválido no filtro %1.").arg(f.Campo));
}

void VincularFiltro(platform::db::Param& p, const TDefinicaoAnalise& d, const QString& nome) {
    bool ok = false;
    const int indice = nome.mid(6).toInt(&ok);
    if (!ok || indice < 0 || indice >= d.Filtros.size() || nome.mid(6) != QString::number(indice)) {
        throw EArgumentoAnalise(QString::fromUtf8("Parâmetro desconhecido: %1.").arg(nome));
    }
    const TFiltroAnalise& f = d.Filtros.at(indice);
    const QString valor = AparadoAnalise(f.Valor);
    if (valor.isEmpty()) {
        throw EArgumentoAnalise(QString::fromUtf8("Informe o filtro %1.").arg(f.Campo));
    }
    if (f.Operador == TOperadorFiltroAnalise::ofContem) {
        p.SetValue(f.Valor);
        return;
    }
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

QString ExpressaoGrupoAnalise(const QString& Conjunto, const QString& Campo) {
    return Expressao(Conjunto, Campo, false);
}

QString ExpressaoRotuloAnalise(const QString& Conjunto, const QString& Campo) {
    return Expressao(Conjunto, Campo, true);
}

QString SQLMedidasAnalise(const QString& Conjunto) {
    QString s = QStringLiteral(
        "coalesce(sum(VALOR), 0) as VALOR, count(distinct CHAVE_DOCUMENTO) as CONTAGEM");
    if (Conjunto != QLatin1String("FINANCEIRO")) {
        s += QStringLiteral(
            ", coalesce(sum(QUANTIDADE), 0) as QUANTIDADE, count(distinct UNIDADE) as UNIDADES");
    }
    if (Vendas(Conjunto)) {
        s += QStringLiteral(", coalesce(sum(DESCONTO), 0) as DESCONTO");
    }
    return s;
}

QString SQLBaseAnalise(const QString& Conjunto) {
    if (Vendas(Conjunto)) {
        QString base = SQLItensVendasCentral();
        base.chop(1);  // the closing line break, so that Base follows the comma
        base += QStringLiteral(
            ",\nBase as (\n"
            "  select M.*, P.PROD_IDMARCA as MARCA, coalesce(B.MAR_DESCRICAO, 'Sem marca') as "
            "MARCA_NOME,\n"
            "    coalesce(P.PROD_IDUNIDADE, '?') as UNIDADE,\n"
            "    M.ORIGEM || '/' || cast(M.SERIE as varchar(12)) || '/' || cast(M.DOCUMENTO as "
            "varchar(24)) as CHAVE_DOCUMENTO\n"
            "  from Movimento M\n"
            "  left join TBPRODUTO P on P.PROD_IDPRODUTO = M.PRODUTO\n"
            "  left join TBMARCA B on B.MAR_IDMARCA = P.PROD_IDMARCA\n");
        if (Conjunto == QLatin1String("CLIENTES")) {
            base += QStringLiteral("  where M.CLIENTE_IDENTIFICADO = 1\n");
        }
        return base + QStringLiteral(")");
    }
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

QString SQLAgrupamentoAnalise(const QString& Recorte, const QString& Conjunto,
                              const QStringList& Grupos, int Mascara) {
    QStringList itens;
    QStringList expressoes;
    for (int i = 0; i < Grupos.size(); ++i) {
        if (Mascara & (1 << i)) {
            const QString grupo = ExpressaoGrupoAnalise(Conjunto, Grupos.at(i));
            itens << QStringLiteral("%1 as G%2").arg(grupo).arg(i)
                  << QStringLiteral("max(%1) as L%2")
                         .arg(ExpressaoRotuloAnalise(Conjunto, Grupos.at(i)))
                         .arg(i);
            expressoes << grupo;
        }
    }
    QString s = Recorte + QStringLiteral("select first 5001 ");
    if (!itens.isEmpty()) {
        s += itens.join(QStringLiteral(", ")) + QStringLiteral(", ");
    }
    s += SQLMedidasAnalise(Conjunto) + QStringLiteral(" from Recorte");
    if (!expressoes.isEmpty()) {
        const QString lista = expressoes.join(QStringLiteral(", "));
        s += QStringLiteral(" group by ") + lista + QStringLiteral(" order by ") + lista;
    }
    return s;
}

TPlanoSQLAnalise MontarPlanoSQLAnalise(const TDefinicaoAnalise& Definicao) {
    const QStringList mensagens = ValidarDefinicaoAnalise(Definicao);
    if (!mensagens.isEmpty()) {
        throw EArgumentoAnalise(mensagens.join(QStringLiteral("\r\n")));
    }
    if (EhPainelAnalise(Definicao)) {
        throw EArgumentoAnalise(QString::fromUtf8("Painel não é um conjunto SQL."));
    }
    const QString& conjunto = Definicao.Conjunto;
    QStringList condicoes;
    for (int i = 0; i < Definicao.Filtros.size(); ++i) {
        condicoes << SQLCondicao(conjunto, Definicao.Filtros.at(i), i);
    }
    TPlanoSQLAnalise p;
    p.Recorte = SQLBaseAnalise(conjunto) + QStringLiteral(", Recorte as (select * from Base");
    if (!condicoes.isEmpty()) {
        p.Recorte += QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
    }
    p.Recorte += QStringLiteral(") ");
    p.Grupos = Definicao.Linhas + Definicao.Colunas;
    const int n = static_cast<int>(p.Grupos.size());
    const int todas = (1 << n) - 1;
    p.Linhas = SQLAgrupamentoAnalise(p.Recorte, conjunto, p.Grupos, todas);
    for (int m = 0; m <= todas; ++m) {
        p.Subtotais << (m >= 1 && m < todas
                            ? SQLAgrupamentoAnalise(p.Recorte, conjunto, p.Grupos, m)
                            : QString());
    }
    p.Total = p.Recorte + QStringLiteral("select ") + SQLMedidasAnalise(conjunto) +
              QStringLiteral(" from Recorte");
    return p;
}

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
            p.SetValue(TDateTimeToDateTime(FimExclusivoPeriodoAnalise(Periodo)));
        } else if (n == QLatin1String("REFERENCIA")) {
            p.SetValue(TDateTimeToDate(Referencia));
        } else if (n == QLatin1String("ORIGEM")) {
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
            VincularFiltro(p, Definicao, nome);
        } else {
            throw EArgumentoAnalise(QString::fromUtf8("Parâmetro desconhecido: %1.").arg(nome));
        }
    }
}

}  // namespace analytics
