#include "purchasing/entries/ui/frm_nfentrada_item_cadastro.h"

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
#include "tax/seletores/ui/frm_seletores_fiscais.h"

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

namespace purchasing {

using platform::base::Currency;

namespace {

TfrmNFEntradaItemCadastro::TEscolherProduto& EscolhaProduto() {
    static TfrmNFEntradaItemCadastro::TEscolherProduto e;
    return e;
}
TfrmNFEntradaItemCadastro::TEscolherGrade& EscolhaGrade() {
    static TfrmNFEntradaItemCadastro::TEscolherGrade e;
    return e;
}
TfrmNFEntradaItemCadastro::TBuscarNCM& BuscaNCM() {
    static TfrmNFEntradaItemCadastro::TBuscarNCM b;
    return b;
}

// A typed amount: "1.234,56" or "1234.56"; 0 when empty or not a number.
Currency LerValor(const QString& texto) {
    return platform::base::LerValorDigitado(texto).value_or(Currency());
}

QString Formatar(Currency c, int casas) {
    return c.ToString(casas, QLatin1Char(','));
}

QVariant ValorDinheiro(Currency c) {
    return QVariant::fromValue(c);
}

Currency ComoDinheiro(const QVariant& v) {
    if (v.isNull())
        return Currency();
    if (v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString()).value_or(Currency());
}

void PreencherCombo(QComboBox* c, platform::db::MemoryTable& t, int colunaChave, int colunaTexto) {
    const QSignalBlocker bloqueio(c);
    c->clear();
    c->addItem(QString(), QVariant());
    for (int n = 0; t.Active() && n < t.RecordCount(); ++n) {
        const QVariant chave = t.ValueAt(n, colunaChave);
        c->addItem(chave.toString().trimmed() + QStringLiteral(" - ") +
                       t.ValueAt(n, colunaTexto).toString(),
                   chave.toString().trimmed());
    }
}

void SelecionarCombo(QComboBox* c, const QVariant& valor) {
    const QSignalBlocker bloqueio(c);
    const QString v = valor.isNull() ? QString() : valor.toString().trimmed();
    const int n = v.isEmpty() ? 0 : c->findData(v);
    c->setCurrentIndex(n < 0 ? 0 : n);
}

}  // namespace

void TfrmNFEntradaItemCadastro::DefinirEscolhaProduto(TEscolherProduto Escolher) {
    EscolhaProduto() = std::move(Escolher);
}
void TfrmNFEntradaItemCadastro::DefinirEscolhaGrade(TEscolherGrade Escolher) {
    EscolhaGrade() = std::move(Escolher);
}
void TfrmNFEntradaItemCadastro::DefinirBuscaNCM(TBuscarNCM Buscar) {
    BuscaNCM() = std::move(Buscar);
}

TfrmNFEntradaItemCadastro::TfrmNFEntradaItemCadastro(QWidget* AOwner,
                                                     TRascunhoNFEntradaFireDAC& Rascunho, bool Novo,
                                                     int Linha, const QString& Usuario,
                                                     const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(AOwner),
      FRascunho(Rascunho),
      FUsuario(Usuario),
      FDefinicao(Definicao),
      FNovoItem(Novo),
      FLinha(Novo ? -1 : Linha) {
    setObjectName(QStringLiteral("frmNFEntradaItemCadastro"));
    SetTudoMaisculo(false);
    setWindowTitle(kTituloItemNFEntrada);
    MontarTela();
    // The lists of codes with long descriptions do not set the editor's width (it fits a screen
    // of 1366 px without sideways scrolling); the product's own list searches as it is.
    for (QComboBox* cb : tbsDados->findChildren<QComboBox*>()) {
        if (cb->isEditable())
            continue;
        cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cb->setMinimumContentsLength(8);
    }
    DefinirTitulo(Novo ? QStringLiteral("Adicionar item") : QStringLiteral("Editar item"), false);
    // F12 and Esc reach the overridden confirm and cancel.
    ConfigurarAcoes([this] { Confirmar(); }, [this] { Cancelar(); });
    FEmpresa = LerEmpresaItemNFEntrada(FDefinicao);
    CarregarListas();
    CarregarCFOPs();
    platform::db::MemoryField produto;
    produto.name = QStringLiteral("NFEI_IDPRODUTO");
    produto.type = platform::db::FieldType::Integer;
    DadosProduto.AddField(produto);
    DadosProduto.Open();
    DadosProduto.Append({QVariant()});
    SeletorProduto->ConfigurarCatalogo(
        &DadosProduto, QStringLiteral("NFEI_IDPRODUTO"), &ListaProduto,
        [this](QObject*) {
            CarregarListaItemNFEntrada(TListaItemNFEntrada::Produtos, ListaProduto, FDefinicao);
        },
        [this](QObject*) {
            if (FExibindo)
                return;
            const int codigo = DadosProduto.Value(QStringLiteral("NFEI_IDPRODUTO")).toInt();
            if (codigo > 0)
                CarregarProdutoNoItem(codigo);
        });
    const bool modeloComST = QStringList{QStringLiteral("1"), QStringLiteral("55")}.contains(
        QString::number(ModeloNumerico(
            FRascunho.Cabecalho().Value(0, QStringLiteral("NFE_IDTIPODOCUMENTO")).toString())));
    edBaseICMSST->setEnabled(modeloComST);
    edValorICMSST->setEnabled(modeloComST);
}

TfrmNFEntradaItemCadastro::~TfrmNFEntradaItemCadastro() {
    if (FItemEmEdicao) {
        FItemEmEdicao = false;
        FRascunho.CancelarEdicaoItem(FPontoEdicao);
    }
}

QLineEdit* TfrmNFEntradaItemCadastro::Valor(QWidget* Pai, const QString& Coluna, int Casas,
                                            TRecalculo Recalculo) {
    auto* ed = new QLineEdit(Pai);
    ed->setObjectName(QStringLiteral("ed") + Coluna);
    ed->setAlignment(Qt::AlignRight);
    FCampos.append({ed, Coluna, Casas, Recalculo});
    const TCampoValor campo = FCampos.last();
    connect(ed, &QLineEdit::editingFinished, this, [this, campo] { ValorEditado(campo); });
    return ed;
}

void TfrmNFEntradaItemCadastro::MontarTela() {
    auto* raiz = new QVBoxLayout(tbsDados);
    grpMercadoria = new QGroupBox(QStringLiteral("Mercadoria"), tbsDados);
    auto* g = new QGridLayout(grpMercadoria);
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
    SeletorProduto->Combo->setEditable(true);
    SeletorProduto->Combo->setInsertPolicy(QComboBox::NoInsert);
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
    edCEST->setInputMask(QStringLiteral("99.999.99;_"));
    g->addWidget(edCEST, 3, 1);
    rotulo(QStringLiteral("Quant. Dig. *"), 2, 2);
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
    edValorUnitario =
        Valor(grpMercadoria, QStringLiteral("NFEI_VLRUNITARIO"), 4, TRecalculo::Nenhum);
    g->addWidget(edValorUnitario, 5, 1);
    rotulo(QStringLiteral("Desconto"), 4, 2);
    edDesconto = Valor(grpMercadoria, QStringLiteral("NFEI_VLRDESCONTO"), 2, TRecalculo::Valores);
    g->addWidget(edDesconto, 5, 2);
    rotulo(QString::fromUtf8("Quantidade Unitária*"), 4, 3);
    edQuantidade = Valor(grpMercadoria, QStringLiteral("NFEI_QUANTIDADE"), 4, TRecalculo::Nenhum);
    edQuantidade->setReadOnly(true);
    g->addWidget(edQuantidade, 5, 3);
    rotulo(QStringLiteral("Data Vencimento"), 4, 4);
    edVencimento = new QLineEdit(grpMercadoria);
    edVencimento->setObjectName(QStringLiteral("edVencimento"));
    edVencimento->setInputMask(QStringLiteral("99/99/9999;_"));
    g->addWidget(edVencimento, 5, 4);
    rotulo(QStringLiteral("Valor unitário + ST + IPI"), 4, 5);
    edUnitarioMaisImpostos = Valor(grpMercadoria, QStringLiteral("NFEI_VLRUNITARIO_MAIS_IMPOSTOS"),
                                   4, TRecalculo::Nenhum);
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
        gi->addWidget(new QLabel(texto, tbsICMS), linha * 2, coluna, 1, colunas);
        gi->addWidget(w, linha * 2 + 1, coluna, 1, colunas);
    };
    cbCSTA = new QComboBox(tbsICMS);
    cbCSTA->setObjectName(QStringLiteral("cbCSTA"));
    cbCSTB = new QComboBox(tbsICMS);
    cbCSTB->setObjectName(QStringLiteral("cbCSTB"));
    auto* csts = new QWidget(tbsICMS);
    auto* hc = new QHBoxLayout(csts);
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

    const auto abaPisCofins = [&](bool cofins, QWidget*& aba, QLineEdit*& valor, QLineEdit*& base,
                                  QLineEdit*& aliquota, QComboBox*& cst, QComboBox*& natureza,
                                  QLabel*& rotuloNatureza) {
        const QString p = cofins ? QStringLiteral("NFEI_COFINS_") : QStringLiteral("NFEI_PIS_");
        aba = new QWidget(pgImpostos);
        auto* gp = new QGridLayout(aba);
        gp->addWidget(new QLabel(QStringLiteral("Valor"), aba), 0, 0);
        valor = Valor(aba, p + QStringLiteral("VALOR"), 2, TRecalculo::Nenhum);
        gp->addWidget(valor, 1, 0);
        gp->addWidget(new QLabel(QStringLiteral("Base"), aba), 0, 1);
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
        rotuloNatureza = new QLabel(QStringLiteral("Natureza da Receita"), aba);
        gp->addWidget(rotuloNatureza, 4, 0);
        natureza = new QComboBox(aba);
        natureza->setObjectName(cofins ? QStringLiteral("cbCofinsNatureza")
                                       : QStringLiteral("cbPisNatureza"));
        gp->addWidget(natureza, 5, 0, 1, 3);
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
    raiz->addWidget(pgImpostos, 1);

    connect(SeletorProduto->Combo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (FExibindo || !FItemEmEdicao)
            return;
        const QString texto = SeletorProduto->Combo->currentText().trimmed();
        // The shown description of the current product is no new text.
        const int atual = FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDPRODUTO")).toInt();
        if (texto.isEmpty() || (atual > 0 && texto == SeletorProduto->Combo->itemText(
                                                          SeletorProduto->Combo->currentIndex())))
            return;
        const QString erro = ProdutoDigitado(texto);
        if (!erro.isEmpty())
            ExibirMensagem(erro);
    });
    connect(edNCM, &QLineEdit::editingFinished, this, [this] {
        if (FExibindo || FLinha < 0 || !FItemEmEdicao)
            return;
        const QString digitos = SomenteDigitos(edNCM->text());
        if (digitos.isEmpty()) {
            FRascunho.Itens().SetValue(FLinha, QStringLiteral("NFEI_NCM"), QVariant());
            AtualizarAbas();
            return;
        }
        const QString erro = ValidarNCMNFEntrada(digitos, FDefinicao);
        if (!erro.isEmpty()) {
            ExibirMensagem(erro);
            return;
        }
        ExibirMensagem(QString());
        FRascunho.Itens().SetValue(FLinha, QStringLiteral("NFEI_NCM"), digitos);
        AtualizarAbas();
    });
    connect(edCEST, &QLineEdit::editingFinished, this, [this] {
        if (FExibindo || FLinha < 0 || !FItemEmEdicao)
            return;
        const QString digitos = SomenteDigitos(edCEST->text());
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
        const QDate d = QDate::fromString(edVencimento->text(), QStringLiteral("dd/MM/yyyy"));
        FRascunho.Itens().SetValue(FLinha, QStringLiteral("NFEI_DTVENCIMENTO"),
                                   d.isValid() ? QVariant(d) : QVariant());
    });
    const auto combo = [this](QComboBox* c, const char* coluna, std::function<void()> depois) {
        connect(c, &QComboBox::currentIndexChanged, this, [this, c, coluna, depois] {
            if (FExibindo || FLinha < 0 || !FItemEmEdicao)
                return;
            const QVariant v = c->currentData();
            FRascunho.Itens().SetValue(FLinha, QString::fromLatin1(coluna),
                                       v.toString().isEmpty() ? QVariant() : v);
            if (depois)
                depois();
        });
    };
    combo(cbUnidade, "NFEI_IDUNIDADE", {});
    combo(cbCFOP, "NFEI_IDCFOP", {});
    combo(cbCSTA, "NFEI_IDCSTA", {});
    combo(cbCSTB, "NFEI_IDCSTB", {});
    combo(cbCSOSN, "NFEI_IDCSOSN", {});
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
        if (FExibindo || coluna != 2)
            return;
        const QVector<int> linhas = LinhasGradeItem();
        if (linha < 0 || linha >= linhas.size())
            return;
        // A quantity typed in the grid is posted at once; the grade's sum is the typed quantity.
        FRascunho.Grades().SetValue(linhas[linha], QStringLiteral("QUANTIDADE"),
                                    ValorDinheiro(LerValor(grdGrade->item(linha, 2)->text())));
        Currency soma;
        for (int r : LinhasGradeItem())
            soma += ComoDinheiro(FRascunho.Grades().Value(r, QStringLiteral("QUANTIDADE")));
        DefinirDinheiro(QStringLiteral("NFEI_QUANTDIGITADA"), soma);
        CalcularValoresNota();
        ExibirItem();
    });
    connect(grdArmas, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (FExibindo)
            return;
        const QVector<int> linhas = LinhasArmasItem();
        if (linha < 0 || linha >= linhas.size())
            return;
        static const char* const kColunas[] = {"TPARMA", "NSERIE", "CANO", "DESCRICAO"};
        QString v = grdArmas->item(linha, coluna)->text().trimmed();
        if (coluna == 0)
            v = v.left(1);
        FRascunho.Armas().SetValue(linhas[linha], QString::fromLatin1(kColunas[coluna]),
                                   v.isEmpty() ? QVariant() : QVariant(v));
    });
}

void TfrmNFEntradaItemCadastro::CarregarListas() {
    const struct {
        TListaItemNFEntrada Lista;
        platform::db::MemoryTable* Tabela;
    } listas[] = {{TListaItemNFEntrada::Produtos, &ListaProduto},
                  {TListaItemNFEntrada::Unidades, &ListaUnidade},
                  {TListaItemNFEntrada::CSTA, &ListaCSTA},
                  {TListaItemNFEntrada::CSTB, &ListaCSTB},
                  {TListaItemNFEntrada::CSOSN, &ListaCSOSN},
                  {TListaItemNFEntrada::PIS, &ListaPIS},
                  {TListaItemNFEntrada::COFINS, &ListaCOFINS}};
    for (const auto& l : listas)
        CarregarListaItemNFEntrada(l.Lista, *l.Tabela, FDefinicao);
    PreencherCombo(cbUnidade, ListaUnidade, 0, 1);
    PreencherCombo(cbCSTA, ListaCSTA, 0, 1);
    PreencherCombo(cbCSTB, ListaCSTB, 0, 1);
    PreencherCombo(cbCSOSN, ListaCSOSN, 0, 1);
    PreencherCombo(cbPisCST, ListaPIS, 0, 1);
    PreencherCombo(cbCofinsCST, ListaCOFINS, 0, 1);
}

void TfrmNFEntradaItemCadastro::CarregarCFOPs() {
    TPreferenciasFornecedorNFEntrada preferencias;
    const auto& cab = FRascunho.Cabecalho();
    const int fornecedor =
        cab.RowCount() > 0 ? cab.Value(0, QStringLiteral("NFE_IDFORNECEDOR")).toInt() : 0;
    LerPreferenciasFornecedor(fornecedor, preferencias, FDefinicao);
    CarregarCFOPsNFEntrada(
        ListaCFOP, preferencias.UF, FEmpresa.UF,
        cab.RowCount() > 0 ? cab.Value(0, QStringLiteral("NFE_TPEMITENTE")).toString() : QString(),
        FDefinicao);
    PreencherCombo(cbCFOP, ListaCFOP, 0, 1);
    if (FLinha >= 0)
        SelecionarCombo(cbCFOP, FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDCFOP")));
}

void TfrmNFEntradaItemCadastro::AtualizarAoAtivarAba() {
    try {
        SeletorProduto->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de produtos. ") +
                       platform::db::ErrorText(e));
    }
    try {
        CarregarCFOPs();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de CFOPs. ") +
                       platform::db::ErrorText(e));
    }
}

void TfrmNFEntradaItemCadastro::IniciarEdicao() {
    FPontoEdicao = FRascunho.PontoEdicaoItem();
    FItemEmEdicao = true;
    if (FNovoItem)
        FLinha = FRascunho.IncluirItem(FEmpresa.PIS, FEmpresa.COFINS);
    UtilizaGradeProduto = false;
    UtilizaNumSerie = false;
    const int produto = FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDPRODUTO")).toInt();
    if (produto > 0) {
        TTributacaoProdutoNFEntrada t;
        if (ConsultarTributacaoProduto(produto, t, FDefinicao))
            UtilizaNumSerie = t.UtilizaNumSerie;
        UtilizaGradeProduto = ProdutoPossuiGrade(produto, FDefinicao);
    }
    CstPisCofinsAlterado(false, false);
    CstPisCofinsAlterado(true, false);
    ExibirItem();
    AplicarSomenteLeitura();
}

void TfrmNFEntradaItemCadastro::AplicarSomenteLeitura() {
    const auto& cab = FRascunho.Cabecalho();
    const bool aberta =
        cab.RowCount() == 0 ||
        cab.Value(0, QStringLiteral("NFE_SITUACAO")).toString().trimmed().isEmpty() ||
        cab.Value(0, QStringLiteral("NFE_SITUACAO")).toString().trimmed() == QLatin1String("A");
    grpMercadoria->setEnabled(aberta);
    tbsICMS->setEnabled(aberta);
    tbsPis->setEnabled(aberta);
    tbsCofins->setEnabled(aberta);
}

Currency TfrmNFEntradaItemCadastro::Dinheiro(const QString& Coluna) const {
    if (FLinha < 0)
        return Currency();
    return ComoDinheiro(FRascunho.Itens().Value(FLinha, Coluna));
}

void TfrmNFEntradaItemCadastro::DefinirDinheiro(const QString& Coluna, Currency Valor) {
    FRascunho.Itens().SetValue(FLinha, Coluna, QVariant::fromValue(Valor));
}

QString TfrmNFEntradaItemCadastro::Texto(const QString& Coluna) const {
    if (FLinha < 0)
        return {};
    return FRascunho.Itens().Value(FLinha, Coluna).toString().trimmed();
}

void TfrmNFEntradaItemCadastro::ValorEditado(const TCampoValor& Campo) {
    // Nothing is written once the edit is over: a field left as the editor closes after Esc
    // would write into an item undone (or gone).
    if (FExibindo || FLinha < 0 || !FItemEmEdicao || Campo.Editor->isReadOnly())
        return;
    const Currency v = LerValor(Campo.Editor->text());
    if (Campo.Recalculo == TRecalculo::Pis || Campo.Recalculo == TRecalculo::Cofins) {
        const bool cofins = Campo.Recalculo == TRecalculo::Cofins;
        if (Campo.Coluna.endsWith(QLatin1String("_BC"))) {
            const QString erro = ValidarBasePisCofins(cofins, v, Dinheiro("NFEI_VLRTOTAL"));
            if (!erro.isEmpty()) {
                ExibirMensagem(erro);
                ExibirItem();
                return;
            }
        }
    }
    ExibirMensagem(QString());
    DefinirDinheiro(Campo.Coluna, v);
    switch (Campo.Recalculo) {
        case TRecalculo::Valores:
            CalcularValoresNota();
            break;
        case TRecalculo::Impostos:
            CalcularUnitarioMaisImpostos();
            break;
        case TRecalculo::Pis:
            CalcularPisCofins(false);
            break;
        case TRecalculo::Cofins:
            CalcularPisCofins(true);
            break;
        case TRecalculo::Nenhum:
            break;
    }
    ExibirItem();
}

void TfrmNFEntradaItemCadastro::CalcularValoresNota() {
    if (!FItemEmEdicao || FLinha < 0)
        return;
    TValoresItemNFEntrada v;
    v.QuantDigitada = Dinheiro("NFEI_QUANTDIGITADA");
    v.QuantEmbalagem = Dinheiro("NFEI_QUANTEMBALAGEM");
    v.Quantidade = Dinheiro("NFEI_QUANTIDADE");
    v.ValorTotal = Dinheiro("NFEI_VLRTOTAL");
    v.Desconto = Dinheiro("NFEI_VLRDESCONTO");
    v.ValorUnitario = Dinheiro("NFEI_VLRUNITARIO");
    v.ValorIPI = Dinheiro("NFEI_VLRIPI");
    v.ValorICMSST = Dinheiro("NFEI_VLRICMSST");
    v.UnitarioMaisImpostos = Dinheiro("NFEI_VLRUNITARIO_MAIS_IMPOSTOS");
    v.AliquotaPIS = Dinheiro("NFEI_PIS_ALIQUOTA");
    v.BasePIS = Dinheiro("NFEI_PIS_BC");
    v.AliquotaCOFINS = Dinheiro("NFEI_COFINS_ALIQUOTA");
    v.BaseCOFINS = Dinheiro("NFEI_COFINS_BC");
    const Currency basePis = v.BasePIS, baseCofins = v.BaseCOFINS;
    CalcularValoresItemNFEntrada(v);
    DefinirDinheiro("NFEI_QUANTIDADE", v.Quantidade);
    DefinirDinheiro("NFEI_VLRUNITARIO", v.ValorUnitario);
    DefinirDinheiro("NFEI_VLRUNITARIO_MAIS_IMPOSTOS", v.UnitarioMaisImpostos);
    DefinirDinheiro("NFEI_PIS_BC", v.BasePIS);
    DefinirDinheiro("NFEI_COFINS_BC", v.BaseCOFINS);
    if (v.BasePIS != basePis)
        CalcularPisCofins(false);
    if (v.BaseCOFINS != baseCofins)
        CalcularPisCofins(true);
}

void TfrmNFEntradaItemCadastro::CalcularUnitarioMaisImpostos() {
    if (FLinha < 0)
        return;
    TValoresItemNFEntrada v;
    v.QuantDigitada = Dinheiro("NFEI_QUANTDIGITADA");
    v.QuantEmbalagem = Dinheiro("NFEI_QUANTEMBALAGEM");
    v.ValorUnitario = Dinheiro("NFEI_VLRUNITARIO");
    v.ValorIPI = Dinheiro("NFEI_VLRIPI");
    v.ValorICMSST = Dinheiro("NFEI_VLRICMSST");
    purchasing::CalcularUnitarioMaisImpostos(v);
    DefinirDinheiro("NFEI_VLRUNITARIO_MAIS_IMPOSTOS", v.UnitarioMaisImpostos);
}

void TfrmNFEntradaItemCadastro::CalcularPisCofins(bool Cofins) {
    if (!FItemEmEdicao || FLinha < 0)
        return;
    const QString p = Cofins ? QStringLiteral("NFEI_COFINS_") : QStringLiteral("NFEI_PIS_");
    const Currency aliquota = Dinheiro(p + QStringLiteral("ALIQUOTA"));
    if (aliquota <= Currency())
        return;
    DefinirDinheiro(p + QStringLiteral("VALOR"),
                    ValorPisCofins(aliquota, Dinheiro(p + QStringLiteral("BC"))));
}

void TfrmNFEntradaItemCadastro::CstPisCofinsAlterado(bool Cofins, bool Validado) {
    if (FLinha < 0)
        return;
    const QString cst =
        Texto(Cofins ? QStringLiteral("NFEI_COFINS_CST") : QStringLiteral("NFEI_PIS_CST"));
    QComboBox* natureza = Cofins ? cbCofinsNatureza : cbPisNatureza;
    QLabel* rotulo = Cofins ? lbCofinsNatureza : lbPisNatureza;
    const QString coluna = Cofins ? QStringLiteral("NFEI_COFINS_IDNATUREZA_RECEITA")
                                  : QStringLiteral("NFEI_PIS_IDNATUREZA_RECEITA");
    rotulo->setText(RotuloNaturezaReceita(cst));
    const QSignalBlocker bloqueio(natureza);
    natureza->clear();
    natureza->addItem(QString(), QVariant());
    if (CstExigeNaturezaReceita(cst)) {
        platform::db::MemoryTable naturezas;
        CarregarNaturezasReceita(cst, naturezas, FDefinicao);
        const int id = naturezas.FieldIndex(QStringLiteral("ID_NATUREZA"));
        const int codigo = naturezas.FieldIndex(QStringLiteral("CODIGO"));
        const int descricao = naturezas.FieldIndex(QStringLiteral("DESCRICAO"));
        for (int n = 0; n < naturezas.RecordCount(); ++n)
            natureza->addItem(naturezas.ValueAt(n, codigo).toString().trimmed() +
                                  QStringLiteral(" - ") +
                                  naturezas.ValueAt(n, descricao).toString(),
                              naturezas.ValueAt(n, id).toString());
        natureza->setEnabled(true);
    } else {
        natureza->setEnabled(false);
        if (Validado)
            FRascunho.Itens().SetValue(FLinha, coluna, QVariant());
    }
    SelecionarCombo(natureza, FRascunho.Itens().Value(FLinha, coluna));
}

QString TfrmNFEntradaItemCadastro::ProdutoDigitado(const QString& TextoDigitado) {
    const QString texto = TextoDigitado.trimmed();
    if (texto.isEmpty())
        return {};
    QString erro = QString::fromUtf8("Código do Produto não encontrado!");
    const int fornecedor =
        FRascunho.Cabecalho().RowCount() > 0
            ? FRascunho.Cabecalho().Value(0, QStringLiteral("NFE_IDFORNECEDOR")).toInt()
            : 0;
    const QVector<int> encontrados = ProcurarProdutosPorReferencia(texto, fornecedor, FDefinicao);
    int produto = 0;
    if (encontrados.size() == 1) {
        produto = encontrados.first();
    } else if (encontrados.size() > 1) {
        int escolhido = 0;
        const bool ok = EscolhaProduto() ? EscolhaProduto()(this, encontrados, escolhido)
                                         : products::TfrmProdutoBusca::Selecionar(
                                               this, products::TTipoProdutoBusca::tpbSemRestricao,
                                               encontrados, escolhido);
        if (ok)
            produto = escolhido;
    }
    if (produto <= 0)
        return erro;
    TProdutoDigitadoNFEntrada lido;
    if (!LerProdutoDigitado(produto, lido, FDefinicao))
        return erro;
    if (!lido.Ativo)
        return QString::fromUtf8("O Produto digitado se encontra desativado!");
    CarregarProdutoNoItem(produto);
    return {};
}

void TfrmNFEntradaItemCadastro::CarregarProdutoNoItem(int Produto) {
    if (FLinha < 0)
        return;
    TTributacaoProdutoNFEntrada t;
    if (!ConsultarTributacaoProduto(Produto, t, FDefinicao))
        return;
    ExibirMensagem(QString());
    UtilizaNumSerie = t.UtilizaNumSerie;
    UtilizaGradeProduto = ProdutoPossuiGrade(Produto, FDefinicao);
    auto& itens = FRascunho.Itens();
    const auto set = [&](const char* c, const QVariant& v) {
        itens.SetValue(FLinha, QString::fromLatin1(c), v);
    };
    if (FItemEmEdicao) {
        set("NFEI_IDPRODUTO", Produto);
        set("LOOK_PRODDESCRICAO", t.Descricao);
        set("NFEI_IDUNIDADE", t.Unidade.isEmpty() ? QVariant() : QVariant(t.Unidade));
        DefinirDinheiro("NFEI_BASEICMS", t.BaseICMS);
        DefinirDinheiro("NFEI_VLRALIQUOTA", t.AliquotaICMS);
        set("NFEI_IDCSTA", t.CstA);
        set("NFEI_IDCSTB", t.CstB.isEmpty() ? QVariant() : QVariant(t.CstB));
        DefinirDinheiro("NFEI_VLRUNITARIO", t.ValorCompra);
        const bool terceiros =
            FRascunho.Cabecalho().RowCount() > 0 &&
            FRascunho.Cabecalho().Value(0, QStringLiteral("NFE_TPEMITENTE")).toString().trimmed() ==
                QLatin1String("T");
        const auto cst = [&](const QString& c) {
            if (c.isEmpty())
                return QVariant();
            return QVariant(terceiros ? CstPisCofinsCorrespondente(c, FDefinicao) : c);
        };
        set("NFEI_PIS_CST", cst(t.PisCst));
        DefinirDinheiro("NFEI_PIS_BC", t.PisBase);
        DefinirDinheiro("NFEI_PIS_ALIQUOTA", t.PisAliquota);
        set("NFEI_COFINS_CST", cst(t.CofinsCst));
        DefinirDinheiro("NFEI_COFINS_BC", t.CofinsBase);
        DefinirDinheiro("NFEI_COFINS_ALIQUOTA", t.CofinsAliquota);
        const QString ncm = SomenteDigitos(t.Ncm);
        set("NFEI_NCM", ncm.isEmpty() ? QVariant() : QVariant(ncm));
    }
    if (UtilizaGradeProduto) {
        DefinirDinheiro("NFEI_QUANTDIGITADA", Currency());
        DefinirDinheiro("NFEI_QUANTEMBALAGEM", Currency::FromInt(1));
        const QVector<int> linhas = LinhasGradeItem();
        for (int n = linhas.size() - 1; n >= 0; --n)
            FRascunho.Grades().DeleteRow(linhas[n]);
    }
    if (UtilizaNumSerie)
        SolicitarNumerosSerie(Produto);
    CalcularPisCofins(false);
    CalcularPisCofins(true);
    CstPisCofinsAlterado(false, false);
    CstPisCofinsAlterado(true, false);
    ExibirGrade();
    ExibirItem();
}

void TfrmNFEntradaItemCadastro::SolicitarNumerosSerie(int Produto) {
    DefinirDinheiro("NFEI_QUANTDIGITADA", Currency());
    auto& series = FRascunho.NumerosSerie();
    for (;;) {
        framework::TEntradaMensagem pedido;
        pedido.Titulo = QString::fromUtf8("Número de Série");
        pedido.Instrucao = QString::fromUtf8("Digite o número de série do item:");
        pedido.TamanhoMaximo = 60;
        QString numero;
        int indice = -1;
        if (!framework::TMensagemControl::SolicitarEntrada(pedido, numero, indice) ||
            numero.trimmed().isEmpty())
            break;
        const qint64 ponto = series.SavePoint();
        try {
            const int r = series.AppendRow();
            series.SetValue(r, QStringLiteral("ID_NFCOMPRA"), FRascunho.Nota());
            series.SetValue(r, QStringLiteral("ID_PRODUTO"), Produto);
            series.SetValue(r, QStringLiteral("NUMERO_SERIE"), numero.trimmed());
            DefinirDinheiro("NFEI_QUANTDIGITADA",
                            Dinheiro("NFEI_QUANTDIGITADA") + Currency::FromInt(1));
        } catch (const std::exception& e) {
            series.RestoreSavePoint(ponto);
            framework::TMensagemControl::ShowInformacao(
                QString::fromUtf8("Informação"),
                QStringLiteral("Ocorreu o seguinte erro:\n") + platform::db::ErrorText(e));
        }
    }
    CalcularValoresNota();
}

QVector<int> TfrmNFEntradaItemCadastro::LinhasGradeItem() const {
    QVector<int> r;
    if (FLinha < 0)
        return r;
    const int item =
        FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDNFENTRADAITEM")).toInt();
    const auto& g = FRascunho.Grades();
    for (int n = 0; n < g.RowCount(); ++n)
        if (g.State(n) != platform::db::RowState::Deleted &&
            g.Value(n, QStringLiteral("ID_ITEM")).toInt() == item)
            r.append(n);
    return r;
}

QVector<int> TfrmNFEntradaItemCadastro::LinhasArmasItem() const {
    QVector<int> r;
    if (FLinha < 0)
        return r;
    const int item =
        FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDNFENTRADAITEM")).toInt();
    const auto& a = FRascunho.Armas();
    for (int n = 0; n < a.RowCount(); ++n)
        if (a.State(n) != platform::db::RowState::Deleted &&
            a.Value(n, QStringLiteral("NFEI_IDNFENTRADAITEM")).toInt() == item)
            r.append(n);
    return r;
}

void TfrmNFEntradaItemCadastro::AtualizarAbas() {
    pgImpostos->setTabVisible(pgImpostos->indexOf(tbsGrade), UtilizaGradeProduto);
    pgImpostos->setTabVisible(pgImpostos->indexOf(tbsArmas), ItemDeArma(Texto("NFEI_NCM")));
    edQuantDigitada->setEnabled(!UtilizaNumSerie && !UtilizaGradeProduto);
    cbUnidade->setEnabled(!UtilizaNumSerie && !UtilizaGradeProduto);
    edQuantEmbalagem->setEnabled(!UtilizaNumSerie);
    btExcluirGrade->setEnabled(!LinhasGradeItem().isEmpty());
}

void TfrmNFEntradaItemCadastro::ExibirItem() {
    if (FLinha < 0)
        return;
    FExibindo = true;
    for (const TCampoValor& c : FCampos)
        c.Editor->setText(Formatar(Dinheiro(c.Coluna), c.Casas));
    const int produto = FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDPRODUTO")).toInt();
    DadosProduto.SetValue(QStringLiteral("NFEI_IDPRODUTO"),
                          produto > 0 ? QVariant(produto) : QVariant());
    SeletorProduto->AtualizarExibicao();
    if (SeletorProduto->Combo->currentIndex() >= 0)
        SeletorProduto->Combo->setEditText(
            SeletorProduto->Combo->itemText(SeletorProduto->Combo->currentIndex()));
    lbProdutoDescricao->setText(Texto("LOOK_PRODDESCRICAO"));
    edNCM->setText(Texto("NFEI_NCM"));
    edCEST->setText(Texto("NFEI_CEST"));
    const QDate venc =
        FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_DTVENCIMENTO")).toDate();
    edVencimento->setText(venc.isValid() ? venc.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    const auto& itens = FRascunho.Itens();
    SelecionarCombo(cbUnidade, itens.Value(FLinha, QStringLiteral("NFEI_IDUNIDADE")));
    SelecionarCombo(cbCFOP, itens.Value(FLinha, QStringLiteral("NFEI_IDCFOP")));
    SelecionarCombo(cbCSTA, itens.Value(FLinha, QStringLiteral("NFEI_IDCSTA")));
    SelecionarCombo(cbCSTB, itens.Value(FLinha, QStringLiteral("NFEI_IDCSTB")));
    SelecionarCombo(cbCSOSN, itens.Value(FLinha, QStringLiteral("NFEI_IDCSOSN")));
    SelecionarCombo(cbPisCST, itens.Value(FLinha, QStringLiteral("NFEI_PIS_CST")));
    SelecionarCombo(cbCofinsCST, itens.Value(FLinha, QStringLiteral("NFEI_COFINS_CST")));
    FExibindo = false;
    ExibirGrade();
    ExibirArmas();
    AtualizarAbas();
}

void TfrmNFEntradaItemCadastro::ExibirGrade() {
    FExibindo = true;
    const QVector<int> linhas = LinhasGradeItem();
    const auto& g = FRascunho.Grades();
    grdGrade->setRowCount(int(linhas.size()));
    Currency soma;
    for (int n = 0; n < linhas.size(); ++n) {
        const int r = linhas[n];
        for (int col = 0; col < 2; ++col) {
            auto* item = new QTableWidgetItem(
                g.Value(r, col == 0 ? QStringLiteral("COR") : QStringLiteral("TAMANHO"))
                    .toString());
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grdGrade->setItem(n, col, item);
        }
        const Currency q = ComoDinheiro(g.Value(r, QStringLiteral("QUANTIDADE")));
        soma += q;
        grdGrade->setItem(n, 2, new QTableWidgetItem(Formatar(q, 4)));
    }
    lbTotalGrade->setText(Formatar(soma, 4));
    FExibindo = false;
}

void TfrmNFEntradaItemCadastro::ExibirArmas() {
    FExibindo = true;
    const QVector<int> linhas = LinhasArmasItem();
    const auto& a = FRascunho.Armas();
    grdArmas->setRowCount(int(linhas.size()));
    static const char* const kColunas[] = {"TPARMA", "NSERIE", "CANO", "DESCRICAO"};
    for (int n = 0; n < linhas.size(); ++n)
        for (int col = 0; col < 4; ++col) {
            QString v = a.Value(linhas[n], QString::fromLatin1(kColunas[col])).toString().trimmed();
            if (col == 0 && !v.isEmpty())
                v = v == QLatin1String("1") ? QStringLiteral("1 - Uso Restrito")
                                            : QStringLiteral("0 - Uso Liberado");
            grdArmas->setItem(n, col, new QTableWidgetItem(v));
        }
    FExibindo = false;
}

void TfrmNFEntradaItemCadastro::BuscarNCMClick() {
    const QString ncm = BuscaNCM() ? BuscaNCM()() : tax::TfrmNCMBusca::Buscar();
    const QString digitos = SomenteDigitos(ncm);
    if (digitos.isEmpty() || FLinha < 0)
        return;
    FRascunho.Itens().SetValue(FLinha, QStringLiteral("NFEI_NCM"), digitos);
    ExibirItem();
}

void TfrmNFEntradaItemCadastro::AdicionarGradeClick() {
    const int produto =
        FLinha < 0 ? 0 : FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDPRODUTO")).toInt();
    if (produto <= 0) {
        ExibirMensagem(QString::fromUtf8("Escolha a mercadoria antes de visualizar a grade."));
        return;
    }
    QVector<products::TGradeProduto> escolhidas;
    const bool ok = EscolhaGrade()
                        ? EscolhaGrade()(this, produto, escolhidas)
                        : products::TfrmGradeEscolher::Selecionar(this, produto, escolhidas);
    if (!ok)
        return;
    const int item =
        FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDNFENTRADAITEM")).toInt();
    auto& g = FRascunho.Grades();
    for (const products::TGradeProduto& e : escolhidas) {
        const qint64 ponto = g.SavePoint();
        try {
            const int r = g.AppendRow();
            g.SetValue(r, QStringLiteral("ID_NF"), FRascunho.Nota());
            g.SetValue(r, QStringLiteral("ID_ITEM"), item);
            g.SetValue(r, QStringLiteral("ID_GRADE"), qlonglong(e.Id));
            g.SetValue(r, QStringLiteral("QUANTIDADE"), ValorDinheiro(Currency()));
            g.SetValue(r, QStringLiteral("COR"), e.Cor);
            g.SetValue(r, QStringLiteral("TAMANHO"), e.Tamanho);
        } catch (...) {
            g.RestoreSavePoint(ponto);
            throw;
        }
    }
    ExibirItem();
}

void TfrmNFEntradaItemCadastro::ExcluirGradeClick() {
    const QVector<int> linhas = LinhasGradeItem();
    const int n = grdGrade->currentRow();
    if (n < 0 || n >= linhas.size())
        return;
    if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Excluir"),
            QString::fromUtf8("%1, deseja realmente excluir o registro selecionado?").arg(FUsuario),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    FRascunho.Grades().DeleteRow(linhas[n]);
    ExibirItem();
}

void TfrmNFEntradaItemCadastro::AdicionarArmaClick() {
    if (FLinha < 0)
        return;
    auto& a = FRascunho.Armas();
    const int r = a.AppendRow();
    a.SetValue(r, QStringLiteral("NFEI_IDNFENTRADA"), FRascunho.Nota());
    a.SetValue(r, QStringLiteral("NFEI_IDNFENTRADAITEM"),
               FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDNFENTRADAITEM")));
    ExibirArmas();
    grdArmas->setCurrentCell(grdArmas->rowCount() - 1, 1);
}

void TfrmNFEntradaItemCadastro::ExcluirArmaClick() {
    const QVector<int> linhas = LinhasArmasItem();
    const int n = grdArmas->currentRow();
    if (n < 0 || n >= linhas.size())
        return;
    auto& a = FRascunho.Armas();
    // A row still without its serial is one being inserted: dropped without a question.
    if (!(a.State(linhas[n]) == platform::db::RowState::Inserted &&
          a.Value(linhas[n], QStringLiteral("NSERIE")).toString().trimmed().isEmpty()) &&
        framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Excluir"),
            QString::fromUtf8("%1, deseja realmente excluir o registro selecionado?").arg(FUsuario),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    a.DeleteRow(linhas[n]);
    ExibirArmas();
}

bool TfrmNFEntradaItemCadastro::Confirmar() {
    if (!FItemEmEdicao || FLinha < 0)
        return false;
    TConferenciaItemNFEntrada c;
    c.ValorTotal = Dinheiro("NFEI_VLRTOTAL");
    c.QuantDigitada = Dinheiro("NFEI_QUANTDIGITADA");
    c.QuantEmbalagem = Dinheiro("NFEI_QUANTEMBALAGEM");
    c.PossuiGrade = pgImpostos->isTabVisible(pgImpostos->indexOf(tbsGrade));
    for (int r : LinhasGradeItem())
        c.QuantidadesGrade.append(
            ComoDinheiro(FRascunho.Grades().Value(r, QStringLiteral("QUANTIDADE"))));
    c.CstB = Texto("NFEI_IDCSTB");
    c.CstPIS = Texto("NFEI_PIS_CST");
    c.CstCOFINS = Texto("NFEI_COFINS_CST");
    c.Csosn = Texto("NFEI_IDCSOSN");
    c.BaseICMS = Dinheiro("NFEI_BASEICMS");
    c.TipoEmitente =
        FRascunho.Cabecalho().RowCount() > 0
            ? FRascunho.Cabecalho().Value(0, QStringLiteral("NFE_TPEMITENTE")).toString().trimmed()
            : QString();
    c.Cfop = FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDCFOP")).toInt();
    c.RegimeEmpresa = FEmpresa.Regime;
    QString erro = ConferirValorEGradeItem(c);
    if (!erro.isEmpty()) {
        if (c.ValorTotal <= Currency())
            edValorTotal->setFocus();
        AvisarValidacao(erro);
        return false;
    }
    if (PerguntarBaseReduzida(c) &&
        framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Base reduzida"),
            QString::fromUtf8("O percentual para bases reduzidas dever ser menor que 100%, deseja "
                              "continuar assim mesmo?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return false;
    erro = ValidarItemNFEntrada(c);
    if (!erro.isEmpty()) {
        AvisarValidacao(erro);
        return false;
    }
    DefinirDinheiro("NFEI_QUANTIDADE", c.QuantEmbalagem * c.QuantDigitada);
    // The required fields of the item.
    QStringList faltando;
    if (FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDPRODUTO")).toInt() <= 0)
        faltando << QString::fromUtf8("Código do Produto");
    if (Texto("NFEI_IDUNIDADE").isEmpty())
        faltando << QStringLiteral("Embalagem");
    if (c.Cfop <= 0)
        faltando << QStringLiteral("CFOP");
    if (c.CstB.isEmpty())
        faltando << QStringLiteral("CST");
    if (CstExigeNaturezaReceita(c.CstPIS) && Texto("NFEI_PIS_IDNATUREZA_RECEITA").isEmpty())
        faltando << QStringLiteral("Natureza da Receita (PIS)");
    if (CstExigeNaturezaReceita(c.CstCOFINS) && Texto("NFEI_COFINS_IDNATUREZA_RECEITA").isEmpty())
        faltando << QStringLiteral("Natureza da Receita (COFINS)");
    if (!faltando.isEmpty()) {
        QString m = QString::fromUtf8("Preencha os campos obrigatórios:");
        for (const QString& f : faltando)
            m += QStringLiteral("\n• ") + f;
        AvisarValidacao(m);
        return false;
    }
    FRascunho.DefinirUltimoCFOP(c.Cfop);
    FConfirmouRascunho = true;
    FItemEmEdicao = false;
    if (FNovoItem) {
        // The next item starts at once.
        IniciarEdicao();
        MarcarNaoDigitado();
        SeletorProduto->Combo->setFocus();
        return true;
    }
    Fechar();
    return true;
}

void TfrmNFEntradaItemCadastro::Cancelar() {
    if (FItemEmEdicao) {
        FItemEmEdicao = false;
        FRascunho.CancelarEdicaoItem(FPontoEdicao);
    }
    Fechar();
}

void TfrmNFEntradaItemCadastro::Fechar() {
    if (FAoFechar) {
        auto aoFechar = FAoFechar;
        aoFechar();
    } else {
        close();
    }
}

void TfrmNFEntradaItemCadastro::btConfirmaClick() {
    try {
        Confirmar();
    } catch (const std::exception& e) {
        AvisarValidacao(platform::db::ErrorText(e));
    }
}

void TfrmNFEntradaItemCadastro::btCancelaClick() {
    Cancelar();
}

}  // namespace purchasing
