/*
 * Builds the Portuguese sentences that accompany an analysis: the criteria of an export, the
 * totals and the status lines. The functions keep no state and read only the definition, result or
 * page they receive. Totals are formatted by the cell and footer functions of the result module,
 * so a measure without value reads "Sem base" here too.
 */
#include "analytics/analyses/core/textos_exploracao_analise.h"

#include <QDate>
#include <QStringList>

#include "analytics/analyses/core/catalogo_analise.h"
#include "platform/base/date_time.h"
#include "platform/base/format_settings.h"
#include "platform/report/display_format.h"

namespace analytics {
namespace {

QString Dia(TDateTime d) {
    return platform::base::TDateTimeToDate(d).toString(QStringLiteral("dd/MM/yyyy"));
}

// In this pattern "nn" stands for the minutes and "mm" for the month, unlike the Qt pattern in
// Dia, where the month is "MM".
QString Momento(TDateTime d) {
    return platform::report::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                                            platform::base::TDateTimeToDateTime(d),
                                            platform::base::TFormatSettings::Brazilian());
}

}  // namespace

QString CriteriosExportacaoAnalise(const TDefinicaoAnalise& Definicao,
                                   const TResultadoAnalise& Resultado) {
    QString s;
    // Stock is described as a current position, so its period is left out even when the result
    // carries one.
    if (Definicao.Conjunto == QLatin1String("ESTOQUE")) {
        s = QString::fromUtf8("Posição atual");
    } else {
        s = Definicao.Conjunto == QLatin1String("FINANCEIRO")
                ? QString::fromUtf8("Saldo atual · Vencimento: ")
                : QString::fromUtf8("Emissão: ");
        s += Dia(Resultado.Periodo.Inicio) + QStringLiteral(" a ") + Dia(Resultado.Periodo.Fim);
    }
    // Zero means the result was never consulted, and the moment is then omitted.
    if (Resultado.ConsultadoEm != 0) {
        s += QString::fromUtf8(" · Consultado em ") + Momento(Resultado.ConsultadoEm);
    }
    const TConjuntoAnalise conjunto = ConjuntoAnalise(Definicao.Conjunto);
    for (const TFiltroAnalise& f : Definicao.Filtros) {
        // A filter whose field is not in the dataset is still listed, under its raw code, so the
        // criteria line hides no filter.
        const QString nome = ConjuntoPossuiCampo(conjunto, f.Campo)
                                 ? CampoDoConjunto(conjunto, f.Campo).Nome
                                 : f.Campo;
        s += QString::fromUtf8(" · ") + nome + QStringLiteral(": ") + f.Valor;
    }
    return s;
}

QString TotalResultadoAnalise(const TResultadoAnalise& Resultado) {
    QStringList partes;
    for (int i = 0; i < Resultado.Colunas.size(); ++i) {
        if (Resultado.Colunas.at(i).Medida) {
            partes << Resultado.Colunas.at(i).Nome + QStringLiteral(": ") +
                          TextoRodapeAnalise(Resultado, i);
        }
    }
    return QString::fromUtf8("Total do recorte · ") + partes.join(QString::fromUtf8(" · "));
}

QString EstadoResultadoAnalise(const TResultadoAnalise& Resultado) {
    return QString::fromUtf8(
               "%1 grupos exibidos de %2 · consultado em %3. Total anterior ao ranking.")
        .arg(Resultado.Linhas.size())
        .arg(Resultado.GruposAntesDoRanking)
        .arg(Momento(Resultado.ConsultadoEm));
}

QString TotalPaginaDetalheAnalise(const TPaginaDetalheAnalise& Pagina) {
    // A fixed position among the detail columns: moving that column means changing this index as
    // well.
    constexpr int kValor = 5;  // "Valor no recorte"
    TCelulaResultadoAnalise semValor;
    semValor.Nulo = true;
    const TResultadoAnalise& d = Pagina.Dados;
    const QString texto =
        kValor < d.Colunas.size()
            ? FormatarCelulaAnalise(d.Colunas.at(kValor), kValor < d.Total.Celulas.size()
                                                              ? d.Total.Celulas.at(kValor)
                                                              : semValor)
            : SemBaseAnalise();
    return QStringLiteral("Valor total do recorte: ") + texto;
}

QString EstadoPaginaDetalheAnalise(const TPaginaDetalheAnalise& Pagina) {
    const qint64 linhas = Pagina.Dados.Linhas.size();
    // The minimum matters for an empty cut: with no records it gives 0 instead of 1. With offset
    // 200, 200 rows and 450 records the line reads 201 a 400 de 450.
    return QString::fromUtf8("Documentos %1 a %2 de %3 · exportação da página atual.")
        .arg(std::min<qint64>(Pagina.TotalRegistros, Pagina.Deslocamento + 1))
        .arg(Pagina.Deslocamento + linhas)
        .arg(Pagina.TotalRegistros);
}

// Mensagem must bring its own final full stop, since the sentence appended after it starts with
// just a space.
QString ErroAtualizacaoAnalise(const QString& Mensagem) {
    return QString::fromUtf8("Atualização não concluída: ") + Mensagem +
           QString::fromUtf8(" O resultado anterior, se presente, está desatualizado.");
}

}  // namespace analytics
