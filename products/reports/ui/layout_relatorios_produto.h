#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "platform/report/report_dataset.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QVector>
#include <utility>
#include <vector>

class QCheckBox;
class QVBoxLayout;
class QWidget;

namespace products::relatorios {

// The helper column of the line datasets: "S" on every second line, which prints highlighted.
inline const QString kLinhaPar = QStringLiteral("calc_LINHAPAR");

// A product report on A4 (portrait, or landscape with 277 mm of printable width) with the
// common title (company name, address line, print date and time, the Titulo variable and the
// fixed heading) and the common page footer ("Página n de m" and NomeArquivo), the title
// kAlturaTitulo millimetres tall.
platform::report::ReportDefinition RelatorioBase(const QString& Nome, const QString& Cabecalho,
                                                 bool Paisagem = false);
inline constexpr double kAlturaTitulo = 26;

// "DBEmpresa" with one row.
platform::report::DatasetPtr DatasetEmpresa(const QString& Nome, const QString& Endereco,
                                            const QString& Numero, const QString& Complemento);

// A line dataset with the highlighting column appended to the given fields.
std::shared_ptr<platform::report::ReportDataset> DatasetLinhas(const QString& Nome,
                                                               QStringList Campos);
// Appends a line (the highlighting column is filled here).
void AdicionarLinha(platform::report::ReportDataset& Linhas, QVariantList Valores);

// The grey background of a highlighted line, as tall as the line prints.
platform::report::Element FundoLinhaPar(double Largura, double Altura);

// One column of a list report: where it prints, its bold heading, the field template of the
// detail line, and the format, alignment and weight of what the line prints.
struct ColunaLista {
    ColunaLista(double X_, double Largura_, QString Titulo_, QString Campo_,
                QString Formato_ = QString(),
                platform::report::HAlign Alinhamento_ = platform::report::HAlign::Left,
                bool Negrito_ = false)
        : X(X_),
          Largura(Largura_),
          Titulo(std::move(Titulo_)),
          Campo(std::move(Campo_)),
          Formato(std::move(Formato_)),
          Alinhamento(Alinhamento_),
          Negrito(Negrito_) {}
    double X = 0;
    double Largura = 0;
    QString Titulo;
    QString Campo;
    QString Formato;
    platform::report::HAlign Alinhamento = platform::report::HAlign::Left;
    bool Negrito = false;
};
using ColunasLista = std::vector<ColunaLista>;

// The page header of a list: each column's heading and the rule under them.
void CabecalhoColunas(platform::report::ReportDefinition& Relatorio, const ColunasLista& Colunas);
// The detail band of a list over the given dataset: each column's field in the base style
// (bold where the column or the base asks), on the grey highlighting when Destacar.
platform::report::DataBand LinhasColunas(const QString& Dataset, const ColunasLista& Colunas,
                                         bool Negrito = false, bool Destacar = true);
// A list report: the common base, the column headings and the highlighted detail band.
platform::report::ReportDefinition RelatorioLista(const QString& Nome, const QString& Cabecalho,
                                                  const QString& Dataset,
                                                  const ColunasLista& Colunas);

// One total of the summary band: a bold, right-aligned aggregate.
struct TotalLista {
    double X = 0;
    double Largura = 0;
    QString Campo;
    QString Formato;
};
// The summary of a list: a rule, the bold "TOTAIS :" caption and the totals.
void TotaisLista(platform::report::ReportDefinition& Relatorio, double XRotulo,
                 double LarguraRotulo, const std::vector<TotalLista>& Totais);

// The report with its datasets and the two variables.
framework::TRelatorioPtr NovoRelatorio(platform::report::ReportDefinition Definicao,
                                       const QString& Titulo, const QString& NomeArquivo);

// A check box of the filter panel whose caption wraps to the panel's width (a click on the
// caption toggles it too); the caption is also the box's accessible name. Box and caption sit
// in one container (the box's parent), which is what to disable.
QCheckBox* CaixaMarcacao(QWidget* Pai, QVBoxLayout* L, const QString& Texto);

// The "all" entries of the option combos.
inline const QString kTodasMarcas = QStringLiteral("Todas as marcas");
inline const QString kTodosDepartamentos = QStringLiteral("Todos os departamentos");
inline const QString kTodasSecoes = QString::fromUtf8("Todas as seções");
inline const QString kTodosProdutos = QStringLiteral("Todos os produtos");

// Fills an option combo: the "all" entry first (data 0), then each option (data its code),
// shown as "code - name" with ComCodigo; the first entry chosen.
template <class TOpcao>
void PreencherOpcoes(QComboBox* Combo, const QString& Todos, const QVector<TOpcao>& Opcoes,
                     bool ComCodigo) {
    Combo->clear();
    // Long names do not widen the filter panel; the list shows them whole.
    Combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo->setMinimumContentsLength(8);
    Combo->addItem(Todos, 0);
    for (const TOpcao& o : Opcoes)
        Combo->addItem(ComCodigo ? QStringLiteral("%1 - %2").arg(o.Codigo).arg(o.Nome) : o.Nome,
                       o.Codigo);
    Combo->view()->setMinimumWidth(Combo->view()->sizeHintForColumn(0) + 24);
    Combo->setCurrentIndex(0);
}

// The code of the chosen option, 0 for the "all" entry.
inline int Escolhido(const QComboBox* Combo) {
    return Combo->currentIndex() > 0 ? Combo->currentData().toInt() : 0;
}

// A caption above an editor in the filter panel.
void Rotulo(QWidget* Pai, QVBoxLayout* L, const QString& Texto, QWidget* Editor);

}  // namespace products::relatorios
