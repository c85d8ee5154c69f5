// The purchase item editor's layout: the item, its taxes and the grid and firearm tabs.
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/write_transaction.h"
#include "products/product/store/consulta_grade_produto.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "products/product/ui/frm_grade_escolher.h"
#include "products/search/ui/frm_produto_busca.h"
#include "purchasing/entries/core/calculos_nfentrada.h"
#include "purchasing/entries/core/fechamento_nfentrada.h"
#include "purchasing/entries/store/consultas_item_nfentrada.h"
#include "purchasing/entries/ui/frm_nfentrada_item_cadastro.h"
#include "purchasing/entries/ui/valores_digitados_nfentrada.h"
#include "tax/seletores/ui/frm_seletores_fiscais.h"

namespace purchasing {

using namespace digitados;

using platform::base::Currency;

// Builds the item tab and ties its widgets to row FLinha of the draft FRascunho. MontarTela
// creates the number edits through Valor, which records an edit's column, decimals and wanted
// recalculation in FCampos and sends the finished text to ValorEditado. The product, NCM, CEST,
// due date, combo boxes and two grids have handlers of their own, connected at the end once the
// widgets exist. Those handlers return at once while FExibindo is set, so filling the screen from
// the draft is not taken for typing. Accepted input goes to the draft first, and tabs or totals
// are refreshed from it afterwards.
QLineEdit* TfrmNFEntradaItemCadastro::Valor(QWidget* Pai, const QString& Coluna, int Casas,
                                            TRecalculo Recalculo) {
    auto* ed = new QLineEdit(Pai);
    ed->setObjectName(QStringLiteral("ed") + Coluna);
    ed->setAlignment(Qt::AlignRight);
    // The entry ties the edit to its column, its decimals and the recalculation it asks for, so a
    // new number field needs just one call to Valor and no connection of its own.
    FCampos.append({ed, Coluna, Casas, Recalculo});
    // The handler captures this copy. A reference into FCampos could dangle, because later calls
    // append to the list and may move its storage.
    const TCampoValor campo = FCampos.last();
    // editingFinished comes with Enter or loss of focus, not with setText, so showing a value from
    // the draft does not come back here as typed input.
    connect(ed, &QLineEdit::editingFinished, this, [this, campo] { ValorEditado(campo); });
    return ed;
}

// Expects tbsDados to exist already and to have no layout yet. It is meant for one run per window:
// a second would append the same columns to FCampos again and connect the handlers to a second set
// of widgets.
void TfrmNFEntradaItemCadastro::MontarTela() {
    auto* raiz = new QVBoxLayout(tbsDados);
    grpMercadoria = new QGroupBox(QStringLiteral("Mercadoria"), tbsDados);
    auto* g = new QGridLayout(grpMercadoria);
    // Labels sit on even grid rows and their fields on the odd row below, in the same column: NCM
    // is labelled at row 2 and edited at row 3. A new pair has to keep both numbers in step.
    const auto rotulo = [&](const QString& texto, int linha, int coluna) {
        g->addWidget(new QLabel(texto, grpMercadoria), linha, coluna);
    };
    // Over the product's selector, as wide as it.
    g->addWidget(new QLabel(QString::fromUtf8(
                                "Código do Produto, Código de Barras ou Descrição do Produto *"),
                            grpMercadoria),
                 0, 0, 1, 4);
    SeletorProduto = new products::TfraSeletorProduto(grpMercadoria);
    SeletorProduto->setObjectName(QStringLiteral("SeletorProduto"));
    // This has to come before the completer and line edit are used: a QComboBox that is not
    // editable has neither, and both calls would return null.
    SeletorProduto->Combo->setEditable(true);
    // Codes, barcodes and search text are typed here. Without NoInsert, pressing Enter would add
    // that text to the list as if it were a product.
    SeletorProduto->Combo->setInsertPolicy(QComboBox::NoInsert);
    // A fragment from the middle of a description also finds it. The popup leaves the typed text
    // alone, where inline completion would write its suggestion into the text that the product
    // handler reads.
    SeletorProduto->Combo->completer()->setFilterMode(Qt::MatchContains);
    SeletorProduto->Combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
    g->addWidget(SeletorProduto, 1, 0, 1, 4);
    lbProdutoDescricao = new QLabel(grpMercadoria);
    lbProdutoDescricao->setObjectName(QStringLiteral("lbProdutoDescricao"));
    g->addWidget(lbProdutoDescricao, 1, 4, 1, 2);
    rotulo(QStringLiteral("NCM"), 2, 0);
    auto* linhaNcm = new QHBoxLayout;
    edNCM = new QLineEdit(grpMercadoria);
    edNCM->setObjectName(QStringLiteral("edNCM"));
    // Room for eight digits, so 61091000 is shown as 61.09.10.0.0. With a mask, text() still
    // returns the dots, which is why the handler takes the digits out before validating and
    // storing.
    edNCM->setInputMask(QStringLiteral("99.99.99.9.9;_"));
    edNCM->setToolTip(
        QString::fromUtf8("O código NCM digitado aqui será atualizado no cadastro do produto."));
    btBuscarNCM = new QToolButton(grpMercadoria);
    btBuscarNCM->setObjectName(QStringLiteral("btBuscarNCM"));
    btBuscarNCM->setText(QStringLiteral("..."));
    linhaNcm->addWidget(edNCM);
    linhaNcm->addWidget(btBuscarNCM);
    g->addLayout(linhaNcm, 3, 0);
    rotulo(QStringLiteral("CEST"), 2, 1);
    edCEST = new QLineEdit(grpMercadoria);
    edCEST->setObjectName(QStringLiteral("edCEST"));
    // Seven digits in groups of two, three and two. The dots are part of text() here as well and
    // are stripped before the code reaches the draft.
    edCEST->setInputMask(QStringLiteral("99.999.99;_"));
    g->addWidget(edCEST, 3, 1);
    rotulo(QStringLiteral("Quant. Dig. *"), 2, 2);
    // Typed quantity and package size both ask for Valores, because their product is the base
    // quantity: 3 packages of 12 give 36 in edQuantidade.
    edQuantDigitada =
        Valor(grpMercadoria, QStringLiteral("NFEI_QUANTDIGITADA"), 4, TRecalculo::Valores);
    g->addWidget(edQuantDigitada, 3, 2);
    rotulo(QStringLiteral("Quant. Emb. *"), 2, 3);
    edQuantEmbalagem =
        Valor(grpMercadoria, QStringLiteral("NFEI_QUANTEMBALAGEM"), 4, TRecalculo::Valores);
    g->addWidget(edQuantEmbalagem, 3, 3);
    rotulo(QStringLiteral("Embalagem *"), 2, 4);
    cbUnidade = new QComboBox(grpMercadoria);
    cbUnidade->setObjectName(QStringLiteral("cbUnidade"));
    g->addWidget(cbUnidade, 3, 4);
    rotulo(QStringLiteral("CFOP *"), 2, 5);
    cbCFOP = new QComboBox(grpMercadoria);
    cbCFOP->setObjectName(QStringLiteral("cbCFOP"));
    g->addWidget(cbCFOP, 3, 5);
    rotulo(QStringLiteral("Valor Total *"), 4, 0);
    edValorTotal = Valor(grpMercadoria, QStringLiteral("NFEI_VLRTOTAL"), 2, TRecalculo::Valores);
    g->addWidget(edValorTotal, 5, 0);
    rotulo(QString::fromUtf8("Valor unitário *"), 4, 1);
    // Filled by the Valores recalculation from the net total and the base quantity: 100,00 less
    // 10,00 over 36 units shows 2,5000. The field itself is registered with Nenhum.
    edValorUnitario =
        Valor(grpMercadoria, QStringLiteral("NFEI_VLRUNITARIO"), 4, TRecalculo::Nenhum);
    g->addWidget(edValorUnitario, 5, 1);
    rotulo(QStringLiteral("Desconto"), 4, 2);
    edDesconto = Valor(grpMercadoria, QStringLiteral("NFEI_VLRDESCONTO"), 2, TRecalculo::Valores);
    g->addWidget(edDesconto, 5, 2);
    rotulo(QString::fromUtf8("Quantidade Unitária*"), 4, 3);
    edQuantidade = Valor(grpMercadoria, QStringLiteral("NFEI_QUANTIDADE"), 4, TRecalculo::Nenhum);
    // Read-only because the value is derived from the typed quantity and the package size; a
    // number typed here would contradict those two.
    edQuantidade->setReadOnly(true);
    g->addWidget(edQuantidade, 5, 3);
    rotulo(QStringLiteral("Data Vencimento"), 4, 4);
    edVencimento = new QLineEdit(grpMercadoria);
    edVencimento->setObjectName(QStringLiteral("edVencimento"));
    // The mask has to yield the same dd/MM/yyyy shape that the date handler parses.
    edVencimento->setInputMask(QStringLiteral("99/99/9999;_"));
    g->addWidget(edVencimento, 5, 4);
    rotulo(QStringLiteral("Valor unitário + ST + IPI"), 4, 5);
    edUnitarioMaisImpostos = Valor(grpMercadoria, QStringLiteral("NFEI_VLRUNITARIO_MAIS_IMPOSTOS"),
                                   4, TRecalculo::Nenhum);
    // Also derived: with a unit value of 2,5000, an IPI of 36,00 spread over 36 units adds 1,0000
    // and gives 3,5000.
    edUnitarioMaisImpostos->setReadOnly(true);
    g->addWidget(edUnitarioMaisImpostos, 5, 5);
    rotulo(QStringLiteral("Valor Outros"), 6, 0);
    edOutros = Valor(grpMercadoria, QStringLiteral("NFEI_VLROUTRAS"), 2, TRecalculo::Valores);
    g->addWidget(edOutros, 7, 0);
    raiz->addWidget(grpMercadoria);

    pgImpostos = new QTabWidget(tbsDados);
    pgImpostos->setObjectName(QStringLiteral("pgImpostos"));
    tbsICMS = new QWidget(pgImpostos);
    auto* gi = new QGridLayout(tbsICMS);
    // The situations (long descriptions) on rows of their own across the tab, the values below.
    const auto campoICMS = [&](const QString& texto, int linha, int coluna, QWidget* w,
                               int colunas = 1) {
        // One logical row takes two grid rows, the label above and the widget below: row 2 puts
        // its label on grid row 4 and its field on grid row 5. The column span applies to both.
        gi->addWidget(new QLabel(texto, tbsICMS), linha * 2, coluna, 1, colunas);
        gi->addWidget(w, linha * 2 + 1, coluna, 1, colunas);
    };
    cbCSTA = new QComboBox(tbsICMS);
    cbCSTA->setObjectName(QStringLiteral("cbCSTA"));
    cbCSTB = new QComboBox(tbsICMS);
    cbCSTB->setObjectName(QStringLiteral("cbCSTB"));
    // The two CST combos share one container so that campoICMS can place them as a single widget
    // under one label, across the six columns.
    auto* csts = new QWidget(tbsICMS);
    auto* hc = new QHBoxLayout(csts);
    // Without the layout's default margins the pair lines up with the CSOSN combo below it.
    hc->setContentsMargins(0, 0, 0, 0);
    hc->addWidget(cbCSTA);
    hc->addWidget(cbCSTB);
    campoICMS(QStringLiteral("CST *"), 0, 0, csts, 6);
    cbCSOSN = new QComboBox(tbsICMS);
    cbCSOSN->setObjectName(QStringLiteral("cbCSOSN"));
    campoICMS(QStringLiteral("CSOSN"), 1, 0, cbCSOSN, 6);
    edBaseICMS = Valor(tbsICMS, QStringLiteral("NFEI_BASEICMS"), 2, TRecalculo::Nenhum);
    campoICMS(QStringLiteral("PBC.ICMS%"), 2, 0, edBaseICMS);
    edAliquotaICMS = Valor(tbsICMS, QStringLiteral("NFEI_VLRALIQUOTA"), 2, TRecalculo::Nenhum);
    campoICMS(QStringLiteral("Aliq.ICM%"), 2, 1, edAliquotaICMS);
    edReducaoBase = Valor(tbsICMS, QStringLiteral("NFEI_ICMS_PREDBC"), 2, TRecalculo::Nenhum);
    campoICMS(QStringLiteral("PRBC.ICMS%"), 2, 2, edReducaoBase);
    edValorBaseICMS = Valor(tbsICMS, QStringLiteral("NFEI_ICMS_VBC"), 2, TRecalculo::Nenhum);
    campoICMS(QStringLiteral("VL. BICMS "), 2, 3, edValorBaseICMS);
    edValorICMS = Valor(tbsICMS, QStringLiteral("NFEI_ICMS_VICMS"), 2, TRecalculo::Nenhum);
    campoICMS(QStringLiteral("VL. ICMS "), 2, 4, edValorICMS);
    edBaseICMSST = Valor(tbsICMS, QStringLiteral("NFEI_VLRBASEICMSST"), 2, TRecalculo::Nenhum);
    campoICMS(QStringLiteral("VL BICMS ST"), 2, 5, edBaseICMSST);
    // From here to the IPI the fields ask for Impostos, since ST and IPI values are part of the
    // unit value with taxes shown above. The ICMS fields before them are registered with Nenhum.
    edMVAST = Valor(tbsICMS, QStringLiteral("NFEI_ICMSST_PMVAST"), 2, TRecalculo::Impostos);
    campoICMS(QStringLiteral("PMVA ST%"), 3, 0, edMVAST);
    edAliquotaST = Valor(tbsICMS, QStringLiteral("NFEI_ICMSST_PICMSST"), 2, TRecalculo::Impostos);
    campoICMS(QStringLiteral("Aliq. ST%"), 3, 1, edAliquotaST);
    edValorICMSST = Valor(tbsICMS, QStringLiteral("NFEI_VLRICMSST"), 2, TRecalculo::Impostos);
    campoICMS(QStringLiteral("VL ICMS ST"), 3, 2, edValorICMSST);
    edValorIPI = Valor(tbsICMS, QStringLiteral("NFEI_VLRIPI"), 2, TRecalculo::Impostos);
    campoICMS(QStringLiteral("VL. IPI"), 3, 3, edValorIPI);
    edSemAproveitamento =
        Valor(tbsICMS, QStringLiteral("NFEI_VLRSEMAPROVCREDITO"), 2, TRecalculo::Nenhum);
    campoICMS(QString::fromUtf8("Imp. sem aprov. crédito"), 3, 4, edSemAproveitamento);
    pgImpostos->addTab(tbsICMS, QStringLiteral("ICMS"));

    // One body builds both tabs. The widgets come in as references to the member pointers, so the
    // lambda assigns the class's own fields, and the cofins flag picks the column prefix,
    // recalculation, object names and title.
    const auto abaPisCofins = [&](bool cofins, QWidget*& aba, QLineEdit*& valor, QLineEdit*& base,
                                  QLineEdit*& aliquota, QComboBox*& cst, QComboBox*& natureza,
                                  QLabel*& rotuloNatureza) {
        // The prefix is joined to a suffix to name the column, as in NFEI_PIS_ and BC, so the two
        // taxes must keep the same suffixes VALOR, BC and ALIQUOTA.
        const QString p = cofins ? QStringLiteral("NFEI_COFINS_") : QStringLiteral("NFEI_PIS_");
        aba = new QWidget(pgImpostos);
        auto* gp = new QGridLayout(aba);
        gp->addWidget(new QLabel(QStringLiteral("Valor"), aba), 0, 0);
        // The tax value is the result of base and rate, so it asks for no recalculation: a base of
        // 90,00 at 1,65% is 1,485 and is kept as 1,49.
        valor = Valor(aba, p + QStringLiteral("VALOR"), 2, TRecalculo::Nenhum);
        gp->addWidget(valor, 1, 0);
        gp->addWidget(new QLabel(QStringLiteral("Base"), aba), 0, 1);
        // Base and rate ask for the recalculation of their own tax. With the wrong constant,
        // typing a COFINS base would request the PIS calculation instead.
        base =
            Valor(aba, p + QStringLiteral("BC"), 2, cofins ? TRecalculo::Cofins : TRecalculo::Pis);
        gp->addWidget(base, 1, 1);
        gp->addWidget(new QLabel(QString::fromUtf8("Alíquota %"), aba), 0, 2);
        aliquota = Valor(aba, p + QStringLiteral("ALIQUOTA"), 2,
                         cofins ? TRecalculo::Cofins : TRecalculo::Pis);
        gp->addWidget(aliquota, 1, 2);
        // The situation's long descriptions take a row of their own across the tab.
        gp->addWidget(new QLabel(QStringLiteral("CST"), aba), 2, 0);
        cst = new QComboBox(aba);
        cst->setObjectName(cofins ? QStringLiteral("cbCofinsCST") : QStringLiteral("cbPisCST"));
        gp->addWidget(cst, 3, 0, 1, 3);
        // This label is handed back along with its combo, unlike the other labels of the tab, so
        // the class can still reach it after the layout is built.
        rotuloNatureza = new QLabel(QStringLiteral("Natureza da Receita"), aba);
        gp->addWidget(rotuloNatureza, 4, 0);
        natureza = new QComboBox(aba);
        natureza->setObjectName(cofins ? QStringLiteral("cbCofinsNatureza")
                                       : QStringLiteral("cbPisNatureza"));
        gp->addWidget(natureza, 5, 0, 1, 3);
        // Row 6 is empty and takes the spare height, which keeps the fields together at the top of
        // the tab.
        gp->setRowStretch(6, 1);
        pgImpostos->addTab(aba, cofins ? QStringLiteral("Cofins") : QStringLiteral("Pis"));
    };
    abaPisCofins(false, tbsPis, edPisValor, edPisBase, edPisAliquota, cbPisCST, cbPisNatureza,
                 lbPisNatureza);
    abaPisCofins(true, tbsCofins, edCofinsValor, edCofinsBase, edCofinsAliquota, cbCofinsCST,
                 cbCofinsNatureza, lbCofinsNatureza);

    tbsGrade = new QWidget(pgImpostos);
    auto* gg = new QVBoxLayout(tbsGrade);
    grdGrade = new QTableWidget(tbsGrade);
    grdGrade->setObjectName(QStringLiteral("grdGrade"));
    // The column order matters to the handler below, which accepts edits in column 2, the
    // quantity, and ignores colour and size.
    grdGrade->setColumnCount(3);
    grdGrade->setHorizontalHeaderLabels(
        {QStringLiteral("Cor"), QStringLiteral("Tamanho"), QStringLiteral("Quantidade")});
    grdGrade->horizontalHeader()->setStretchLastSection(true);
    gg->addWidget(grdGrade);
    auto* bg = new QHBoxLayout;
    btAdicionarGrade = new QPushButton(QStringLiteral("Adicionar"), tbsGrade);
    btAdicionarGrade->setObjectName(QStringLiteral("btAdicionarGrade"));
    btExcluirGrade = new QPushButton(QStringLiteral("Excluir"), tbsGrade);
    btExcluirGrade->setObjectName(QStringLiteral("btExcluirGrade"));
    lbTotalGrade = new QLabel(tbsGrade);
    lbTotalGrade->setObjectName(QStringLiteral("lbTotalGrade"));
    bg->addWidget(btAdicionarGrade);
    bg->addWidget(btExcluirGrade);
    bg->addStretch();
    bg->addWidget(lbTotalGrade);
    gg->addLayout(bg);
    pgImpostos->addTab(tbsGrade, QStringLiteral("Grade"));

    tbsFCPST = new QWidget(pgImpostos);
    auto* gf = new QGridLayout(tbsFCPST);
    gf->addWidget(new QLabel(QStringLiteral("Valor Base do FCP ST"), tbsFCPST), 0, 0);
    edBaseFCPST = Valor(tbsFCPST, QStringLiteral("NFEI_ICMS_VBCFCPST"), 2, TRecalculo::Nenhum);
    gf->addWidget(edBaseFCPST, 1, 0);
    gf->addWidget(new QLabel(QStringLiteral("Valor do FCP ST"), tbsFCPST), 0, 1);
    edValorFCPST = Valor(tbsFCPST, QStringLiteral("NFEI_ICMS_VFCPST"), 2, TRecalculo::Nenhum);
    gf->addWidget(edValorFCPST, 1, 1);
    gf->addWidget(new QLabel(QStringLiteral("Aliq. do FCP ST"), tbsFCPST), 0, 2);
    edAliquotaFCPST = Valor(tbsFCPST, QStringLiteral("NFEI_ICMS_PFCPST"), 2, TRecalculo::Nenhum);
    gf->addWidget(edAliquotaFCPST, 1, 2);
    gf->setRowStretch(2, 1);
    pgImpostos->addTab(tbsFCPST, QStringLiteral("FCP ST"));

    tbsArmas = new QWidget(pgImpostos);
    auto* ga = new QVBoxLayout(tbsArmas);
    grdArmas = new QTableWidget(tbsArmas);
    grdArmas->setObjectName(QStringLiteral("grdArmas"));
    // These four columns are matched by position with kColunas in the handler at the end;
    // reordering the headers alone would post text to the wrong draft column.
    grdArmas->setColumnCount(4);
    grdArmas->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QString::fromUtf8("Nú. de Série"),
                                         QStringLiteral("Cano"), QString::fromUtf8("Descrição")});
    grdArmas->horizontalHeader()->setStretchLastSection(true);
    ga->addWidget(grdArmas);
    auto* ba = new QHBoxLayout;
    btAdicionarArma = new QPushButton(QStringLiteral("Adicionar"), tbsArmas);
    btAdicionarArma->setObjectName(QStringLiteral("btAdicionarArma"));
    btExcluirArma = new QPushButton(QStringLiteral("Excluir"), tbsArmas);
    btExcluirArma->setObjectName(QStringLiteral("btExcluirArma"));
    ba->addWidget(btAdicionarArma);
    ba->addWidget(btExcluirArma);
    ba->addStretch();
    ga->addLayout(ba);
    pgImpostos->addTab(tbsArmas, QString::fromUtf8("Nú. Série Arma"));
    // The stretch of 1 gives the tabs the extra height when the window grows, while the goods
    // group keeps the height it needs.
    raiz->addWidget(pgImpostos, 1);

    connect(SeletorProduto->Combo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (FExibindo || !FItemEmEdicao)
            return;
        const QString texto = SeletorProduto->Combo->currentText().trimmed();
        // The shown description of the current product is no new text.
        const int atual = FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDPRODUTO")).toInt();
        // Leaving the field without typing also finishes editing, so unchanged text must stop
        // here, or the current product would go through ProdutoDigitado again. Empty text is
        // ignored and leaves the product in place.
        if (texto.isEmpty() || (atual > 0 && texto == SeletorProduto->Combo->itemText(
                                                          SeletorProduto->Combo->currentIndex())))
            return;
        // ProdutoDigitado does the lookup and updates the item; an empty result means it was
        // accepted, and other text is the message to show.
        const QString erro = ProdutoDigitado(texto);
        if (!erro.isEmpty())
            ExibirMensagem(erro);
    });
    connect(edNCM, &QLineEdit::editingFinished, this, [this] {
        if (FExibindo || FLinha < 0 || !FItemEmEdicao)
            return;
        // The draft holds the bare digits: 61.09.10.0.0 becomes 61091000.
        const QString digitos = SomenteDigitos(edNCM->text());
        if (digitos.isEmpty()) {
            FRascunho.Itens().SetValue(FLinha, QStringLiteral("NFEI_NCM"), QVariant());
            AtualizarAbas();
            return;
        }
        const QString erro = ValidarNCMNFEntrada(digitos, FDefinicao);
        // A refused code returns before SetValue, so the draft keeps the NCM it had while the
        // message is shown.
        if (!erro.isEmpty()) {
            ExibirMensagem(erro);
            return;
        }
        // The empty message replaces the text of an earlier refusal, which would otherwise stay on
        // screen beside an accepted code.
        ExibirMensagem(QString());
        FRascunho.Itens().SetValue(FLinha, QStringLiteral("NFEI_NCM"), digitos);
        // Runs after the write because the visible tabs depend on the item's NCM: a code starting
        // with 93 brings up the firearm serial tab.
        AtualizarAbas();
    });
    connect(edCEST, &QLineEdit::editingFinished, this, [this] {
        if (FExibindo || FLinha < 0 || !FItemEmEdicao)
            return;
        const QString digitos = SomenteDigitos(edCEST->text());
        // Same order as for the NCM, validation before the write, but the tabs are not refreshed
        // afterwards.
        const QString erro = ValidarCESTNFEntrada(digitos);
        if (!erro.isEmpty()) {
            ExibirMensagem(erro);
            return;
        }
        ExibirMensagem(QString());
        FRascunho.Itens().SetValue(FLinha, QStringLiteral("NFEI_CEST"),
                                   digitos.isEmpty() ? QVariant() : QVariant(digitos));
    });
    connect(edVencimento, &QLineEdit::editingFinished, this, [this] {
        if (FExibindo || FLinha < 0 || !FItemEmEdicao)
            return;
        // The mask checks digits and not the calendar. 31/02/2025 fits it but parses to an invalid
        // date, and the column is then set to null.
        const QDate d = QDate::fromString(edVencimento->text(), QStringLiteral("dd/MM/yyyy"));
        FRascunho.Itens().SetValue(FLinha, QStringLiteral("NFEI_DTVENCIMENTO"),
                                   d.isValid() ? QVariant(d) : QVariant());
    });
    // Connects a combo to one draft column and stores the entry's data, not its visible text. The
    // inner lambda outlives this call, so it captures by value; coluna is a bare pointer and
    // therefore has to be a string literal, as in the calls below.
    const auto combo = [this](QComboBox* c, const char* coluna, std::function<void()> depois) {
        connect(c, &QComboBox::currentIndexChanged, this, [this, c, coluna, depois] {
            if (FExibindo || FLinha < 0 || !FItemEmEdicao)
                return;
            // With no entry selected currentData is an invalid QVariant, whose text is empty, so a
            // cleared combo and an entry without a key both end up as null.
            const QVariant v = c->currentData();
            FRascunho.Itens().SetValue(FLinha, QString::fromLatin1(coluna),
                                       v.toString().isEmpty() ? QVariant() : v);
            // Most combos pass an empty function, and calling one would throw
            // std::bad_function_call. The follow-up runs after the write so that it finds the new
            // value in the draft.
            if (depois)
                depois();
        });
    };
    combo(cbUnidade, "NFEI_IDUNIDADE", {});
    combo(cbCFOP, "NFEI_IDCFOP", {});
    combo(cbCSTA, "NFEI_IDCSTA", {});
    combo(cbCSTB, "NFEI_IDCSTB", {});
    combo(cbCSOSN, "NFEI_IDCSOSN", {});
    // The CST combos are the two with a follow-up step. The first argument tells the taxes apart,
    // false for PIS and true for COFINS, as in abaPisCofins.
    combo(cbPisCST, "NFEI_PIS_CST", [this] { CstPisCofinsAlterado(false, true); });
    combo(cbCofinsCST, "NFEI_COFINS_CST", [this] { CstPisCofinsAlterado(true, true); });
    combo(cbPisNatureza, "NFEI_PIS_IDNATUREZA_RECEITA", {});
    combo(cbCofinsNatureza, "NFEI_COFINS_IDNATUREZA_RECEITA", {});
    connect(btBuscarNCM, &QToolButton::clicked, this, [this] { BuscarNCMClick(); });
    connect(btAdicionarGrade, &QPushButton::clicked, this, [this] { AdicionarGradeClick(); });
    connect(btExcluirGrade, &QPushButton::clicked, this, [this] { ExcluirGradeClick(); });
    connect(btAdicionarArma, &QPushButton::clicked, this, [this] { AdicionarArmaClick(); });
    connect(btExcluirArma, &QPushButton::clicked, this, [this] { ExcluirArmaClick(); });
    connect(grdGrade, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        // cellChanged is also raised when code fills the table, not just on typing, so the
        // FExibindo test keeps a refill from posting its own values.
        if (FExibindo || coluna != 2)
            return;
        // LinhasGradeItem gives the draft rows of this item in grid order, so grid row 1 is
        // linhas[1], whatever its row number in the draft. The bounds test covers a grid that has
        // more rows than the draft at that moment.
        const QVector<int> linhas = LinhasGradeItem();
        if (linha < 0 || linha >= linhas.size())
            return;
        // A quantity typed in the grid is posted at once; the grade's sum is the typed quantity.
        FRascunho.Grades().SetValue(linhas[linha], QStringLiteral("QUANTIDADE"),
                                    ValorDinheiro(LerValor(grdGrade->item(linha, 2)->text())));
        // The sum is read back from the draft, after the new quantity is stored, and covers the
        // whole grade: rows of 5 and 6 make the item's typed quantity 11.
        Currency soma;
        for (int r : LinhasGradeItem())
            soma += ComoDinheiro(FRascunho.Grades().Value(r, QStringLiteral("QUANTIDADE")));
        DefinirDinheiro(QStringLiteral("NFEI_QUANTDIGITADA"), soma);
        // The order counts: the sum must be in the item before the values are recalculated from
        // it, and the redisplay comes last to show the results.
        CalcularValoresNota();
        ExibirItem();
    });
    connect(grdArmas, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (FExibindo)
            return;
        // Same mapping from grid row to draft row as in the grade, but here each column can be
        // edited.
        const QVector<int> linhas = LinhasArmasItem();
        if (linha < 0 || linha >= linhas.size())
            return;
        // Indexed by the grid column, so it needs one name for each of the four columns, in header
        // order.
        static const char* const kColunas[] = {"TPARMA", "NSERIE", "CANO", "DESCRICAO"};
        QString v = grdArmas->item(linha, coluna)->text().trimmed();
        // The type column keeps one character, so typing "Pistola" stores "P".
        if (coluna == 0)
            v = v.left(1);
        // Text is trimmed first, so a cell holding just spaces is stored as null and not as an
        // empty string.
        FRascunho.Armas().SetValue(linhas[linha], QString::fromLatin1(kColunas[coluna]),
                                   v.isEmpty() ? QVariant() : QVariant(v));
    });
}

}  // namespace purchasing
