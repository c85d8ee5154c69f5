/*
 * Writes an analysis result to a spreadsheet or a CSV file with the same content in the same
 * order: heading lines, column names, result rows and the total. Both exporters refuse a result
 * without columns first, then walk the rows through ParaCadaLinha, which polls for a cancel. The
 * file is written under a temporary name beside the target and takes its place through
 * GravarSubstituindo. An exception before that point therefore leaves the old target alone.
 */
#include "analytics/analyses/ui/exportacao_analise.h"

#include <QFile>
#include <stdexcept>

#include "analytics/analyses/core/erros_analise.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/gravacao_substituta.h"
#include "platform/report/display_format.h"
#include "platform/ui/planilha_celulas.h"

namespace analytics {
namespace {

void ExigirColunas(const TResultadoAnalise& d) {
    if (d.Colunas.isEmpty()) {
        throw EArgumentoAnalise(QString::fromUtf8("Execute a análise antes de exportar."));
    }
}

void Testar(const TCancelamentoAnalise& cancelado) {
    // An empty function means the export cannot be cancelled; calling it without this test would
    // throw std::bad_function_call.
    if (cancelado && cancelado()) {
        throw framework::EAbort();
    }
}

QString Consultado(const TResultadoAnalise& d) {
    return QStringLiteral("Consultado em ") +
           platform::report::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                                            platform::base::TDateTimeToDateTime(d.ConsultadoEm),
                                            platform::base::TFormatSettings::Brazilian());
}

// The rows to write: every result row, then the total (flagged).
template <class F>
void ParaCadaLinha(const TResultadoAnalise& d, const TCancelamentoAnalise& cancelado, F&& f) {
    // The poll comes before each row and once more before the total, so two rows give three
    // chances to cancel.
    for (const auto& l : d.Linhas) {
        Testar(cancelado);
        f(l, false);
    }
    Testar(cancelado);
    f(d.Total, true);
}

}  // namespace

void ExportarXLSXAnalise(const QString& Arquivo, const QString& Titulo, const QString& Criterios,
                         const TCancelamentoAnalise& Cancelado, const TResultadoAnalise& Dados) {
    ExigirColunas(Dados);
    platform::base::GravarSubstituindo(
        Arquivo, platform::base::NomeTemporarioAoLado(Arquivo, QStringLiteral(".xlsx")),
        [&](const QString& caminho) {
            platform::ui::TPlanilhaCelulas p(caminho);
            p.Texto(0, 0, Dados.Empresa + QString::fromUtf8(" · ") + Titulo);
            p.Texto(1, 0, Criterios);
            p.Texto(2, 0, Dados.Contexto);
            p.Texto(3, 0, Consultado(Dados));
            p.Texto(4, 0,
                    QString::fromUtf8("Abrangência: %1 grupos exibidos de %2. Total do recorte "
                                      "antes do ranking.")
                        .arg(Dados.Linhas.size())
                        .arg(Dados.GruposAntesDoRanking));
            // Row indexes start at 0. The heading fills rows 0 to 4, row 5 stays blank, the names
            // go to row 6 and the data starts at 7, which the sheet shows as row 8.
            for (int c = 0; c < Dados.Colunas.size(); ++c) {
                p.LarguraPixels(c, 180);
                p.Texto(6, c, Dados.Colunas.at(c).Nome);
            }
            int linha = 7;
            ParaCadaLinha(Dados, Cancelado, [&](const TLinhaResultadoAnalise& l, bool total) {
                for (int c = 0; c < Dados.Colunas.size(); ++c) {
                    const TColunaResultadoAnalise& col = Dados.Colunas.at(c);
                    // A row may hold fewer cells than there are columns; a default cell stands in
                    // for the missing ones instead of an index out of range.
                    const TCelulaResultadoAnalise cel =
                        c < l.Celulas.size() ? l.Celulas.at(c) : TCelulaResultadoAnalise{};
                    const double n = static_cast<double>(cel.Numero);
                    // Must come before the null test: grouping cells of the total can be null and
                    // would otherwise read "Sem base". The label goes into the first column when
                    // that is a grouping, and the other groupings stay blank.
                    if (total && !col.Medida) {
                        if (c == 0) {
                            p.Texto(linha, c, QStringLiteral("Total do recorte"));
                        }
                    } else if (cel.Nulo) {
                        p.Texto(linha, c, SemBaseAnalise());
                    } else {
                        switch (col.Tipo) {
                            case TTipoCampoAnalise::tcTexto:
                                p.Texto(linha, c, cel.Texto);
                                break;
                            case TTipoCampoAnalise::tcInteiro:
                                p.Numero(linha, c, n, QStringLiteral("#,##0"));
                                break;
                            case TTipoCampoAnalise::tcPercentual:
                                // The quoted percent sign is plain text, so 12.5 shows as 12.50%.
                                // An unquoted one would make the spreadsheet multiply by 100 and
                                // show 1250.00%.
                                p.Numero(linha, c, n, QStringLiteral("0.00\"%\""));
                                break;
                            case TTipoCampoAnalise::tcData:
                                p.Data(linha, c, platform::base::TDateTimeToDate(n),
                                       QStringLiteral("dd/mm/yyyy"));
                                break;
                            case TTipoCampoAnalise::tcDecimal:
                            case TTipoCampoAnalise::tcMoeda:
                                // The format limits only what is displayed; the cell keeps the
                                // number it was given.
                                p.Numero(linha, c, n, QStringLiteral("#,##0.0000"));
                                break;
                        }
                    }
                }
                ++linha;
            });
            // The workbook has to be finished inside the callback, before the temporary file
            // replaces the target.
            p.Fechar();
        });
}

void ExportarCSVAnalise(const QString& Arquivo, const QString& Titulo, const QString& Criterios,
                        const TCancelamentoAnalise& Cancelado, const TResultadoAnalise& Dados) {
    using platform::ui::CampoCsvProtegido;
    ExigirColunas(Dados);
    QStringList linhas = {
        CampoCsvProtegido(Dados.Empresa + QString::fromUtf8(" · ") + Titulo),
        CampoCsvProtegido(Criterios), CampoCsvProtegido(Dados.Contexto),
        CampoCsvProtegido(Consultado(Dados)),
        CampoCsvProtegido(QString::fromUtf8("%1 grupos exibidos de %2; total do recorte antes "
                                            "do ranking.")
                              .arg(Dados.Linhas.size())
                              .arg(Dados.GruposAntesDoRanking))};
    QStringList cabecalho;
    for (const auto& c : Dados.Colunas) {
        cabecalho << CampoCsvProtegido(c.Nome);
    }
    linhas << cabecalho.join(u';');
    ParaCadaLinha(Dados, Cancelado, [&](const TLinhaResultadoAnalise& l, bool total) {
        QStringList campos;
        for (int c = 0; c < Dados.Colunas.size(); ++c) {
            const TColunaResultadoAnalise& col = Dados.Colunas.at(c);
            QString texto;
            if (total && !col.Medida) {
                texto = c == 0 ? QStringLiteral("Total do recorte") : QString();
            } else {
                // Takes the formatted text rather than the raw number, unlike the spreadsheet,
                // which stores numbers and lets the cell format show them.
                texto = FormatarCelulaAnalise(
                    col, c < l.Celulas.size() ? l.Celulas.at(c) : TCelulaResultadoAnalise{});
            }
            campos << CampoCsvProtegido(texto);
        }
        linhas << campos.join(u';');
    });
    // The whole text is built in memory before a file is opened, so a cancel in the row loop ends
    // the export without touching the disk. The last line also ends in CRLF.
    const QByteArray conteudo =
        QByteArray("\xEF\xBB\xBF") +
        (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    platform::base::GravarSubstituindo(
        Arquivo, platform::base::NomeTemporarioAoLado(Arquivo, QStringLiteral(".csv")),
        [&](const QString& caminho) {
            QFile f(caminho);
            // QFile buffers its writes, so a full disk may show up only at the flush. A short
            // write counts as a failure too, and the exception stops the replacement.
            if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() ||
                !f.flush()) {
                throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                             .arg(caminho, f.errorString())
                                             .toStdString());
            }
        });
}

}  // namespace analytics
