/*
 * Builds and runs the statements that list the documents behind a cut of an analysis, one page of
 * 200 at a time, with the count and value of the whole cut. SQLDetalheAnalise turns the definition
 * into common tables, SQLPaginaDetalheAnalise puts a page statement over them, and Executar opens
 * it on a read connection and lets LerPagina fill cells and document keys. The totals arrive with
 * the page rows, or from a second statement when no row brought them. All statements of one call
 * share one connection, which ends in a rollback because nothing is written.
 */
#include "analytics/analyses/store/consulta_detalhe_analise_firedac.h"

#include <QDateTime>

#include "analytics/analyses/core/catalogo_analise.h"
#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/store/cancelamento_analise.h"
#include "analytics/analyses/store/leitura_analise.h"
#include "analytics/analyses/store/plano_sql_analise.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {
namespace {

// Thirty seconds, set once on the query object of Executar that runs the company, page and total
// statements in turn.
constexpr int kTempoLimiteMs = 30000;

// The name of a document's customer, as the sales base gives it.
const char* const kSemIdentificacao = "Sem identificação";
// CL is the alias that SQLDetalheAnalise gives to TBCLIENTE. The fallback text repeats
// kSemIdentificacao, so both have to change together, or a nameless customer would read
// differently in LinhasDetalhe and on a sales page.
const char* const kNomeClienteDetalhe = "coalesce(CL.CLI_RAZAOSOCIAL, 'Sem identificação')";

// Stops the read by throwing EAbort, which passes through the catch of Executar and so also undoes
// the read. An empty function is accepted and means that the read can't be cancelled.
void Testar(const TCancelamentoAnalise& cancelado) {
    if (cancelado && cancelado()) {
        throw framework::EAbort();
    }
}

// The rows of a page statement: the documents, and the cut's count and value given to Totais
// from the first row that carries them (a row without document carries only them).
template <typename Totais>
void LerPagina(platform::db::Query& q, const TCancelamentoAnalise& cancelado,
               TPaginaDetalheAnalise& pagina, const Totais& totais) {
    using platform::base::DateTimeToTDateTime;
    // A window page repeats the totals on each row, so they are taken from the first row only. The
    // flag stays false on an empty page and totais is then not called.
    bool lidos = false;
    for (; !q.Eof(); q.Next()) {
        Testar(cancelado);
        const auto& total = q.FieldByName(QStringLiteral("TOTAL_RECORTE"));
        // The totals are read before the test for a missing document further down. In the other
        // order the closing row of a sales page would be skipped and its count and value lost.
        if (!lidos && !total.IsNull()) {
            totais(total, q.FieldByName(QStringLiteral("VALOR_RECORTE")));
            lidos = true;
        }
        const auto& codigo = q.FieldByName(QStringLiteral("DET_DOCUMENTO"));
        if (codigo.IsNull()) {
            continue;
        }
        TLinhaResultadoAnalise l;
        // One cell for each column of the drill-down: 0 origin, 1 series, 2 document, 3 date, 4
        // person, 5 value, 6 quantity. Executar fills its total row by the same positions.
        l.Celulas.resize(7);
        const qint64 documento = codigo.AsLargeInt();
        const qint32 serie = q.FieldByName(QStringLiteral("DET_SERIE")).AsInteger();
        // Trimmed here once, since the same text also becomes the origin in the document's key
        // below.
        l.Celulas[0].Texto = q.FieldByName(QStringLiteral("DET_ORIGEM")).AsString().trimmed();
        l.Celulas[1].Numero = serie;
        l.Celulas[2].Texto = l.Celulas[2].Chave = QString::number(documento);
        const auto& data = q.FieldByName(QStringLiteral("DET_DATA"));
        // Stock rows have no date and a title may lack a due date, so a null date is marked in the
        // cell instead of being converted.
        l.Celulas[3].Nulo = data.IsNull();
        if (!data.IsNull()) {
            l.Celulas[3].Numero = DateTimeToTDateTime(data.AsDateTime());
        }
        l.Celulas[4].Texto = q.FieldByName(QStringLiteral("DET_PESSOA")).AsString();
        // A value or quantity: the amount, or "Sem base" where the cut gives none.
        const auto montante = [&](int celula, const char* coluna) {
            const auto& campo = q.FieldByName(QLatin1String(coluna));
            l.Celulas[celula].Nulo = campo.IsNull();
            if (!campo.IsNull()) {
                // Raw counts ten-thousandths, so the amount 25.00 comes as 250000 and is divided
                // back to 25.
                l.Celulas[celula].Numero =
                    static_cast<long double>(MoedaAnalise(campo).Raw()) / 10000;
            } else {
                l.Celulas[celula].Texto = SemBaseAnalise();
            }
        };
        montante(5, "DET_VALOR");
        montante(6, "DET_QUANTIDADE");
        // Row and key are appended together, so that index i in Linhas and index i in Chaves are
        // the same document.
        pagina.Dados.Linhas << l;
        pagina.Chaves << TChaveDocumentoAnalise{l.Celulas[0].Texto, serie, documento};
    }
}

}  // namespace

// Appends to the plan's cut the tables that bring each dataset to the same seven columns. The text
// ends after the last table, without a main select, so the caller must add one: the page select,
// the loop of the block or the count.
QString SQLDetalheAnalise(const TDefinicaoAnalise& Definicao, bool Custos) {
    const TPlanoSQLAnalise plano = MontarPlanoSQLAnalise(Definicao, false);
    const QString& c = Definicao.Conjunto;
    QString linhas;
    // A product stands in for the document: its code is the document number, its series is 0 and
    // it has no date. Without Custos the value is a null of the same numeric type, so the column
    // exists in both cases and the page select needs no variant.
    if (c == QLatin1String("ESTOQUE")) {
        linhas =
            QStringLiteral(
                "select cast('PRODUTO' as varchar(10)), 0, PRODUTO, cast(null as "
                "timestamp), PRODUTO_NOME, ") +
            (Custos ? QStringLiteral("VALOR") : QStringLiteral("cast(null as numeric(18,4))")) +
            QStringLiteral(", QUANTIDADE from Recorte");
    } else if (c == QLatin1String("FINANCEIRO")) {
        // The title's type serves as origin and its due date as date. Titles have no quantity, so
        // a typed null keeps the seventh column.
        linhas = QStringLiteral(
            "select TIPO, 0, CODIGO, VENCIMENTO, PESSOA_NOME, VALOR, cast(null as "
            "numeric(18,4)) from Recorte");
    } else {
        // The customer is the document's: its name is looked up once a document, after the
        // items are summed (a page looks up only its own documents').
        return plano.Recorte +
               QStringLiteral(
                   ", DocumentosDetalhe (ORIGEM, SERIE, DOCUMENTO, DATA, CLIENTE, VALOR) as "
                   "(select ORIGEM, SERIE, DOCUMENTO, min(EMISSAO), max(CLIENTE), sum(VALOR) "
                   "from Recorte group by ORIGEM, SERIE, DOCUMENTO), LinhasDetalhe (ORIGEM, "
                   "SERIE, DOCUMENTO, DATA, PESSOA, VALOR, QUANTIDADE) as (select D.ORIGEM, "
                   "D.SERIE, D.DOCUMENTO, D.DATA, ") +
               QString::fromUtf8(kNomeClienteDetalhe) +
               QStringLiteral(
                   ", D.VALOR, cast(null as numeric(18,4)) from DocumentosDetalhe D left join "
                   "TBCLIENTE CL on CL.CLI_IDCLIENTE = D.CLIENTE)");
    }
    // The selects above leave their constants and casts unnamed; this column list names them by
    // position, so a change of order in one branch would silently move values to another column.
    return plano.Recorte +
           QStringLiteral(
               ", LinhasDetalhe (ORIGEM, SERIE, DOCUMENTO, DATA, PESSOA, VALOR, QUANTIDADE) as "
               "(") +
           linhas + QStringLiteral(")");
}

QString SQLPaginaDetalheAnalise(const QString& Conjunto, const QString& Detalhe,
                                qint32 Deslocamento, const QString& Entradas) {
    // Here the count and sum are window functions. They are worked out before first and skip cut
    // the rows, so each of the up to 200 rows carries the figures of the whole cut. The offset is
    // filled into the appended literal only, not into Detalhe, where a percent sign stays as it
    // is.
    if (Conjunto == QLatin1String("ESTOQUE") || Conjunto == QLatin1String("FINANCEIRO")) {
        return Detalhe +
               QStringLiteral(
                   " select first 200 skip %1 L.ORIGEM as DET_ORIGEM, L.SERIE as DET_SERIE, "
                   "L.DOCUMENTO as DET_DOCUMENTO, L.DATA as DET_DATA, L.PESSOA as DET_PESSOA, "
                   "L.VALOR as DET_VALOR, L.QUANTIDADE as DET_QUANTIDADE, count(*) over () as "
                   "TOTAL_RECORTE, coalesce(sum(L.VALOR) over (), 0) as VALOR_RECORTE from "
                   "LinhasDetalhe L order by L.ORIGEM, L.SERIE, L.DOCUMENTO")
                   .arg(Deslocamento);
    }
    // A sales cut may hold a year of documents: the block walks them once in page order,
    // counting and summing them all, hands on the 200 after the offset (with their customers'
    // names) and then one closing row with the cut's count and value. A window over the whole
    // cut would keep every document once more only to count them.
    const qint64 ate = qint64(Deslocamento) + 200;
    // A document is handed on when its position is above the offset and at most offset plus 200:
    // offset 200 gives positions 201 to 400. The upper bound is 64 bits wide because an offset
    // near the integer maximum plus 200 would overflow. The document columns are set to null
    // before the last suspend, because LerPagina knows the closing row by its null document. An
    // empty cut still gives that row, with 0 and 0.
    return QStringLiteral("execute block ") + Entradas +
           QStringLiteral(
               " returns (DET_ORIGEM varchar(2), DET_SERIE integer, DET_DOCUMENTO bigint, DET_DATA "
               "timestamp, DET_PESSOA type of column TBCLIENTE.CLI_RAZAOSOCIAL, DET_VALOR "
               "numeric(18,4), DET_QUANTIDADE numeric(18,4), TOTAL_RECORTE integer, VALOR_RECORTE "
               "numeric(18,4)) as declare variable DET_CLIENTE integer; declare variable "
               "DET_POSICAO bigint = 0; declare variable DET_SOMA numeric(18,4) = 0; begin for ") +
           Detalhe +
           QStringLiteral(
               " select ORIGEM, SERIE, DOCUMENTO, DATA, CLIENTE, VALOR from DocumentosDetalhe "
               "order by ORIGEM, SERIE, DOCUMENTO into :DET_ORIGEM, :DET_SERIE, :DET_DOCUMENTO, "
               ":DET_DATA, :DET_CLIENTE, :DET_VALOR do begin DET_POSICAO = DET_POSICAO + 1; "
               "DET_SOMA = DET_SOMA + coalesce(DET_VALOR, 0); if (DET_POSICAO > %1 and "
               "DET_POSICAO <= %2) then begin DET_PESSOA = coalesce((select CL.CLI_RAZAOSOCIAL "
               "from TBCLIENTE CL where CL.CLI_IDCLIENTE = :DET_CLIENTE), '%3'); suspend; end end "
               "DET_ORIGEM = null; DET_SERIE = null; DET_DOCUMENTO = null; DET_DATA = null; "
               "DET_PESSOA = null; DET_VALOR = null; TOTAL_RECORTE = DET_POSICAO; VALOR_RECORTE = "
               "DET_SOMA; suspend; end")
               .arg(Deslocamento)
               .arg(ate)
               .arg(QString::fromUtf8(kSemIdentificacao));
}

// Fills the page from nothing: first the heading data, then the company's name, then rows and
// totals from the page statement. Failures and cancellation leave as exceptions, after the
// transaction has been undone.
void TConsultaDetalheAnaliseFireDAC::Executar(const TDefinicaoAnalise& Definicao,
                                              const TPeriodoAnalise& Periodo,
                                              TPaginaDetalheAnalise& Pagina,
                                              const TCancelamentoAnalise& Cancelado, bool Custos,
                                              qint32 Deslocamento) {
    using platform::base::DateTimeToTDateTime;
    // Tested before the page is reset and before a connection is opened, so a refused offset
    // leaves the caller's page as it was.
    if (Deslocamento < 0) {
        throw EArgumentoAnalise(QString::fromUtf8("A posição da página não pode ser negativa."));
    }
    // The page is replaced as a whole, because LerPagina appends to Linhas and Chaves and would
    // otherwise add to the rows of an earlier call.
    Pagina = TPaginaDetalheAnalise();
    Pagina.Deslocamento = Deslocamento;
    TResultadoAnalise& dados = Pagina.Dados;
    dados.Periodo = Periodo;
    dados.Referencia = platform::base::DateToTDateTime(QDate::currentDate());
    dados.Contexto = ConjuntoAnalise(Definicao.Conjunto).Referencia +
                     QString::fromUtf8(
                         " Documentos do mesmo recorte; valores representam apenas os itens "
                         "filtrados.");
    dados.Colunas = ColunasDetalheAnalise();
    const QString texto = SQLDetalheAnalise(Definicao, Custos);
    // Only stock hides its value without the cost right; the other datasets keep theirs whatever
    // Custos says.
    const bool semCusto = Definicao.Conjunto == QLatin1String("ESTOQUE") && !Custos;

    // Opened outside the try, because the handler below needs an existing connection to undo.
    auto conexao = ConexaoLeituraAnalise(FDefinicao);
    try {
        auto q = framework::CriarConsultaFireDAC(*conexao);
        q->SetTimeoutMs(kTempoLimiteMs);
        // Runs the next statement on the same query object. The earlier cursor is closed before
        // the text changes, and the parameters are bound after it, since they belong to the new
        // statement.
        const auto abrir = [&](const QString& sql) {
            Testar(Cancelado);
            q->Close();
            q->SetSQL(sql);
            VincularParametrosAnalise(*q, Definicao, Periodo, dados.Referencia);
            AbrirConsultaCancelavel(*q, Cancelado);
        };
        abrir(QStringLiteral("select EMP_RAZAOSOCIAL from TBEMPRESA where EMP_IDEMPRESA = 1"));
        dados.Empresa = q->Fields(0).AsString();

        // The page carries the cut's count and value, so that the cut is read once: a window
        // page on each of its rows, a sales page on its closing row; past the last document a
        // window page is empty and they are read apart.
        bool comTotais = false;
        // Called at most once for a page, by LerPagina or by the separate count below. Setting
        // comTotais here is what tells the two cases apart.
        const auto totais = [&](const platform::db::Field& contagem,
                                const platform::db::Field& valor) {
            comTotais = true;
            Pagina.TotalRegistros = contagem.AsInteger();
            dados.Total.Celulas.resize(7);
            dados.Total.Celulas[0].Texto = QStringLiteral("Total do recorte");
            dados.Total.Celulas[5].Numero =
                static_cast<long double>(MoedaAnalise(valor).Raw()) / 10000;
            // The SQL turns the missing stock values into a sum of 0. Marking the cell null and
            // giving it a text keeps that 0 from being shown as if the stock were worth nothing.
            dados.Total.Celulas[5].Nulo = semCusto;
            if (semCusto) {
                dados.Total.Celulas[5].Texto = SemBaseAnalise();
            }
            dados.Total.Celulas[6].Nulo = true;
        };
        abrir(SQLPaginaDetalheAnalise(Definicao.Conjunto, texto, Deslocamento,
                                      SQLEntradasBlocoAnalise(Definicao)));
        // A sales page goes on walking the cut while its rows are fetched.
        LerConsultaCancelavel(*q, Cancelado, [&] { LerPagina(*q, Cancelado, Pagina, totais); });
        // An empty stock or financial cut gets here as well as an offset past its end. The
        // aggregate without grouping always returns one row, so totais receives 0 and 0 for an
        // empty cut.
        if (!comTotais) {
            abrir(texto + QStringLiteral(" select count(*) as TOTAL, coalesce(sum(VALOR), 0) as "
                                         "VALOR from LinhasDetalhe"));
            totais(q->FieldByName(QStringLiteral("TOTAL")),
                   q->FieldByName(QStringLiteral("VALOR")));
        }
        q->Close();
        // Documents aren't ranked or cut to a best few, so the number before ranking equals the
        // count of the cut.
        dados.GruposAntesDoRanking = Pagina.TotalRegistros;
        dados.ConsultadoEm = DateTimeToTDateTime(QDateTime::currentDateTime());
        // Ends the read transaction after the cursor is closed; there is nothing to commit.
        conexao->Rollback();
    } catch (...) {
        // Covers every exception, the EAbort of a cancellation included, and passes the same one
        // on after undoing the read.
        DesfazerLeituraAnalise(*conexao);
        throw;
    }
}

}  // namespace analytics
