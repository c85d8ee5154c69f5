/*
 * Turns a dashboard page that has already been read into a printable report and shows it in a tab.
 * The layout is a template whose texts are names in brackets, and the loading step supplies
 * datasets and variables under those same names, so a name must be changed on both sides. The
 * number and formats of the detail columns come from the page, within a fixed set of ten fields.
 * The tab has to be configured with a page before it is asked for its report; it keeps the loaded
 * report and hands out copies.
 */
#include "analytics/dashboard/ui/frm_central_gerencial_resumo.h"

#include "analytics/dashboard/core/indicadores_central.h"
#include "analytics/dashboard/core/resumo_central.h"
#include "platform/report/display_format.h"

namespace analytics {
namespace {

using platform::report::Band;
using platform::report::DataBand;
using platform::report::Element;
using platform::report::LiteralText;
using platform::report::TextStyle;

// Report units of 1/96 inch in millimetres.
double Mm(double unidades) {
    // The column places from PosicoesColunasResumoCentral come in these units, while the other
    // measures here are already in millimetres: 192 units are 50.8 mm.
    return unidades * 25.4 / 96.0;
}

Element Texto(double x, double y, double w, double h, const QString& t, double pontos = 8,
              bool negrito = false) {
    TextStyle s;
    s.pointSize = pontos;
    s.bold = negrito;
    return Element::Text(x, y, w, h, t, s);
}

}  // namespace

// Needs just the number and the formats of the columns; the titles and values stay as fields that
// Carregar fills. Carregar must therefore pass the same Detalhe whose rows it loads.
platform::report::ReportDefinition TdmCentralGerencialResumo::Modelo(
    const TDetalheCentral& Detalhe) {
    platform::report::ReportDefinition r;
    r.name = QStringLiteral("Relatorio");
    r.page.width = 297;
    r.page.height = 210;
    // The texts span 277 mm, which leaves 20 of the page's 297.
    const double largura = 277;
    Band& cab = r.title;
    // The six heading lines end at 24 + 4.5 = 28.5 mm, within the band's 30. Another line needs a
    // taller band.
    cab.height = 30;
    cab.Add(Texto(0, 0, largura, 6, QStringLiteral("[Titulo]"), 12, true).Named("Titulo"));
    cab.Add(Texto(0, 6, largura, 4.5, QStringLiteral("[Empresa]")).Named("Empresa"));
    cab.Add(Texto(0, 10.5, largura, 4.5, QStringLiteral("[Periodo]")).Named("Periodo"));
    cab.Add(Texto(0, 15, largura, 4.5, QStringLiteral("[Criterios]")).Named("Criterios"));
    cab.Add(Texto(0, 19.5, largura, 4.5, QStringLiteral("[Contexto]")).Named("Contexto"));
    cab.Add(Texto(0, 24, largura, 4.5, QStringLiteral("[Atualizacao]")).Named("Atualizacao"));

    // One line for each indicator; the three texts fill the width as 100 + 50 + 127 = 277. Titulo
    // is a field of the Resumo dataset here, while the heading uses a variable of the same name.
    DataBand indicadores;
    indicadores.dataset = QStringLiteral("Resumo");
    indicadores.detail.height = 5;
    indicadores.detail.Add(
        Texto(0, 0, 100, 4.5, QStringLiteral("[Titulo]")).Named("IndicadorTitulo"));
    indicadores.detail.Add(
        Texto(100, 0, 50, 4.5, QStringLiteral("[ValorTexto]")).Named("IndicadorValor"));
    indicadores.detail.Add(
        Texto(150, 0, 127, 4.5, QStringLiteral("[Observacao]")).Named("IndicadorObs"));
    r.masters.push_back(indicadores);

    DataBand registros;
    registros.dataset = QStringLiteral("Detalhe");
    registros.repeatHeader = true;
    registros.header.height = 11;
    registros.header.Add(
        Texto(0, 1, largura, 4.5, QStringLiteral("[Detalhamento]"), 8, true).Named("Detalhamento"));
    registros.detail.height = 4.5;
    // Each place is a pair of left edge and width. The loop reads Detalhe.Colunas with the same
    // index, so there must not be more places than columns.
    const auto posicoes = PosicoesColunasResumoCentral(static_cast<int>(Detalhe.Colunas.size()));
    for (int i = 0; i < posicoes.size(); ++i) {
        const double x = Mm(posicoes[i].first);
        const double w = Mm(posicoes[i].second);
        registros.header.Add(Texto(x, 6, w, 4.5, QStringLiteral("[Coluna%1]").arg(i), 8, true)
                                 .Named(QStringLiteral("CabColuna%1").arg(i)));
        Element e = Texto(x, 0, w, 4.5, QStringLiteral("[C%1]").arg(i))
                        .Named(QStringLiteral("DetColuna%1").arg(i));
        const QString formato = FormatoColunaResumoCentral(Detalhe.Colunas.at(i).Formato);
        // A column without a format of its own keeps the element's default presentation.
        if (!formato.isEmpty()) {
            e.Format(formato);
        }
        registros.detail.Add(e);
    }
    r.masters.push_back(registros);
    r.pageFooter.height = 6;
    r.pageFooter.Add(Texto(0, 1, largura, 4.5, QString::fromUtf8("Página [Page#] de [TotalPages#]"))
                         .Align(platform::report::HAlign::Right)
                         .Named("PaginaAtual"));
    return r;
}

// Fills what Modelo names in brackets: the dataset Resumo from the indicators, the dataset Detalhe
// from the rows, and the variables for the heading and the column titles.
framework::TRelatorioPtr TdmCentralGerencialResumo::Carregar(const TPaginaCentral& Pagina,
                                                             const TFiltroCentral& Filtro) const {
    const TDetalheCentral& d = Pagina.Detalhe;
    auto r = std::make_shared<framework::TRelatorio>();
    r->Definicao = Modelo(d);
    const platform::base::TFormatSettings br = platform::base::TFormatSettings::Brazilian();
    auto resumo = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("Resumo"),
        QStringList{"Titulo", "Valor", "Observacao", "Formato", "ValorTexto"});
    // ValorTexto holds the value already written out in the indicator's own format, because the
    // rows of this one band can each need a different one. Valor keeps the number beside it.
    for (const TIndicadorCentral& i : Pagina.Indicadores) {
        resumo->AppendRow(
            {i.Titulo, QVariant::fromValue(i.Valor), i.Observacao, static_cast<int>(i.Formato),
             platform::report::FormatFloat(FormatoIndicadorResumoCentral(i.Formato), i.Valor, br)});
    }
    r->Dados.Add(resumo);
    QStringList campos;
    // The dataset has the fields C0 to C9 whatever the number of columns. A page with more than
    // ten would need this number raised in the row and title loops too.
    for (int c = 0; c < 10; ++c) {
        campos << QStringLiteral("C%1").arg(c);
    }
    auto detalhe =
        std::make_shared<platform::report::ReportDataset>(QStringLiteral("Detalhe"), campos);
    for (const TLinhaCentral& l : d.Linhas) {
        // The row starts with ten null values, and the loop stops at the shortest of ten, the
        // columns and the cells. With four columns C4 to C9 stay null, as does a cell marked Nulo,
        // so the row still matches the field list.
        QVector<QVariant> linha(10);
        for (int c = 0; c < 10 && c < d.Colunas.size() && c < l.Celulas.size(); ++c) {
            const TCelulaCentral& cel = l.Celulas.at(c);
            const TFormatoMedidaCentral f = d.Colunas.at(c).Formato;
            if (cel.Nulo) {
                continue;
            }
            if (f == TFormatoMedidaCentral::fmTexto) {
                linha[c] = cel.Texto;
            } else if (f == TFormatoMedidaCentral::fmData) {
                // A date cell carries its day as a number; it becomes a date and time at midnight,
                // so that a date format can be applied to it.
                linha[c] = QDateTime(DataDoNumeroCentral(cel.Numero), QTime(0, 0));
            } else if (f == TFormatoMedidaCentral::fmInteiro) {
                // Raw() counts in steps of 1/kScale, so the division gives whole units and drops a
                // fraction: 7.9 becomes 7.
                linha[c] = static_cast<qlonglong>(cel.Numero.Raw() / Currency::kScale);
            } else {
                // Amounts go in as numbers, not text, and the format that Modelo gave the column
                // shapes them.
                linha[c] = QVariant::fromValue(cel.Numero);
            }
        }
        detalhe->AppendRow(linha);
    }
    r->Dados.Add(detalhe);
    auto& v = r->Dados.variables;
    v.insert(QStringLiteral("Titulo"),
             QString::fromUtf8("Central Gerencial — ") + NomeSecaoCentral(Pagina.Secao));
    v.insert(QStringLiteral("Empresa"), Pagina.Empresa);
    v.insert(QStringLiteral("Periodo"), PeriodoResumoCentral(Pagina));
    v.insert(QStringLiteral("Contexto"), Pagina.Contexto);
    v.insert(QStringLiteral("Criterios"), CriteriosResumoCentral(Pagina, Filtro));
    v.insert(QStringLiteral("Atualizacao"),
             QStringLiteral("Atualizado em ") +
                 Pagina.AtualizadoEm.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    v.insert(QStringLiteral("Detalhamento"), DetalhamentoResumoCentral(d));
    v.insert(QStringLiteral("NomeArquivo"), QStringLiteral("CentralGerencial"));
    // All ten titles are defined, empty beyond the page's columns, so that no ColunaN lacks a
    // value.
    for (int c = 0; c < 10; ++c) {
        v.insert(QStringLiteral("Coluna%1").arg(c),
                 c < d.Colunas.size() ? d.Colunas.at(c).Titulo : QString());
    }
    return r;
}

TfrmCentralGerencialResumo::TfrmCentralGerencialResumo(QWidget* parent)
    : TfrmBasicaRelatorioAba(parent) {
    setObjectName(QStringLiteral("TfrmCentralGerencialResumo"));
    setWindowTitle(QStringLiteral("Resumo da Central Gerencial"));
}

// Call it before the tab creates its report. A second call replaces the page kept in FRelatorio.
void TfrmCentralGerencialResumo::Configurar(const TPaginaCentral& Pagina,
                                            const TFiltroCentral& Filtro, bool PodeExportar) {
    FRelatorio = FModelo.Carregar(Pagina, Filtro);
    SetPodeExportar(PodeExportar);
}

framework::TRelatorioPtr TfrmCentralGerencialResumo::CriarRelatorio() {
    if (!FRelatorio) {
        throw framework::ERelatorio(QStringLiteral("Nenhum resumo para mostrar."));
    }
    // Preparado is cleared in the copy and not in FRelatorio, so each request starts from an
    // unprepared report and the loaded one stays available for the next.
    auto copia = std::make_shared<framework::TRelatorio>(*FRelatorio);
    copia->Preparado.reset();
    return copia;
}

}  // namespace analytics
