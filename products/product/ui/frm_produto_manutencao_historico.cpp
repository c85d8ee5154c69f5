/*
 * Puts the product list on the first page of a tab control, builds six history pages beside it and
 * fills each from the database for the product selected in the list. Entering a history tab, or
 * pressing Filtrar on the four that have a period, leads to one query routine, which loads the
 * tab's own in-memory table, adjusts its texts and display formats and then refreshes the grid.
 * The layout must be built before any query, since the query reads the date editors, labels and
 * pages created there. Page positions tie it all together: tab n uses table n - 1. The grade tab
 * has no data grid; its rows are turned into a colour by size pivot first.
 */
#include "products/product/ui/frm_produto_manutencao.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "products/product/store/historico_produto.h"
#include "products/stock/store/movimento_estoque.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// The history tabs of the product list: their layout beside the list and their queries of the
// selected product.

namespace products {

using framework::TMensagemControl;
using platform::base::Currency;

namespace {

// Stands for "no date": it is the minimum of the period editors, which show it as blank, and the
// query refuses a period with either end on it.
const QDate kSemData(1900, 1, 1);

// The digits laid into the document mask by their count (fourteen stars for any other).
QString MascararDocumento(const QString& documento) {
    // Punctuation already in the text is dropped first, so a document that comes formatted and one
    // that comes as bare digits give the same result.
    QString digitos;
    for (const QChar c : documento)
        if (c.isDigit())
            digitos += c;
    // Any other count keeps this plain mask: "123" gives 123 followed by eleven stars, an empty
    // document gives fourteen stars, and digits beyond the fourteenth are cut.
    QString mascara = QStringLiteral("**************");
    if (digitos.size() == 11)
        mascara = QStringLiteral("***.***.***-**");
    else if (digitos.size() == 14)
        mascara = QStringLiteral("**.***.***/****-**");
    else if (digitos.size() == 15)
        mascara = QStringLiteral("***.***.***/****-**");
    int n = 0;
    // The stars are replaced in place from left to right, so 12345678901 becomes 123.456.789-01.
    // The test on n leaves the remaining stars standing when the digits run out.
    for (QChar& c : mascara)
        if (c == QLatin1Char('*') && n < digitos.size())
            c = digitos.at(n++);
    return mascara;
}

}  // namespace

// Moves the existing list grid into the first page instead of creating another, so gridDados must
// already exist when this runs.
void TfrmProdutoManutencao::MontarHistorico() {
    auto* raiz = qobject_cast<QVBoxLayout*>(layout());
    pgProdutos = new QTabWidget(this);
    pgProdutos->setObjectName(QStringLiteral("pgProdutos"));
    // The position is read before the grid leaves the layout, so that the tab control can take its
    // place among the other widgets. It is -1 when the grid is not directly in that layout, and
    // the tabs then go to the top.
    const int posicao = raiz ? raiz->indexOf(gridDados) : -1;
    if (raiz)
        raiz->removeWidget(gridDados);
    auto* lista = new QWidget(pgProdutos);
    auto* vl = new QVBoxLayout(lista);
    vl->setContentsMargins(0, 0, 0, 0);
    gridDados->setParent(lista);
    vl->addWidget(gridDados);
    pgProdutos->addTab(lista, QStringLiteral("&1 Produtos"));
    if (raiz)
        raiz->insertWidget(posicao < 0 ? 0 : posicao, pgProdutos, 1);

    // Entry i describes the grid over Historico[i]: field name, title and width of each column.
    // The last entry has no columns because the grade is shown by the pivot table.
    const struct {
        QString titulo;
        QVector<platform::ui::TColunaGrade> colunas;
    } abas[6] = {
        {QStringLiteral("&2 Estoque"),
         {{"EST_DATA", "Data", 90},
          {"TPM_DESCRICAO", "Tipo Movimento", 160},
          {"EST_QUANTIDADE", "Quantidade", 80},
          {"TPM_TIPO", "Tipo", 60},
          {"EST_DTLANCAMENTO", QString::fromUtf8("Lançamento"), 120},
          {"EST_USUARIO", QString::fromUtf8("Responsável"), 100},
          {"EST_TERMINAL", "Terminal", 100},
          {"EST_OBSERVACAO", QString::fromUtf8("Observação"), 200}}},
        {QString::fromUtf8("&3 Últimas Compras"),
         {{"NFE_NUMERO", "Nota de compra", 90},
          {"NFE_FORRAZAOSOCIAL", "Fornecedor", 220},
          {"NFE_FORCNPJCPF", "CPF/CNPJ", 130},
          {"NFE_DTEMISSAO", QString::fromUtf8("Emissão"), 90},
          {"NFEI_QUANTIDADE", "Quantidade", 80},
          {"NFE_VLRPRODUTO", "Valor Produtos", 100},
          {"NFE_VLRNOTAFISCAL", "Valor Nota Fiscal", 100}}},
        {QString::fromUtf8("&4 Últimas Vendas"),
         {{"CUF_ECF", "ECF", 50},
          {"CUF_COOCUPOM", "COO", 70},
          {"CUF_DTEMISSAO", QString::fromUtf8("Emissão"), 90},
          {"CLI_RAZAOSOCIAL", "Nome do Cliente", 220},
          {"CLI_CNPJCPF", "CNPJ/CPF", 130},
          {"CUF_VLRTOTAL", "Total", 90},
          {"CUF_VLRDESCONTO", "Desconto", 90},
          {"CUF_VLRACRESCIMO", QString::fromUtf8("Acréscimo"), 90}}},
        {QString::fromUtf8("&5 Movimentação da Mercadoria"),
         {{"DATA_REFERENCIA", "Data", 90},
          {"OPERACAO_TIPO", "Tipo", 60},
          {"OPERACAO_DESCRICAO", QString::fromUtf8("Descrição"), 200},
          {"QT_ENTRADA", "Quant. Entradas", 90},
          {"QT_SAIDA", QString::fromUtf8("Quant. Saídas"), 90},
          {"QT_SALDOATUAL", "Quant. Estoque", 90},
          {"VL_TOTALENTRADA", "Valor Entradas", 100},
          {"VL_TOTALSAIDA", QString::fromUtf8("Valor Saídas"), 100},
          {"VL_TOTALSALDO", "Valor Saldo", 100}}},
        {QString::fromUtf8("&6 Números de série"),
         {{"NUMERO_SERIE", QString::fromUtf8("Número de Série"), 160},
          {"NFE_NUMERO", "Nota de compra", 100},
          {"NFE_DTEMISSAO", QString::fromUtf8("Emissão"), 90},
          {"NFS_IDNFSAIDA", "Nota de venda", 100},
          {"NFS_SERIE", QString::fromUtf8("Série NF"), 70},
          {"NFS_DTEMISSAO", QString::fromUtf8("Emissão"), 90}}},
        {QStringLiteral("&7 Grade"), {}},
    };
    // Page i becomes tab i + 1, as the list already holds tab 0. ConsultarHistorico finds the page
    // by that number, so the pages must be added in this order.
    for (int i = 0; i < 6; ++i) {
        auto* pagina = new QWidget(pgProdutos);
        pagina->setObjectName(QStringLiteral("tsHistorico%1").arg(i + 1));
        auto* v = new QVBoxLayout(pagina);
        // Only the first four pages have a period; the editor, button and description arrays have
        // four entries, so this bound must match their size.
        if (i < 4) {
            auto* h = new QHBoxLayout;
            lbDescricaoHistorico[i] = new QLabel(pagina);
            edInicio[i] = new platform::ui::TEditorData(pagina);
            edFim[i] = new platform::ui::TEditorData(pagina);
            for (QDateEdit* d : {edInicio[i], edFim[i]}) {
                d->setCalendarPopup(true);
                d->setMinimumDate(kSemData);
                // Qt shows this text in place of the minimum date. It is a space because an empty
                // text would switch the feature off and 01/01/1900 would appear.
                d->setSpecialValueText(QStringLiteral(" "));
                d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            }
            btFiltrar[i] = new QPushButton(QStringLiteral("Filtrar"), pagina);
            // In a dialog, an auto-default button could be pressed by Enter typed in another
            // field.
            btFiltrar[i]->setAutoDefault(false);
            h->addWidget(lbDescricaoHistorico[i], 1);
            h->addWidget(new QLabel(QStringLiteral("Período")));
            h->addWidget(edInicio[i]);
            h->addWidget(new QLabel(QString::fromUtf8("até")));
            h->addWidget(edFim[i]);
            h->addWidget(btFiltrar[i]);
            v->addLayout(h);
            // The index is captured by value, since the loop variable no longer exists when the
            // button is clicked.
            connect(btFiltrar[i], &QPushButton::clicked, this,
                    [this, i] { ConsultarHistorico(i + 1); });
        }
        if (i == 0) {
            auto* h = new QHBoxLayout;
            lbEntradas = new QLabel(pagina);
            lbSaidas = new QLabel(pagina);
            lbEstoqueAtual = new QLabel(pagina);
            h->addWidget(new QLabel(QStringLiteral("Entradas :")));
            h->addWidget(lbEntradas);
            h->addWidget(new QLabel(QString::fromUtf8("Saídas :")));
            h->addWidget(lbSaidas);
            h->addWidget(new QLabel(QStringLiteral("Estoque Atual :")));
            h->addWidget(lbEstoqueAtual);
            h->addStretch();
            v->addLayout(h);
        }
        if (i == 3) {
            auto* h = new QHBoxLayout;
            // Both buttons have the same parent, which makes them mutually exclusive. The choice
            // is read when the query runs, so changing it takes effect at the next Filtrar or the
            // next entry to the tab.
            rbMediaCompra =
                new QRadioButton(QString::fromUtf8("Considerar Média do Valor de Compra"), pagina);
            rbMediaVenda =
                new QRadioButton(QString::fromUtf8("Considerar Média do Valor de Venda"), pagina);
            rbMediaCompra->setChecked(true);
            edCustoMedio = new QLineEdit(pagina);
            edVendaMedio = new QLineEdit(pagina);
            edCustoMedio->setReadOnly(true);
            edVendaMedio->setReadOnly(true);
            h->addWidget(rbMediaCompra);
            h->addWidget(rbMediaVenda);
            h->addWidget(new QLabel(QString::fromUtf8("Valor Médio de Compra")));
            h->addWidget(edCustoMedio);
            h->addWidget(new QLabel(QString::fromUtf8("Valor Médio de Venda")));
            h->addWidget(edVendaMedio);
            v->addLayout(h);
        }
        if (i == 5) {
            grdPivoGrade = new QTableWidget(pagina);
            grdPivoGrade->setObjectName(QStringLiteral("grdPivoGrade"));
            grdPivoGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
            v->addWidget(grdPivoGrade);
        } else {
            auto* g = new platform::ui::TGradeDados(Historico[i], pagina);
            g->setObjectName(QStringLiteral("gridHistorico%1").arg(i + 1));
            g->DefinirColunas(abas[i].colunas);
            // The stock movement's posting time to the minute.
            if (i == 0)
                g->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& Valor) {
                    // The field position is looked up on each call, because the table is closed
                    // and loaded again by every query.
                    if (Valor.typeId() != QMetaType::QDateTime ||
                        Campo != Historico[0].FieldIndex(QStringLiteral("EST_DTLANCAMENTO")))
                        return QString();
                    return Valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
                });
            v->addWidget(g);
        }
        pgProdutos->addTab(pagina, abas[i].titulo);
    }
    // Connected after all the pages are in, so building the tabs starts no query. Each entry to a
    // history tab queries again, which makes it follow the product now selected; tab 0 is the list
    // and needs nothing.
    connect(pgProdutos, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba >= 1)
            ConsultarHistorico(aba);
    });
}

// Empties the tab's table, then loads it for the selected product. After the range check, each way
// out refreshes the grid, so rows of a previously selected product don't stay on screen.
void TfrmProdutoManutencao::ConsultarHistorico(int Aba) {
    if (Aba < 1 || Aba > 6)
        return;
    platform::db::MemoryTable& destino = Historico[Aba - 1];
    destino.Close();
    // The pivot is a widget of its own, not a view of the table, so closing the table doesn't
    // empty it.
    if (Aba == 6)
        grdPivoGrade->clear();
    // The grade page has no TGradeDados, so the search gives null there and nothing is refreshed.
    const auto recarregar = [this, Aba] {
        if (auto* g = pgProdutos->widget(Aba)->findChild<platform::ui::TGradeDados*>())
            g->Recarregar();
    };
    if (!Lista.Active() || Lista.IsEmpty() || CodigoSelecionado() < 1) {
        recarregar();
        return;
    }
    const int codigo = CodigoSelecionado();
    const QString descricao = Lista.Value(QStringLiteral("PROD_DESCRICAO")).toString();
    try {
        // These totals take no period, so they are filled in before the dates are checked and
        // appear even when the period is refused.
        if (Aba == 1) {
            QString entradas, saidas;
            const Currency saldo =
                ConsultarEntradasSaidasProduto(*FConexao, codigo, entradas, saidas);
            lbEntradas->setText(entradas);
            lbSaidas->setText(saidas);
            lbEstoqueAtual->setText(TextoValorProduto(saldo, false));
        }
        // Both dates stay null for tabs 5 and 6, which have no period editors.
        QDate inicio, fim;
        if (Aba <= 4) {
            lbDescricaoHistorico[Aba - 1]->setText(descricao);
            inicio = edInicio[Aba - 1]->date();
            fim = edFim[Aba - 1]->date();
            // Both ends must be filled and in order. The same day at both ends is accepted: 10/05
            // to 10/05 passes, 11/05 to 10/05 does not.
            if (inicio <= kSemData || fim <= kSemData || inicio > fim) {
                recarregar();
                TMensagemControl::ShowAviso(kTituloProdutos, kPeriodoInvalidoHistorico);
                return;
            }
        }
        // Only the movement tab offers the sale average; for the other tabs the type passed is
        // "C".
        const QString tipo =
            Aba == 4 && rbMediaVenda->isChecked() ? QStringLiteral("V") : QStringLiteral("C");
        ConsultarHistoricoProduto(*FConexao, destino, Aba - 1, codigo, tipo, inicio, fim);
        // The one-letter types are replaced by words in the loaded rows only; any value other than
        // E or S, blank included, reads as "Acerto".
        if (Aba == 1 && destino.FieldIndex(QStringLiteral("TPM_TIPO")) >= 0) {
            for (int r = 0; r < destino.RecordCount(); ++r) {
                destino.MoveTo(r);
                const QString t = destino.Value(QStringLiteral("TPM_TIPO")).toString().trimmed();
                destino.SetValue(QStringLiteral("TPM_TIPO"),
                                 t == QLatin1String("E")   ? QStringLiteral("Entrada")
                                 : t == QLatin1String("S") ? QString::fromUtf8("Saída")
                                                           : QStringLiteral("Acerto"));
            }
        }
        const auto mascarar = [&destino](const char* campo) {
            const int f = destino.FieldIndex(QString::fromLatin1(campo));
            if (f < 0)
                return;
            // The mask lengthens the text (14 digits become 18 characters), so the declared field
            // size is cleared before the values are written.
            destino.FieldDefRef(f).size = 0;
            for (int r = 0; r < destino.RecordCount(); ++r) {
                destino.MoveTo(r);
                destino.SetValue(
                    QString::fromLatin1(campo),
                    MascararDocumento(destino.Value(QString::fromLatin1(campo)).toString()));
            }
        };
        // Numbers zero-padded and values with two decimals, as each tab shows them.
        const auto formatar = [&destino](std::initializer_list<const char*> campos,
                                         const QString& formato) {
            // Only the display format changes, so the stored values stay numeric. A field that the
            // result lacks is skipped.
            for (const char* campo : campos) {
                const int f = destino.FieldIndex(QString::fromLatin1(campo));
                if (f >= 0)
                    destino.FieldDefRef(f).displayFormat = formato;
            }
        };
        const QString valores = QStringLiteral(",#0.00");
        if (Aba == 2) {
            mascarar("NFE_FORCNPJCPF");
            formatar({"NFE_NUMERO"}, QStringLiteral("000000"));
            formatar({"NFE_VLRPRODUTO", "NFE_VLRNOTAFISCAL"}, valores);
        }
        if (Aba == 3) {
            mascarar("CLI_CNPJCPF");
            formatar({"CUF_COOCUPOM"}, QStringLiteral("000000"));
            formatar({"CUF_VLRTOTAL", "CUF_VLRDESCONTO", "CUF_VLRACRESCIMO"}, valores);
        }
        if (Aba == 4)
            formatar({"VL_TOTALENTRADA", "VL_TOTALSAIDA", "VL_TOTALSALDO"}, valores);
        if (Aba == 5)
            formatar({"NFE_NUMERO", "NFS_IDNFSAIDA"}, QStringLiteral("000000000"));
        if (Aba == 4) {
            // The averages are read from the first row, so the cursor is placed there before the
            // two fields are used.
            destino.First();
            edCustoMedio->setText(TextoValorProduto(
                destino.Value(QStringLiteral("VL_CUSTO_MEDIO")).value<Currency>(), false));
            edVendaMedio->setText(TextoValorProduto(
                destino.Value(QStringLiteral("VL_VENDA_MEDIO")).value<Currency>(), false));
        }
        if (Aba == 6) {
            const TPivoGradeProduto p = MontarPivoGradeProduto(destino);
            grdPivoGrade->setRowCount(int(p.Cores.size()));
            // Each size takes three adjacent columns: entries, exits and stock. Value k of size t
            // goes to column t * 3 + k, so the stock of the second size is in column 5, and the
            // titles below follow the same order.
            grdPivoGrade->setColumnCount(int(p.Tamanhos.size()) * 3);
            QStringList titulos;
            for (const QString& t : p.Tamanhos)
                titulos << t + QStringLiteral(" - Entradas") << t + QString::fromUtf8(" - Saídas")
                        << t + QStringLiteral(" - Estoque");
            grdPivoGrade->setHorizontalHeaderLabels(titulos);
            grdPivoGrade->setVerticalHeaderLabels(p.Cores);
            for (int c = 0; c < p.Cores.size(); ++c)
                for (int t = 0; t < p.Tamanhos.size(); ++t) {
                    const auto linha = p.Valores.value(p.Cores[c]);
                    // A colour and size pair without a row leaves its cells blank, which sets it
                    // apart from a variation whose quantities are zero.
                    if (!linha.contains(p.Tamanhos[t]))
                        continue;
                    const auto v = linha.value(p.Tamanhos[t]);
                    for (int k = 0; k < 3; ++k)
                        grdPivoGrade->setItem(c, t * 3 + k,
                                              new QTableWidgetItem(QString::number(v[k], 'f', 0)));
                }
        }
        // The loops above move the cursor through the rows; it goes back to the first one before
        // the grid is refreshed.
        destino.First();
    } catch (const std::exception& e) {
        // A failure at any step drops the rows already loaded, so the tab shows an empty grid
        // rather than a half-prepared one.
        destino.Close();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    recarregar();
}

// Reads the rows by position, without moving the table's cursor, and adds up those that share a
// colour and a size: entries of 5 and 1 for the same pair give 6.
TPivoGradeProduto MontarPivoGradeProduto(const platform::db::MemoryTable& Grade) {
    TPivoGradeProduto p;
    const int fCor = Grade.FieldIndex(QStringLiteral("COR"));
    const int fTamanho = Grade.FieldIndex(QStringLiteral("TAMANHO"));
    const int f[3] = {Grade.FieldIndex(QStringLiteral("QT_ENTRADAS")),
                      Grade.FieldIndex(QStringLiteral("QT_SAIDAS")),
                      Grade.FieldIndex(QStringLiteral("QT_ESTOQUE"))};
    // Without the two key columns or an open table the pivot comes back empty, which gives a grid
    // of no rows and no columns.
    if (fCor < 0 || fTamanho < 0 || !Grade.Active())
        return p;
    const auto numero = [](const QVariant& v) {
        if (v.userType() == qMetaTypeId<Currency>())
            return v.value<Currency>().ToDouble();
        return v.toDouble();
    };
    for (int r = 0; r < Grade.RecordCount(); ++r) {
        const QString cor = Grade.ValueAt(r, fCor).toString().trimmed();
        const QString tamanho = Grade.ValueAt(r, fTamanho).toString().trimmed();
        // The lists keep the order in which colours and sizes first appear; the hash that holds
        // the values has no order of its own.
        if (!p.Cores.contains(cor))
            p.Cores << cor;
        if (!p.Tamanhos.contains(tamanho))
            p.Tamanhos << tamanho;
        // The first access to a pair creates its three values as zeros, so the sums below need no
        // separate start.
        auto& celula = p.Valores[cor][tamanho];
        // A quantity column missing from the result counts as zero.
        for (int k = 0; k < 3; ++k)
            celula[k] += f[k] < 0 ? 0.0 : numero(Grade.ValueAt(r, f[k]));
    }
    return p;
}

}  // namespace products
