/*
 * Lists products waiting for GTIN validation and queries the registry for the selected one.
 * Carregar fills FLinhas through TConsultaBuscaGTINFireDAC, sorts it and then builds the grid from
 * it, so grid row i is FLinhas[i]; Consultar relies on that match to find the product. A
 * successful answer is written through the GTIN module and the list is read again, while other
 * answers are only shown. Database and query exceptions end as error messages inside these
 * methods.
 */
#include "products/product/ui/frm_produto_gtin.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_log.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "products/product/core/consulta_gtin.h"
#include "products/product/store/ficha_produto.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace products {

using framework::TMensagemControl;

TConsultaBuscaGTINFireDAC::TConsultaBuscaGTINFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

QVector<TProdutoBuscaGTIN> TConsultaBuscaGTINFireDAC::Listar() {
    auto conexao = framework::CriarConexaoFireDAC(FDefinicao);
    platform::db::Query q(*conexao);
    q.Open(QStringLiteral("select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_GTIN from VW_PRODUTO_GTIN"));
    QVector<TProdutoBuscaGTIN> r;
    while (!q.Eof()) {
        // Trimmed here, so the grid, the query and the log use the same text without padding.
        r.append(
            {q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString().trimmed()});
        q.Next();
    }
    q.Close();
    return r;
}

TfrmProdutoGTIN::TfrmProdutoGTIN(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaBranco(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmProdutoGTIN"));
    setWindowTitle(kTituloProdutosSemGTIN);
    lbDescTela->setText(kTituloProdutosSemGTIN);
    // There is nothing to confirm: Consultar writes a validation at once, so closing the window
    // loses nothing.
    btConfirma->hide();
    btCancela->setText(QStringLiteral("Fechar"));
    auto* corpo = new QVBoxLayout(pnCorpo);
    gridGTIN = new QTableWidget(0, 3, pnCorpo);
    gridGTIN->setObjectName(QStringLiteral("gridGTIN"));
    gridGTIN->setHorizontalHeaderLabels(
        {QStringLiteral("#"), QString::fromUtf8("Descrição"), QStringLiteral("GTIN")});
    gridGTIN->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    gridGTIN->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridGTIN->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridGTIN->setSelectionMode(QAbstractItemView::SingleSelection);
    gridGTIN->verticalHeader()->hide();
    gridGTIN->setMinimumSize(640, 320);
    corpo->addWidget(gridGTIN);
    auto* h = new QHBoxLayout;
    btConsultar = new QPushButton(QStringLiteral("Consultar"), pnCorpo);
    btConsultar->setObjectName(QStringLiteral("btConsultar"));
    // In a QDialog an auto-default button can be triggered by Enter; turning this off keeps a
    // stray Enter from starting a query.
    btConsultar->setAutoDefault(false);
    h->addWidget(btConsultar);
    h->addStretch();
    corpo->addLayout(h);
    connect(btConsultar, &QPushButton::clicked, this, [this] { Consultar(); });
}

bool TfrmProdutoGTIN::Carregar() {
    try {
        TConsultaBuscaGTINFireDAC consulta(FDefinicao);
        FLinhas = consulta.Listar();
    } catch (const std::exception& e) {
        // The list and the grid are emptied together. Old rows left over either one would break
        // the row-to-index match that Consultar uses.
        FLinhas.clear();
        gridGTIN->setRowCount(0);
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    // Sorting must come before the grid is filled. The comparison follows the locale, so accented
    // letters fall where a reader expects them, and equal descriptions keep the view's order.
    std::stable_sort(FLinhas.begin(), FLinhas.end(),
                     [](const TProdutoBuscaGTIN& a, const TProdutoBuscaGTIN& b) {
                         return a.Descricao.localeAwareCompare(b.Descricao) < 0;
                     });
    gridGTIN->setRowCount(int(FLinhas.size()));
    for (int i = 0; i < FLinhas.size(); ++i) {
        gridGTIN->setItem(i, 0, new QTableWidgetItem(QString::number(FLinhas[i].Codigo)));
        gridGTIN->setItem(i, 1, new QTableWidgetItem(FLinhas[i].Descricao));
        gridGTIN->setItem(i, 2, new QTableWidgetItem(FLinhas[i].GTIN));
    }
    // With the first row current, Consultar works without a click on the grid first.
    if (!FLinhas.isEmpty())
        gridGTIN->setCurrentCell(0, 0);
    return true;
}

void TfrmProdutoGTIN::Consultar() {
    const int linha = gridGTIN->currentRow();
    // currentRow() is -1 when no cell is current, as with an empty list.
    if (linha < 0 || linha >= FLinhas.size())
        return;
    // A copy, because Carregar below replaces the contents of FLinhas.
    const TProdutoBuscaGTIN produto = FLinhas[linha];
    static TModuloGTINProduto padrao(framework::kDefinicaoConexao);
    // The window's own Modulo wins, then the program's; the static one is the last resort, built
    // once and reused by later queries.
    IModuloGTIN* modulo = Modulo ? Modulo : ModuloGTIN() ? ModuloGTIN() : &padrao;
    try {
        // Configuration comes before the query; if it throws, no query is sent and the catch below
        // shows the reason.
        modulo->ConfigurarConsultaGTIN();
        bool respondeu = false;
        framework::ExecutarComProgressoFiscal(modulo->AoProgressoGTIN(), [&] {
            respondeu = modulo->FxGTIN1().Consultar(produto.GTIN);
        });
        // No answer ends quietly: no log entry, no dialog and no change to the product.
        if (!respondeu)
            return;
        const TRespostaGTIN a = modulo->FxGTIN1().Resposta();
        const QString texto =
            QStringList{QStringLiteral("GTIN Consultado: ") + produto.GTIN,
                        QStringLiteral("Retorno: ") +
                            a.DataHoraResposta.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                        QStringLiteral("Status: ") + QString::number(a.CodigoStatus),
                        QStringLiteral("Motivo: ") + a.Motivo,
                        QStringLiteral("Tipo GTIN: ") + a.TipoGTIN,
                        QStringLiteral("Produto: ") + a.DescricaoProduto,
                        QStringLiteral("NCM: ") + a.NCM,
                        QStringLiteral("CEST: ") + a.CEST}
                .join(QLatin1Char('\n'));
        framework::RegistrarLogInfo(QStringLiteral("Consulta de GTIN - Tela de Consulta de GTIN") +
                                    QLatin1Char('\n') + texto);
        // Only the registry's success marks the GTIN as validated.
        if (a.CodigoStatus == kStatusGTINConsultaSucesso) {
            // The status is written before the reload so that the new list reflects it. The text
            // shown afterwards was already built and does not depend on the reloaded rows.
            modulo->AtualizarStatusGtinProduto(produto.Codigo, true);
            Carregar();
        }
        TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"), texto);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(kErroConsultaGTINLista + platform::db::ErrorText(e));
    }
}

void TfrmProdutoGTIN::ShowGTIN(QWidget* Owner) {
    TfrmProdutoGTIN d(Owner);
    // The result is ignored on purpose of flow: after a failed read the window still opens, with
    // an empty grid.
    d.Carregar();
    d.exec();
}

}  // namespace products
