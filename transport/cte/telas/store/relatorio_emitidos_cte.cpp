/*
 * Supplies the data of the issued CT-e report and the choices offered by its filter panel. A
 * request first passes the period check, then the query class turns the filters into parameters of
 * one fixed statement and copies the rows into plain structures; an empty result becomes an
 * exception. The view can return several lines for one CT-e, one per NF-e key, so totals are taken
 * by a separate function that counts each document once. Each query method opens its own
 * connection from the stored definition and shares no other state with the rest.
 */
#include "transport/cte/telas/store/relatorio_emitidos_cte.h"

#include "framework/common/store/cabecalho_empresa.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QDate>
#include <QSet>

namespace transport {

namespace msg = mensagens_relatorio_cte;

namespace {

// Every filter has its flag: a flag of 0 lets every row through, so one prepared statement
// serves every combination. The period bounds are always given (the whole range without the
// period filter), which keeps the emission index usable.
const QString kLinhas = QStringLiteral(
    "select ID_CTE, ID_CTE_SERIE, DT_HORA_EMISSAO, VALOR_CTE, CTE_CHAVE, PLACA, MOTORISTA, "
    "QTDE, CIDADE_NOME, NFE_CHAVE, SITUACAO_DESCR\r\n"
    "from VW_CTE\r\n"
    "where SITUACAO = cast(? as char(1))\r\n"
    "  and DT_HORA_EMISSAO >= ? and DT_HORA_EMISSAO < ?\r\n"
    "  and (cast(? as smallint) = 0 or ID_IBGE_CIDADE_INICIO_PRESTACAO = cast(? as integer))\r\n"
    "  and (cast(? as smallint) = 0 or PLACA = cast(? as varchar(8)))\r\n"
    "  and (cast(? as smallint) = 0 or PRODUTO_PREDOMINANTE like '%' || cast(? as varchar(120)) "
    "|| '%' escape '\\')\r\n"
    "  and (cast(? as smallint) = 0 or ID_DESTINATARIO = cast(? as integer))\r\n"
    "order by DT_HORA_EMISSAO, ID_CTE, ID_CTE_SERIE, NFE_CHAVE");

// Drops the time of day, so the period is compared and bounded by whole days.
QDate Dia(TDateTime d) {
    return platform::base::TDateTimeToDateTime(d).date();
}

// The product's own "%" and "_" match themselves.
QString Literal(const QString& texto) {
    QString r;
    for (const QChar c : texto) {
        // The backslash is escaped as well because kLinhas declares it as the escape character.
        // For example, 10%_A becomes 10\%\_A and matches only that text.
        if (c == u'\\' || c == u'%' || c == u'_')
            r += u'\\';
        r += c;
    }
    return r;
}

// Opens the query and hands each of its rows to f.
template <class F>
void LerLinhas(platform::db::Query& q, const QString& sql, F&& f,
               const QVariantList& valores = {}) {
    q.Open(sql, valores);
    for (; !q.Eof(); q.Next())
        f(q);
    // Closing here lets the caller open the same query object again with another statement.
    q.Close();
}

// The reader of rows of a code and a description into the list.
auto Identificadas(QVector<TOpcaoIdentificadaRelatorioCTe>& lista) {
    // Column 0 must be the code and column 1 the description. The list is captured by reference,
    // so it must outlive the returned reader.
    return [&lista](platform::db::Query& l) {
        lista.append({l.Fields(0).AsInteger(), l.Fields(1).AsString()});
    };
}

int Flag(bool ligado) {
    return ligado ? 1 : 0;
}

}  // namespace

// Lines are grouped by number and series together, since the number alone may repeat in another
// series. The first line of each pair supplies the amounts: a CT-e of 500.00 with three NF-e lines
// adds 500.00, not 1500.00.
TTotaisRelatorioCTe TotalizarRelatorioCTe(const TDadosRelatorioCTe& Dados) {
    TTotaisRelatorioCTe t;
    QSet<QPair<int, int>> contados;
    for (const TLinhaRelatorioCTe& l : Dados.Linhas) {
        if (contados.contains({l.Codigo, l.Serie}))
            continue;
        contados.insert({l.Codigo, l.Serie});
        t.Prestacao += l.Valor;
        // A null quantity adds nothing to the tonnes, but the CT-e's value has already been
        // counted.
        if (l.TemQuantidade)
            t.Toneladas += l.Quantidade;
    }
    return t;
}

TConsultaRelatorioCTeFireDAC::TConsultaRelatorioCTeFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

TDadosRelatorioCTe TConsultaRelatorioCTeFireDAC::Consultar(const TFiltrosRelatorioCTe& f) {
    TDadosRelatorioCTe d;
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(FDefinicao);
    const framework::TCabecalhoEmpresaRelatorio empresa = framework::LerCabecalhoEmpresa(*conexao);
    d.Empresa = empresa.RazaoSocial;
    d.Endereco = empresa.Endereco;
    d.Numero = empresa.Numero;
    d.Complemento = empresa.Complemento;
    const QDateTime inicio = f.FiltrarPeriodo ? QDateTime(Dia(f.Inicio), QTime(0, 0))
                                              : QDateTime(QDate(1, 1, 1), QTime(0, 0));
    // The upper bound is exclusive, so it is midnight after the last day: a period ending on 31
    // January gives < 1 February 00:00 and keeps everything issued during the 31st.
    const QDateTime fim = f.FiltrarPeriodo ? QDateTime(Dia(f.Fim).addDays(1), QTime(0, 0))
                                           : QDateTime(QDate(9999, 12, 31), QTime(0, 0));
    const bool produto = !f.ProdutoPredominante.isEmpty();
    platform::db::Query q(*conexao);
    // Values follow the order of the question marks in kLinhas: situation, two bounds, then four
    // pairs of flag and value, eleven in all. A null plate or product is harmless, because its
    // flag of 0 already makes the condition true. Adding a filter means changing the statement and
    // this list together.
    q.Open(kLinhas, {f.Situacao == TSituacaoRelatorioCTe::scCancelados ? QStringLiteral("C")
                                                                       : QStringLiteral("E"),
                     inicio, fim, Flag(f.Municipio > 0), f.Municipio, Flag(!f.Placa.isEmpty()),
                     f.Placa.isEmpty() ? QVariant() : QVariant(f.Placa), Flag(produto),
                     produto ? QVariant(Literal(f.ProdutoPredominante)) : QVariant(),
                     Flag(f.Destinatario > 0), f.Destinatario});
    // Columns are read by position, so the indexes must keep following the select list of kLinhas.
    for (; !q.Eof(); q.Next()) {
        TLinhaRelatorioCTe l;
        l.Codigo = q.Fields(0).AsInteger();
        l.Serie = q.Fields(1).AsInteger();
        l.Emissao = platform::base::DateTimeToTDateTime(q.Fields(2).AsDateTime());
        // A null value is reported as zero, while the quantity below keeps a separate flag to tell
        // null from a real 0.
        l.Valor = q.Fields(3).IsNull() ? Currency() : q.Fields(3).AsCurrency();
        l.ChaveCTe = q.Fields(4).AsString().trimmed();
        l.Placa = q.Fields(5).AsString().trimmed();
        l.Motorista = q.Fields(6).AsString().trimmed();
        l.TemQuantidade = !q.Fields(7).IsNull();
        l.Quantidade = l.TemQuantidade ? q.Fields(7).AsFloat() : 0;
        l.Municipio = q.Fields(8).AsString().trimmed();
        l.ChaveNFe = q.Fields(9).AsString().trimmed();
        l.SituacaoDescricao = q.Fields(10).AsString().trimmed();
        d.Linhas.append(l);
    }
    q.Close();
    return d;
}

TDadosRelatorioCTe ConsultarRelatorioCTe(IConsultaRelatorioCTe& Consulta,
                                         const TFiltrosRelatorioCTe& Filtros) {
    if (Filtros.FiltrarPeriodo) {
        // Zero is the default of both dates and counts as not informed.
        if (!(Filtros.Inicio > 0) || !(Filtros.Fim > 0))
            throw framework::EArgumentException(msg::kInformeDatas);
        // Only the days are compared, so a start at 15:00 and an end at 09:00 of the same day are
        // accepted.
        if (Dia(Filtros.Inicio) > Dia(Filtros.Fim))
            throw framework::EArgumentException(msg::kOrdemDatas);
    }
    TDadosRelatorioCTe d = Consulta.Consultar(Filtros);
    if (d.Linhas.isEmpty())
        throw framework::EInvalidOpException(msg::kNenhum);
    return d;
}

TConsultaOpcoesRelatorioCTeFireDAC::TConsultaOpcoesRelatorioCTeFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

TOpcoesRelatorioCTe TConsultaOpcoesRelatorioCTeFireDAC::ConsultarOpcoes() {
    TOpcoesRelatorioCTe o;
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(FDefinicao);
    platform::db::Query q(*conexao);
    LerLinhas(q, QStringLiteral("select UF_IDUF, UF_DESCRICAO from TBUF order by UF_DESCRICAO"),
              [&](platform::db::Query& l) {
                  o.UFs.append({l.Fields(0).AsString().trimmed(), l.Fields(1).AsString()});
              });
    // Reads a one-column statement into a string list, reusing the same query for plates and
    // products.
    const auto textos = [&](const QString& sql, QStringList& lista) {
        LerLinhas(q, sql,
                  [&](platform::db::Query& l) { lista << l.Fields(0).AsString().trimmed(); });
    };
    textos(QStringLiteral("select distinct TCAR_PLACA from TBTRANSPCARRO order by 1"), o.Placas);
    // Trimming inside the distinct merges products that differ only in outer spaces. Only rows
    // with status E are considered, so a product found just in other situations is not offered.
    textos(QStringLiteral("select distinct trim(PRODUTO_PREDOMINANTE) from TB_CTE where "
                          "trim(coalesce(PRODUTO_PREDOMINANTE, '')) <> '' and ID_STATUS = 'E' "
                          "order by 1"),
           o.Produtos);
    // The distinct applies to the pair of code and name, so a recipient recorded under two names
    // appears twice. Order is by name, then code.
    LerLinhas(q,
              QStringLiteral("select distinct ID_DESTINATARIO as CODIGO, DESTINATARIO_RAZAOSOCIAL "
                             "as DESCRICAO from VW_CTE where "
                             "trim(coalesce(DESTINATARIO_RAZAOSOCIAL, '')) <> '' order by 2, 1"),
              Identificadas(o.Destinatarios));
    // The min() keeps the subquery to a single value when a state has several rows with the same
    // city name; without it the statement could fail for returning more than one.
    q.Open(QStringLiteral(
        "select trim(e.EMP_UF), (select min(c.CID_CODIBGE) from TBCIDADE c where c.CID_UF = "
        "e.EMP_UF and c.CID_DESCRICAO = e.EMP_CIDADE) from TBEMPRESA e where e.EMP_IDEMPRESA = "
        "1"));
    // Without a company row the defaults remain: an empty state and municipality 0.
    if (!q.Eof()) {
        o.UFEmpresa = q.Fields(0).AsString().trimmed();
        o.MunicipioEmpresa = q.Fields(1).AsInteger();
    }
    q.Close();
    return o;
}

QVector<TOpcaoIdentificadaRelatorioCTe> TConsultaOpcoesRelatorioCTeFireDAC::ConsultarMunicipios(
    const QString& UF) {
    QVector<TOpcaoIdentificadaRelatorioCTe> r;
    // A blank state returns an empty list before any connection is opened.
    if (UF.trimmed().isEmpty())
        return r;
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(FDefinicao);
    platform::db::Query q(*conexao);
    LerLinhas(q,
              QStringLiteral("select CID_CODIBGE, CID_DESCRICAO from TBCIDADE where CID_UF = "
                             "cast(? as varchar(2)) order by CID_DESCRICAO"),
              Identificadas(r), {UF.trimmed()});
    return r;
}

}  // namespace transport
