/*
 * Prepares the blocks of a panel for a run and builds the texts and measurements for showing them.
 * Each block's view is loaded, merged with the panel's filters and, where it applies, given the
 * panel's period; a failure is turned into a block name instead of ending the run. The note about
 * global filters is built separately and joined to the context line of the finished block.
 */
#include "analytics/analyses/core/painel_analise.h"

#include <cmath>

#include "analytics/analyses/core/catalogo_analise.h"
#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/validacao_analise.h"
#include "platform/report/display_format.h"

namespace analytics {

QVector<TVisaoAnalise> PrepararBlocosPainelAnalise(IAcessoVisoesAnalise* Repositorio,
                                                   const TDefinicaoAnalise& Painel,
                                                   const TPeriodoAnalise& PeriodoPainel) {
    QVector<TVisaoAnalise> blocos;
    for (const TBlocoPainelAnalise& b : Painel.Blocos) {
        TVisaoAnalise v;
        v.Id = b.Visao;
        v.Nome = QString::fromUtf8("Visão %1").arg(b.Visao);
        try {
            // Checked inside the try, so that a missing repository yields one named block per
            // entry and the result still matches Painel.Blocos by position.
            if (!Repositorio) {
                throw EArgumentoAusenteAnalise(
                    QString::fromUtf8("Informe a persistência das visões."));
            }
            TVisaoAnalise carregada = Repositorio->Carregar(b.Visao);
            carregada.Definicao = PrepararBlocoPainel(Painel, carregada.Definicao);
            // The dataset is known only after loading. Stock views keep their own period even when
            // the block follows the panel.
            if (b.SeguePeriodo && carregada.Definicao.Conjunto != QLatin1String("ESTOQUE")) {
                carregada.Definicao.ModoPeriodo = TModoPeriodoAnalise::mpFixo;
                carregada.Definicao.Periodo = PeriodoPainel;
            }
            v = carregada;
        } catch (const platform::base::EErro& e) {
            // Clears whatever was set before, so that a failed block has an empty dataset and
            // NotaFiltrosGlobaisAnalise returns nothing for it.
            v = TVisaoAnalise();
            v.Id = b.Visao;
            // The id is put in first and the message last, so a percent marker inside the message
            // is not replaced.
            v.Nome = QString::fromUtf8("Visão %1 · %2").arg(b.Visao).arg(e.Mensagem());
        }
        blocos << v;
    }
    return blocos;
}

QString NotaFiltrosGlobaisAnalise(const TDefinicaoAnalise& Painel, const QString& ConjuntoBloco) {
    if (ConjuntoBloco.isEmpty()) {
        return {};
    }
    const TConjuntoAnalise painel = ConjuntoAnalise(QStringLiteral("PAINEL"));
    QStringList aplicados;
    QStringList outros;
    for (const TFiltroAnalise& f : Painel.Filtros) {
        // A field the panel dataset does not know appears under its raw code, as looking up its
        // title needs the field to exist.
        const QString nome =
            ConjuntoPossuiCampo(painel, f.Campo) ? CampoDoConjunto(painel, f.Campo).Nome : f.Campo;
        if (FiltroGlobalAplicavel(ConjuntoBloco, f.Campo)) {
            aplicados << nome + QStringLiteral(": ") + f.Valor;
        } else {
            outros << nome;
        }
    }
    QString nota;
    if (!aplicados.isEmpty()) {
        nota += QString::fromUtf8(" · Filtros globais aplicados: ") +
                aplicados.join(QStringLiteral("; "));
    }
    if (!outros.isEmpty()) {
        nota += QString::fromUtf8(" · Não se aplicam a este bloco: ") +
                outros.join(QStringLiteral("; "));
    }
    return nota;
}

QString ContextoBlocoPainelAnalise(const QString& Erro, const TResultadoAnalise& Resultado,
                                   const QString& Nota) {
    QString contexto;
    // The error goes first because a failed run may also have no columns, and its message says
    // more than the general text.
    if (!Erro.isEmpty()) {
        contexto = QString::fromUtf8("Não concluído: ") + Erro;
    } else if (Resultado.Colunas.isEmpty()) {
        contexto = QString::fromUtf8(
            "Consulta não concluída. Abra a visão para conferir seus parâmetros.");
    } else {
        contexto = Resultado.Contexto + QString::fromUtf8(" · Consultado em ") +
                   platform::report::FormatDateTime(
                       QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                       platform::base::TDateTimeToDateTime(Resultado.ConsultadoEm),
                       platform::base::TFormatSettings::Brazilian());
    }
    return contexto + Nota;
}

TArranjoPainelAnalise AjustarPainelAnalise(int LarguraCliente, int BlocosVisiveis, double Escala) {
    TArranjoPainelAnalise a;
    // A zero or negative scale counts as 1, which keeps the row height positive.
    const double escala = Escala > 0 ? Escala : 1;
    a.Colunas = LarguraCliente < static_cast<int>(std::lround(1040 * escala)) ? 1 : 2;
    // Division rounded up: 3 blocks in 2 columns give (3 + 1) / 2 = 2 rows, and no blocks give 0.
    a.Linhas = (BlocosVisiveis + a.Colunas - 1) / a.Colunas;
    a.AlturaLinha = static_cast<int>(std::lround(280 * escala));
    // Uses the rounded row height, so the total is an exact multiple of the rows.
    a.Altura = a.Linhas * a.AlturaLinha;
    return a;
}

}  // namespace analytics
