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

constexpr int kTempoLimiteMs = 30000;

// The name of a document's customer, as the sales base gives it.
const char* const kNomeClienteDetalhe = "coalesce(CL.CLI_RAZAOSOCIAL, 'Sem identificação')";

void Testar(const TCancelamentoAnalise& cancelado) {
    if (cancelado && cancelado()) {
        throw framework::EAbort();
    }
}

}  // namespace

QString SQLDetalheAnalise(const TDefinicaoAnalise& Definicao, bool Custos) {
    const TPlanoSQLAnalise plano = MontarPlanoSQLAnalise(Definicao, false);
    const QString& c = Definicao.Conjunto;
    QString linhas;
    if (c == QLatin1String("ESTOQUE")) {
        linhas =
            QStringLiteral(
                "select cast('PRODUTO' as varchar(10)), 0, PRODUTO, cast(null as "
                "timestamp), PRODUTO_NOME, ") +
            (Custos ? QStringLiteral("VALOR") : QStringLiteral("cast(null as numeric(18,4))")) +
            QStringLiteral(", QUANTIDADE from Recorte");
    } else if (c == QLatin1String("FINANCEIRO")) {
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
    return plano.Recorte +
           QStringLiteral(
               ", LinhasDetalhe (ORIGEM, SERIE, DOCUMENTO, DATA, PESSOA, VALOR, QUANTIDADE) as "
               "(") +
           linhas + QStringLiteral(")");
}

QString SQLPaginaDetalheAnalise(const QString& Conjunto, const QString& Detalhe,
                                qint32 Deslocamento) {
    const QString totais = QStringLiteral(
        "count(*) over () as TOTAL_RECORTE, coalesce(sum(L.VALOR) over (), 0) as VALOR_RECORTE");
    if (Conjunto == QLatin1String("ESTOQUE") || Conjunto == QLatin1String("FINANCEIRO")) {
        return Detalhe + QStringLiteral(
                             " select first 200 skip %1 L.*, %2 from LinhasDetalhe L "
                             "order by L.ORIGEM, L.SERIE, L.DOCUMENTO")
                             .arg(Deslocamento)
                             .arg(totais);
    }
    return Detalhe +
           QStringLiteral(
               " select X.ORIGEM, X.SERIE, X.DOCUMENTO, X.DATA, %1 as PESSOA, X.VALOR, cast(null "
               "as numeric(18,4)) as QUANTIDADE, X.TOTAL_RECORTE, X.VALOR_RECORTE from (select "
               "first 200 skip %2 L.*, %3 from DocumentosDetalhe L order by L.ORIGEM, L.SERIE, "
               "L.DOCUMENTO) X left join TBCLIENTE CL on CL.CLI_IDCLIENTE = X.CLIENTE order by "
               "X.ORIGEM, X.SERIE, X.DOCUMENTO")
               .arg(QString::fromUtf8(kNomeClienteDetalhe))
               .arg(Deslocamento)
               .arg(totais);
}

void TConsultaDetalheAnaliseFireDAC::Executar(const TDefinicaoAnalise& Definicao,
                                              const TPeriodoAnalise& Periodo,
                                              TPaginaDetalheAnalise& Pagina,
                                              const TCancelamentoAnalise& Cancelado, bool Custos,
                                              qint32 Deslocamento) {
    using platform::base::DateTimeToTDateTime;
    if (Deslocamento < 0) {
        throw EArgumentoAnalise(QString::fromUtf8("A posição da página não pode ser negativa."));
    }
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
    const bool semCusto = Definicao.Conjunto == QLatin1String("ESTOQUE") && !Custos;

    auto conexao = ConexaoLeituraAnalise(FDefinicao);
    try {
        auto q = framework::CriarConsultaFireDAC(*conexao);
        q->SetTimeoutMs(kTempoLimiteMs);
        const auto abrir = [&](const QString& sql) {
            Testar(Cancelado);
            q->Close();
            q->SetSQL(sql);
            VincularParametrosAnalise(*q, Definicao, Periodo, dados.Referencia);
            AbrirConsultaCancelavel(*q, Cancelado);
        };
        abrir(QStringLiteral("select EMP_RAZAOSOCIAL from TBEMPRESA where EMP_IDEMPRESA = 1"));
        dados.Empresa = q->Fields(0).AsString();

        // The page carries the cut's count and value, so that the cut is read once; past the
        // last document the page is empty and they are read apart.
        const auto totais = [&](const platform::db::Field& contagem,
                                const platform::db::Field& valor) {
            Pagina.TotalRegistros = contagem.AsInteger();
            dados.Total.Celulas.resize(7);
            dados.Total.Celulas[0].Texto = QStringLiteral("Total do recorte");
            dados.Total.Celulas[5].Numero =
                static_cast<long double>(MoedaAnalise(valor).Raw()) / 10000;
            dados.Total.Celulas[5].Nulo = semCusto;
            if (semCusto) {
                dados.Total.Celulas[5].Texto = SemBaseAnalise();
            }
            dados.Total.Celulas[6].Nulo = true;
        };
        abrir(SQLPaginaDetalheAnalise(Definicao.Conjunto, texto, Deslocamento));
        const bool vazia = q->Eof();
        if (vazia) {
            abrir(texto + QStringLiteral(" select count(*) as TOTAL, coalesce(sum(VALOR), 0) as "
                                         "VALOR from LinhasDetalhe"));
            totais(q->FieldByName(QStringLiteral("TOTAL")),
                   q->FieldByName(QStringLiteral("VALOR")));
        } else {
            totais(q->FieldByName(QStringLiteral("TOTAL_RECORTE")),
                   q->FieldByName(QStringLiteral("VALOR_RECORTE")));
        }
        for (; !vazia && !q->Eof(); q->Next()) {
            Testar(Cancelado);
            TLinhaResultadoAnalise l;
            l.Celulas.resize(7);
            const auto& origem = q->FieldByName(QStringLiteral("ORIGEM"));
            const qint64 documento = q->FieldByName(QStringLiteral("DOCUMENTO")).AsLargeInt();
            const qint32 serie = q->FieldByName(QStringLiteral("SERIE")).AsInteger();
            l.Celulas[0].Texto = origem.AsString().trimmed();
            l.Celulas[1].Numero = serie;
            l.Celulas[2].Texto = l.Celulas[2].Chave = QString::number(documento);
            const auto& data = q->FieldByName(QStringLiteral("DATA"));
            l.Celulas[3].Nulo = data.IsNull();
            if (!data.IsNull()) {
                l.Celulas[3].Numero = DateTimeToTDateTime(data.AsDateTime());
            }
            l.Celulas[4].Texto = q->FieldByName(QStringLiteral("PESSOA")).AsString();
            const auto& valor = q->FieldByName(QStringLiteral("VALOR"));
            l.Celulas[5].Nulo = valor.IsNull();
            if (!valor.IsNull()) {
                l.Celulas[5].Numero = static_cast<long double>(MoedaAnalise(valor).Raw()) / 10000;
            } else {
                l.Celulas[5].Texto = SemBaseAnalise();
            }
            const auto& quantidade = q->FieldByName(QStringLiteral("QUANTIDADE"));
            l.Celulas[6].Nulo = quantidade.IsNull();
            if (!quantidade.IsNull()) {
                l.Celulas[6].Numero =
                    static_cast<long double>(MoedaAnalise(quantidade).Raw()) / 10000;
            } else {
                l.Celulas[6].Texto = SemBaseAnalise();
            }
            dados.Linhas << l;
            Pagina.Chaves << TChaveDocumentoAnalise{l.Celulas[0].Texto, serie, documento};
        }
        q->Close();
        dados.GruposAntesDoRanking = Pagina.TotalRegistros;
        dados.ConsultadoEm = DateTimeToTDateTime(QDateTime::currentDateTime());
        conexao->Rollback();
    } catch (...) {
        DesfazerLeituraAnalise(*conexao);
        throw;
    }
}

}  // namespace analytics
