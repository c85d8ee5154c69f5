/*
 * Modal window that lists products with their stock and cost in a grid and saves that list as a
 * CSV or Excel file for barcode readers. Rows come from the query object, are sorted and appended
 * to an in-memory table, and the grid shows that table. Loading happens on the first show, and the
 * export then writes from the grid's model instead of querying again. The file chooser is a
 * replaceable function, so the save path can run without a real dialog.
 */
#include "products/inventory/ui/frm_inventario_carga_leitores.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/dialogo_arquivo.h"
#include "platform/ui/exportacao_grade.h"
#include "platform/ui/grade_dados.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace products {

using framework::TMensagemControl;
using platform::db::FieldType;
using platform::db::MemoryField;

// A null Consulta is replaced by the database query, so FConsulta is set before the first load.
TFrmInventarioExportarCargaLeitores::TFrmInventarioExportarCargaLeitores(
    QWidget* parent, std::unique_ptr<IConsultaCargaLeitores> Consulta)
    : framework::TfrmBasicaBranco(parent), FConsulta(std::move(Consulta)) {
    if (!FConsulta)
        FConsulta = std::make_unique<TConsultaCargaLeitoresFireDAC>();
    setObjectName(QStringLiteral("frmInventarioExportarCargaLeitores"));
    setWindowTitle(kTituloCargaLeitores);
    lbDescTela->setText(kTituloCargaLeitores);
    btConfirma->setText(QStringLiteral("Salvar"));
    // Fields are added in the order of the calls below; Carregar appends its values by position,
    // so a change here needs the same change there.
    const auto campo = [this](const char* nome, FieldType tipo, int tamanho, const char* formato) {
        MemoryField f;
        f.name = QString::fromLatin1(nome);
        f.type = tipo;
        f.size = tamanho;
        f.displayFormat = QString::fromLatin1(formato);
        Produtos.AddField(f);
    };
    campo("ID_PRODUTO", FieldType::Integer, 0, "");
    campo("COD_BARRA", FieldType::VarChar, 15, "");
    campo("DESCRICAO", FieldType::VarChar, 100, "");
    campo("ESTOQUE", FieldType::Numeric, 0, "");
    campo("VL_CUSTO_UNITARIO", FieldType::Numeric, 0, ",#0.00");
    Produtos.Open();
    auto* corpo = new QVBoxLayout(pnCorpo);
    auto* dica = new QLabel(
        QString::fromUtf8("Gera a carga de produtos para os leitores de código de barras."),
        pnCorpo);
    corpo->addWidget(dica);
    gridProdutos = new platform::ui::TGradeDados(Produtos, pnCorpo);
    gridProdutos->setObjectName(QStringLiteral("gridProdutos"));
    // Column names must match the field names added above.
    gridProdutos->DefinirColunas({{"ID_PRODUTO", QString::fromUtf8("Código Interno"), 100},
                                  {"COD_BARRA", QString::fromUtf8("Código de Barras"), 130},
                                  {"DESCRICAO", QString::fromUtf8("Descrição do Item"), 320},
                                  {"ESTOQUE", QStringLiteral("Estoque"), 90},
                                  {"VL_CUSTO_UNITARIO", QStringLiteral("Valor Custo"), 90}});
    gridProdutos->setMinimumSize(780, 360);
    corpo->addWidget(gridProdutos, 1);
    auto* formatos = new QHBoxLayout;
    rbCSV = new QRadioButton(QStringLiteral("Exportar em formato CSV"), pnCorpo);
    rbCSV->setObjectName(QStringLiteral("rbCSV"));
    // Both radio buttons share one parent, so Qt keeps them exclusive; Salvar therefore reads only
    // this one and takes Excel otherwise.
    rbCSV->setChecked(true);
    rbExcel = new QRadioButton(QStringLiteral("Exportar em formato EXCEL"), pnCorpo);
    rbExcel->setObjectName(QStringLiteral("rbExcel"));
    formatos->addWidget(rbCSV);
    formatos->addWidget(rbExcel);
    formatos->addStretch();
    corpo->addLayout(formatos);
    // An empty string means the choice was cancelled.
    EscolherArquivo = [this](const QString& Titulo, const QString& Filtro, const QString& Nome) {
        QFileDialog dialogo(this, Titulo);
        platform::ui::PrepararDialogoArquivo(dialogo);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setNameFilter(Filtro);
        // Takes the text after the last dot, "csv" for "ExportacaoProdutosCargaColetor.csv", which
        // Qt adds when the user types a name without an extension.
        dialogo.setDefaultSuffix(Nome.section(QLatin1Char('.'), -1));
        dialogo.selectFile(Nome);
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()
                   ? dialogo.selectedFiles().first()
                   : QString();
    };
}

TFrmInventarioExportarCargaLeitores::~TFrmInventarioExportarCargaLeitores() = default;

// The window lives on the stack: exec blocks until it closes, and it is destroyed on return even
// though Dono is its parent.
void TFrmInventarioExportarCargaLeitores::ShowProdutos(QWidget* Dono) {
    TFrmInventarioExportarCargaLeitores janela(Dono);
    janela.exec();
}

void TFrmInventarioExportarCargaLeitores::showEvent(QShowEvent* Evento) {
    framework::TfrmBasicaBranco::showEvent(Evento);
    if (!FCarregado)
        Carregar();
}

// The flag is set before the query runs, so a failed load is not repeated when the window is shown
// again.
void TFrmInventarioExportarCargaLeitores::Carregar() {
    FCarregado = true;
    Produtos.Close();
    Produtos.Open();
    try {
        QVector<TProdutoCargaLeitores> linhas = FConsulta->Listar();
        // QString's operator compares character codes, so "Zinco" comes before "abacate" and
        // accented initials come after "z". Products with equal descriptions keep the query's
        // order.
        std::stable_sort(linhas.begin(), linhas.end(),
                         [](const TProdutoCargaLeitores& a, const TProdutoCargaLeitores& b) {
                             return a.Descricao < b.Descricao;
                         });
        for (const auto& l : linhas)
            Produtos.Append({l.Codigo, l.CodigoBarras, l.Descricao, l.Estoque, l.CustoUnitario});
    } catch (const std::exception& e) {
        // The table is reopened before the message, leaving the window usable with a list to which
        // nothing from this point is added.
        Produtos.Close();
        Produtos.Open();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    // Runs after success and failure alike; Salvar refuses to export while there is no current
    // record.
    Produtos.First();
    gridProdutos->Recarregar();
}

// Returns false without writing when there are no rows or the choice is cancelled. Failures while
// writing are not caught here but travel to the caller.
bool TFrmInventarioExportarCargaLeitores::Salvar() {
    if (Produtos.IsEmpty() || Produtos.RecNo() < 0)
        return false;
    const bool csv = rbCSV->isChecked();
    const QString arquivo =
        csv ? EscolherArquivo(QStringLiteral("Salvar como arquivo texto delimitado"),
                              QStringLiteral("Arquivos texto delimitado (*.csv)"),
                              QStringLiteral("ExportacaoProdutosCargaColetor.csv"))
            : EscolherArquivo(QStringLiteral("Salvar como arquivo de planilha Excel"),
                              QStringLiteral("Arquivos do Excel (*.xlsx)"),
                              QStringLiteral("ExportacaoProdutosCargaColetor.xlsx"));
    if (arquivo.isEmpty())
        return false;
    if (csv)
        platform::ui::ExportarCsv(*gridProdutos->Modelo(), arquivo);
    else
        platform::ui::ExportarXlsx(*gridProdutos->Modelo(), arquivo);
    return true;
}

// Replaces the inherited confirm action and does not close the window, so both formats can be
// saved in turn. The result of Salvar is ignored, which makes a cancelled choice silent; only
// exceptions produce a message.
void TFrmInventarioExportarCargaLeitores::btConfirmaClick() {
    try {
        Salvar();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

}  // namespace products
