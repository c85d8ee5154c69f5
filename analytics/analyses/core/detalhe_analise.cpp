/*
 * Turns one row of an analysis result into a query for the documents behind it. The row's grouping
 * cells become equality filters on a copy of the original definition, and that definition is then
 * run page by page through the query interface, once permissions, period and offset have been
 * checked. No state is kept between calls.
 */
#include "analytics/analyses/core/detalhe_analise.h"

#include <QDate>

#include "analytics/analyses/core/erros_analise.h"
#include "framework/messages/core/tipos_mensagem.h"

namespace analytics {

// The order is the layout of a page's rows. Only the last two columns are flagged as measures.
QVector<TColunaResultadoAnalise> ColunasDetalheAnalise() {
    using T = TTipoCampoAnalise;
    return {{QStringLiteral("ORIGEM"), QStringLiteral("Origem"), T::tcTexto, false},
            {QStringLiteral("SERIE"), QString::fromUtf8("Série"), T::tcInteiro, false},
            {QStringLiteral("DOCUMENTO"), QString::fromUtf8("Código na origem"), T::tcTexto, false},
            {QStringLiteral("DATA"), QString::fromUtf8("Data de referência"), T::tcData, false},
            {QStringLiteral("PESSOA"), QStringLiteral("Cliente / fornecedor / produto"), T::tcTexto,
             false},
            {QStringLiteral("VALOR"), QStringLiteral("Valor no recorte"), T::tcMoeda, true},
            {QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade por produto"), T::tcDecimal,
             true}};
}

TDefinicaoAnalise DefinicaoDetalheAnalise(const TDefinicaoAnalise& Definicao,
                                          const QVector<TColunaResultadoAnalise>& Colunas,
                                          const QVector<TCelulaResultadoAnalise>& Celulas) {
    // The two lists are read in parallel by index below, so their lengths must match.
    if (Colunas.size() != Celulas.size()) {
        throw EArgumentoAnalise(
            QString::fromUtf8("Linha incompatível com o resultado da análise."));
    }
    TDefinicaoAnalise d = Definicao;
    for (int i = 0; i < Colunas.size(); ++i) {
        const TColunaResultadoAnalise& c = Colunas.at(i);
        if (c.Medida) {
            continue;
        }
        const TCelulaResultadoAnalise& celula = Celulas.at(i);
        // An empty key marks a cell that the row sums over, so the row stands for several groups.
        if (celula.Chave.isEmpty()) {
            throw EArgumentoAnalise(
                QString::fromUtf8("O total não identifica uma linha para detalhar."));
        }
        TFiltroAnalise f;
        f.Campo = c.Codigo;
        f.Operador = TOperadorFiltroAnalise::ofIgual;
        // Keeps only the date part: "2026-03-01T00:00:00" becomes "2026-03-01".
        f.Valor = c.Tipo == TTipoCampoAnalise::tcData ? celula.Chave.left(10) : celula.Chave;
        f.Perguntar = false;
        // Appended to the filters already there, so the row narrows the view's cut and does not
        // replace it.
        d.Filtros << f;
    }
    return d;
}

void ExecutarDetalheAnalise(IConsultaDetalheAnalise* Consulta, const TPermissoesAnalise& Permissoes,
                            const TDefinicaoAnalise& Definicao, TPaginaDetalheAnalise& Pagina,
                            const TCancelamentoAnalise& Cancelado, qint32 Deslocamento,
                            const TPeriodoAnalise& Perguntado) {
    // Runs first, so its refusals win over those below. The result is the period the query
    // receives, in place of the one asked for.
    const TPeriodoAnalise periodo = PrepararConsultaAnalise(
        Permissoes, Definicao, Perguntado, platform::base::DateToTDateTime(QDate::currentDate()));
    if (Deslocamento < 0) {
        throw EArgumentoAnalise(QString::fromUtf8("A posição da página não pode ser negativa."));
    }
    if (!Consulta) {
        throw EArgumentoAusenteAnalise(QString::fromUtf8("Informe a consulta de detalhamento."));
    }
    // The callback may be empty, so it is tested before it is called.
    if (Cancelado && Cancelado()) {
        throw framework::EAbort();
    }
    Consulta->Executar(Definicao, periodo, Pagina, Cancelado, Permissoes.Custos, Deslocamento);
}

}  // namespace analytics
