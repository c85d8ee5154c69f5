/*
 * Takes an analysis from its definition to a finished result, using one connection and one query
 * object for all its statements. The total is read before the rows because their measures are
 * computed against it. Each grouping owns one bit of a mask, and that mask decides which cells of
 * a row are filled and which partial grouping a subtotal belongs to. Ranking and the cut happen in
 * memory afterwards, so they change neither the total nor the subtotals.
 */
#include "analytics/analyses/store/consulta_analise_firedac.h"

#include <QDateTime>
#include <algorithm>

#include "analytics/analyses/core/catalogo_analise.h"
#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/medidas_analise.h"
#include "analytics/analyses/store/cancelamento_analise.h"
#include "analytics/analyses/store/leitura_analise.h"
#include "analytics/analyses/store/plano_sql_analise.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/iso8601.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace analytics {
namespace {

using platform::db::Query;

constexpr int kTempoLimiteMs = 30000;
// Applies to the full grouping and again to each partial one, not to their sum: three groupings
// have six partial masks, so a run may hold up to 35000 rows.
constexpr int kGruposMaximos = 5000;

void Testar(const TCancelamentoAnalise& cancelado) {
    if (cancelado && cancelado()) {
        throw framework::EAbort();
    }
}

TBaseMedidasAnalise LerBaseMedidas(const Query& q) {
    TBaseMedidasAnalise s;
    s.Valor = MoedaAnalise(q.FieldByName(QStringLiteral("VALOR")));
    s.Contagem = q.FieldByName(QStringLiteral("CONTAGEM")).AsLargeInt();
    // Quantity and discount are read only when the statement has their columns; otherwise their
    // fields keep the defaults. UNIDADES must come along with QUANTIDADE.
    if (const auto* f = q.FindField(QStringLiteral("QUANTIDADE"))) {
        s.Quantidade = MoedaAnalise(*f);
        s.Unidades = q.FieldByName(QStringLiteral("UNIDADES")).AsInteger();
    }
    if (const auto* f = q.FindField(QStringLiteral("DESCONTO"))) {
        s.Desconto = MoedaAnalise(*f);
    }
    return s;
}

}  // namespace

void TConsultaAnaliseFireDAC::Executar(const TDefinicaoAnalise& Definicao,
                                       const TPeriodoAnalise& Periodo, TResultadoAnalise& Resultado,
                                       const TCancelamentoAnalise& Cancelado) {
    using platform::base::DateTimeToTDateTime;
    using platform::base::DateToTDateTime;
    // A reused object keeps nothing of an earlier run. Rows and subtotals gather in local lists
    // and are assigned late, so a run that fails while reading them hands over no partial rows.
    Resultado = TResultadoAnalise();
    Resultado.Colunas = MontarColunasAnalise(Definicao);
    Resultado.Periodo = Periodo;
    // The day is taken once and bound to every statement, so a run that crosses midnight still
    // uses a single reference day.
    Resultado.Referencia = DateToTDateTime(QDate::currentDate());
    const TConjuntoAnalise conjunto = ConjuntoAnalise(Definicao.Conjunto);
    Resultado.Contexto = conjunto.Referencia + u' ' + conjunto.Observacao;

    const TPlanoSQLAnalise plano = MontarPlanoSQLAnalise(Definicao);
    const int n = static_cast<int>(plano.Grupos.size());
    // With three groupings this is 7, and mask 5 (binary 101) stands for the first and the third.
    const int todas = (1 << n) - 1;

    auto conexao = ConexaoLeituraAnalise(FDefinicao);
    try {
        auto q = framework::CriarConsultaFireDAC(*conexao);
        q->SetTimeoutMs(kTempoLimiteMs);
        const auto abrir = [&](const QString& sql) {
            Testar(Cancelado);
            // The query is shared, so the previous statement is closed before the SQL changes, and
            // the parameters are bound again for the new text.
            q->Close();
            q->SetSQL(sql);
            VincularParametrosAnalise(*q, Definicao, Periodo, Resultado.Referencia);
            AbrirConsultaCancelavel(*q, Cancelado);
            Testar(Cancelado);
        };
        // The cells of a row of the statement open for that mask.
        const auto linha = [&](int mascara, const TBaseMedidasAnalise& total) {
            TLinhaResultadoAnalise l;
            l.Celulas.resize(Resultado.Colunas.size());
            for (int i = 0; i < n; ++i) {
                TCelulaResultadoAnalise& c = l.Celulas[i];
                // A grouping outside the mask stays null and its G and L columns are not read:
                // with two groupings, mask 1 fills only cell 0.
                c.Nulo = true;
                if (!(mascara & (1 << i))) {
                    continue;
                }
                const auto& g = q->FieldByName(QStringLiteral("G%1").arg(i));
                c.Nulo = g.IsNull();
                c.Chave = g.AsString();
                c.Texto = q->FieldByName(QStringLiteral("L%1").arg(i)).AsString();
                // A date gets a number, by which the rows are sorted, and its key changes from the
                // field's text to ISO 8601.
                if (Resultado.Colunas.at(i).Tipo == TTipoCampoAnalise::tcData && !g.IsNull()) {
                    const TDateTime dia = DateTimeToTDateTime(g.AsDateTime());
                    c.Numero = dia;
                    c.Chave = platform::base::DateTimeToISO8601(dia);
                }
            }
            PreencherMedidasAnalise(l, n, Definicao, LerBaseMedidas(*q), total);
            return l;
        };

        abrir(QStringLiteral("select EMP_RAZAOSOCIAL from TBEMPRESA where EMP_IDEMPRESA = 1"));
        Resultado.Empresa = q->Fields(0).AsString();

        // The delete runs first, so the load does not add to rows already in the temporary table.
        // Both come before the total is opened.
        if (!plano.Carga.isEmpty()) {
            Testar(Cancelado);
            q->Close();
            q->SetSQL(QStringLiteral("delete from TMP_CA_RECORTE"));
            q->ExecSQL();
            q->SetSQL(plano.Carga);
            VincularParametrosAnalise(*q, Definicao, Periodo, Resultado.Referencia);
            ExecutarConsultaCancelavel(*q, Cancelado);
            Testar(Cancelado);
        }
        abrir(plano.Total);
        const TBaseMedidasAnalise total = LerBaseMedidas(*q);
        Resultado.Total.Celulas.resize(Resultado.Colunas.size());
        // The total serves as its own base, so its share comes out as 100.
        PreencherMedidasAnalise(Resultado.Total, n, Definicao, total, total);
        // Without groupings, cell 0 belongs to a measure and must not receive the label.
        if (n > 0) {
            Resultado.Total.Celulas[0].Texto = QStringLiteral("Total do recorte");
        }

        QVector<TLinhaResultadoAnalise> linhas;
        abrir(plano.Linhas);
        for (; !q->Eof(); q->Next()) {
            Testar(Cancelado);
            // Tested before the row is added: 5000 rows pass and the 5001st raises the error.
            if (linhas.size() >= kGruposMaximos) {
                throw EOperacaoAnalise(QString::fromUtf8(
                    "A análise ultrapassa 5000 grupos. Refine os filtros ou reduza os "
                    "agrupamentos. Nenhum resultado parcial foi aceito."));
            }
            linhas << linha(todas, total);
        }

        QVector<TSubtotalResultadoAnalise> subtotais;
        // Mask 0 would be the total and the full mask the rows already read, so both are left out.
        // Two groupings give masks 1 and 2; one grouping gives none.
        for (int m = 1; m < todas; ++m) {
            abrir(plano.Subtotais.at(m));
            int contagem = 0;
            for (; !q->Eof(); q->Next()) {
                Testar(Cancelado);
                if (++contagem > kGruposMaximos) {
                    throw EOperacaoAnalise(QString::fromUtf8(
                        "Os subtotais ultrapassam o limite de agrupamentos. Refine a análise."));
                }
                subtotais << TSubtotalResultadoAnalise{m, linha(m, total)};
            }
        }
        q->Close();
        Resultado.Subtotais = subtotais;

        // An ordering code that matches no column falls back to the first column.
        int indice = 0;
        for (int i = 0; i < Resultado.Colunas.size(); ++i) {
            if (Resultado.Colunas.at(i).Codigo == Definicao.OrdenarPor) {
                indice = i;
                break;
            }
        }
        const TColunaResultadoAnalise& ordem = Resultado.Colunas.at(indice);
        const bool numerica = ordem.Medida || ordem.Tipo == TTipoCampoAnalise::tcData;
        // Rows that compare as equal keep the order in which the database returned them.
        std::stable_sort(linhas.begin(), linhas.end(),
                         [&](const TLinhaResultadoAnalise& a, const TLinhaResultadoAnalise& b) {
                             return CompararLinhasAnalise(a, b, indice, numerica,
                                                          Definicao.Decrescente, n) < 0;
                         });
        // Counted before the cut, so the result can tell how many groups existed: 25 groups with a
        // limit of 10 give 25 here and 10 rows.
        Resultado.GruposAntesDoRanking = static_cast<qint32>(linhas.size());
        Resultado.LimitadoPorRanking = linhas.size() > Definicao.Limite;
        if (linhas.size() > Definicao.Limite) {
            linhas.resize(Definicao.Limite);
        }
        Resultado.Linhas = linhas;
        Resultado.ConsultadoEm = DateTimeToTDateTime(QDateTime::currentDateTime());
        conexao->Rollback();
    } catch (...) {
        DesfazerLeituraAnalise(*conexao);
        throw;
    }
}

}  // namespace analytics
