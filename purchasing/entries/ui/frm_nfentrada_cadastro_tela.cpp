// The purchase entry editor's layout: the header, totals, items and duplicates.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/write_transaction.h"
#include "purchasing/entries/core/calculos_nfentrada.h"
#include "purchasing/entries/core/chave_nfentrada.h"
#include "purchasing/entries/core/fechamento_nfentrada.h"
#include "purchasing/entries/store/consultas_item_nfentrada.h"
#include "purchasing/entries/store/consultas_nfentrada.h"
#include "purchasing/entries/store/gravacao_nfentrada_firedac.h"
#include "purchasing/entries/ui/frm_nfentrada_busca.h"
#include "purchasing/entries/ui/frm_nfentrada_cadastro.h"
#include "purchasing/entries/ui/frm_nfentrada_icms.h"
#include "purchasing/entries/ui/frm_nfentrada_item_cadastro.h"
#include "purchasing/entries/ui/valores_digitados_nfentrada.h"

namespace purchasing {

using namespace digitados;

using platform::base::Currency;

// Builds the whole editor inside tbsDados in three stages: the tabbed pages, the hidden panel for
// the item editor, then the signal handlers. The handlers come last because they capture and use
// the controls created above. Widgets get a Qt parent on creation, or from the layout they join,
// so the raw member pointers do not own them.
void TfrmNFEntradaCadastro::MontarTela() {
    auto* raiz = new QVBoxLayout(tbsDados);
    pgPaginas = new QTabWidget(tbsDados);
    pgPaginas->setObjectName(QStringLiteral("pgPaginas"));
    raiz->addWidget(pgPaginas);

    // "&1 Nota fiscal"
    tbsNota = new QWidget(pgPaginas);
    auto* vn = new QVBoxLayout(tbsNota);
    auto* grpId = new QGroupBox(QString::fromUtf8("Identificação"), tbsNota);
    auto* g = new QGridLayout(grpId);
    const auto campo = [&](QGridLayout* l, QWidget* pai, const QString& texto, int linha,
                           int coluna, QWidget* w, int largura = 1) {
        l->addWidget(new QLabel(texto, pai), linha * 2, coluna, 1, largura);
        l->addWidget(w, linha * 2 + 1, coluna, 1, largura);
    };
    const auto data = [&](QWidget* pai, const char* nome) {
        auto* ed = new QLineEdit(pai);
        ed->setObjectName(QString::fromLatin1(nome));
        // Each 9 in the mask demands a digit, and the character after the semicolon is what blank
        // positions show. The mask checks only the shape, so a day or month that does not exist
        // can still be typed and has to be caught when the text is read.
        ed->setInputMask(QStringLiteral("99/99/9999;_"));
        return ed;
    };
    const auto texto = [&](QWidget* pai, const char* nome, int limite) {
        auto* ed = new QLineEdit(pai);
        ed->setObjectName(QString::fromLatin1(nome));
        ed->setMaxLength(limite);
        return ed;
    };
    edEmissao = data(grpId, "edEmissao");
    campo(g, grpId, QString::fromUtf8("Emissão *"), 0, 0, edEmissao);
    cbFornecedor = new QComboBox(grpId);
    cbFornecedor->setObjectName(QStringLiteral("cbFornecedor"));
    // The header grid has six columns. The supplier takes columns 1 to 3 and the model takes 4 and
    // 5, so changing one span means moving its neighbours.
    campo(g, grpId, QStringLiteral("Destinatário / Remetente *"), 0, 1, cbFornecedor, 3);
    cbModelo = new QComboBox(grpId);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    campo(g, grpId, QStringLiteral("Modelo *"), 0, 4, cbModelo, 2);
    // Series and subseries share one grid cell through a small container. Its margins are zeroed
    // so that the two editors line up with the controls beside them.
    auto* series = new QWidget(grpId);
    auto* hs = new QHBoxLayout(series);
    hs->setContentsMargins(0, 0, 0, 0);
    edSerie = texto(series, "edSerie", 3);
    edSubserie = texto(series, "edSubserie", 2);
    hs->addWidget(edSerie);
    hs->addWidget(edSubserie);
    campo(g, grpId, QString::fromUtf8("Série / Sub-Série"), 1, 0, series);
    // Nine characters keep the largest typed number, 999999999, inside the range of a 32-bit int,
    // which is how the handler below converts it.
    edNumero = texto(grpId, "edNumero", 9);
    campo(g, grpId, QString::fromUtf8("Número *"), 1, 1, edNumero);
    edEntrada = data(grpId, "edEntrada");
    campo(g, grpId, QStringLiteral("Entrada *"), 1, 2, edEntrada);
    edNumeroFim = texto(grpId, "edNumeroFim", 9);
    campo(g, grpId, QString::fromUtf8("Núm. final"), 1, 3, edNumeroFim);
    auto* conhecimento = new QWidget(grpId);
    auto* hc = new QHBoxLayout(conhecimento);
    hc->setContentsMargins(0, 0, 0, 0);
    edConhecimento = texto(conhecimento, "edConhecimento", 9);
    btBuscarConhecimento = new QToolButton(conhecimento);
    btBuscarConhecimento->setObjectName(QStringLiteral("btBuscarConhecimento"));
    btBuscarConhecimento->setText(QStringLiteral("..."));
    hc->addWidget(edConhecimento);
    hc->addWidget(btBuscarConhecimento);
    campo(g, grpId, QStringLiteral("NF Conh.Transp."), 1, 4, conhecimento);
    cbNatureza = new QComboBox(grpId);
    cbNatureza->setObjectName(QStringLiteral("cbNatureza"));
    cbNatureza->setEditable(true);
    // Free text is accepted, but NoInsert keeps what the user types from being added to the list
    // of choices.
    cbNatureza->setInsertPolicy(QComboBox::NoInsert);
    campo(g, grpId, QString::fromUtf8("Natureza da operação *"), 2, 0, cbNatureza, 2);
    // Only the length is limited here; letters and separators can still be typed. The content is
    // dealt with in ChaveEditada when editing ends.
    edChave = texto(grpId, "edChave", 44);
    campo(g, grpId, QStringLiteral("Chave de acesso"), 2, 2, edChave, 3);
    edProtocolo = texto(grpId, "edProtocolo", 15);
    campo(g, grpId, QStringLiteral("Protocolo"), 2, 5, edProtocolo);
    // Radio buttons are exclusive among siblings of the same parent. Freight and issuer therefore
    // need separate group boxes; with one shared parent the four buttons would form a single
    // choice.
    rgFrete = new QGroupBox(QStringLiteral(" Frete "), grpId);
    auto* hf = new QHBoxLayout(rgFrete);
    rbFretePago = new QRadioButton(QStringLiteral("Pago"), rgFrete);
    rbFretePagar = new QRadioButton(QStringLiteral("Pagar"), rgFrete);
    hf->addWidget(rbFretePago);
    hf->addWidget(rbFretePagar);
    // The three logical lines above use grid rows 0 to 5, so the groups and check boxes start at
    // row 6. A fourth line added through campo would land on rows 6 and 7 and overlap them.
    g->addWidget(rgFrete, 6, 0, 1, 2);
    rgEmitente = new QGroupBox(QStringLiteral(" Emitente "), grpId);
    auto* he = new QHBoxLayout(rgEmitente);
    rbProprio = new QRadioButton(QString::fromUtf8("Próprio"), rgEmitente);
    rbTerceiros = new QRadioButton(QStringLiteral("Terceiros"), rgEmitente);
    he->addWidget(rbProprio);
    he->addWidget(rbTerceiros);
    g->addWidget(rgEmitente, 6, 2, 1, 2);
    chkCancelado = new QCheckBox(QStringLiteral("Cancelado"), grpId);
    chkCancelado->setObjectName(QStringLiteral("chkCancelado"));
    chkAPrazo = new QCheckBox(QStringLiteral("A Prazo"), grpId);
    chkAPrazo->setObjectName(QStringLiteral("chkAPrazo"));
    g->addWidget(chkCancelado, 6, 4);
    g->addWidget(chkAPrazo, 6, 5);
    vn->addWidget(grpId);

    auto* grpTotais = new QGroupBox(QStringLiteral("Impostos e totais"), tbsNota);
    auto* gt = new QGridLayout(grpTotais);
    // In this group, the editors created with false as the last argument are the ones made
    // read-only, and those created with true stay open for typing. Keep the two settings in step
    // when adding a total.
    edBaseICMS = Valor(grpTotais, QStringLiteral("NFE_VLRBASEICMS"), false);
    edBaseICMS->setReadOnly(true);
    campo(gt, grpTotais, QStringLiteral("Base ICMS"), 0, 0, edBaseICMS);
    edICMS = Valor(grpTotais, QStringLiteral("NFE_VLRICMS"), false);
    edICMS->setReadOnly(true);
    campo(gt, grpTotais, QStringLiteral("Valor ICMS"), 0, 1, edICMS);
    edBaseICMSST = Valor(grpTotais, QStringLiteral("NFE_VLRBASEICMSST"), false);
    edBaseICMSST->setReadOnly(true);
    campo(gt, grpTotais, QStringLiteral("Base ICMS ST"), 0, 2, edBaseICMSST);
    // Unlike its base in the column before, the ICMS ST value can be typed, so it is created with
    // the recalculation argument set.
    edICMSST = Valor(grpTotais, QStringLiteral("NFE_VLRICMSST"), true);
    campo(gt, grpTotais, QStringLiteral("Valor ICMS ST"), 0, 3, edICMSST);
    edProdutos = Valor(grpTotais, QStringLiteral("NFE_VLRPRODUTO"), false);
    edProdutos->setReadOnly(true);
    campo(gt, grpTotais, QStringLiteral("Valor produtos"), 0, 4, edProdutos);
    edFrete = Valor(grpTotais, QStringLiteral("NFE_VLRFRETE"), true);
    campo(gt, grpTotais, QStringLiteral("Valor frete"), 1, 0, edFrete);
    edSeguro = Valor(grpTotais, QStringLiteral("NFE_VLRSEGURO"), true);
    campo(gt, grpTotais, QStringLiteral("Valor seguro"), 1, 1, edSeguro);
    edDespesas = Valor(grpTotais, QStringLiteral("NFE_VLRDESPESA"), true);
    campo(gt, grpTotais, QStringLiteral("Outras despesas"), 1, 2, edDespesas);
    edDesconto = Valor(grpTotais, QStringLiteral("NFE_VLRDESCONTO"), true);
    campo(gt, grpTotais, QStringLiteral("Desconto"), 1, 3, edDesconto);
    edIPI = Valor(grpTotais, QStringLiteral("NFE_VLRIPI"), false);
    edIPI->setReadOnly(true);
    campo(gt, grpTotais, QStringLiteral("Valor IPI"), 1, 4, edIPI);
    // This amount is a plain label rather than an editor, so it has no header column attached here
    // and cannot be typed.
    lbFCPST = new QLabel(grpTotais);
    lbFCPST->setObjectName(QStringLiteral("lbFCPST"));
    campo(gt, grpTotais, QStringLiteral("VL. FCP ST"), 2, 0, lbFCPST);
    edTotalNota = Valor(grpTotais, QStringLiteral("NFE_VLRNOTAFISCAL"), false);
    edTotalNota->setReadOnly(true);
    campo(gt, grpTotais, QStringLiteral("Total da nota"), 2, 1, edTotalNota);
    btCalculoICMS = new QPushButton(QString::fromUtf8("Cálculo do ICMS"), grpTotais);
    btCalculoICMS->setObjectName(QStringLiteral("btCalculoICMS"));
    gt->addWidget(btCalculoICMS, 5, 4);
    vn->addWidget(grpTotais);
    vn->addStretch(1);
    pgPaginas->addTab(tbsNota, QStringLiteral("&1 Nota fiscal"));

    // "&2 Mercadorias"
    tbsMercadorias = new QWidget(pgPaginas);
    auto* vm = new QVBoxLayout(tbsMercadorias);
    grdItens = new QTableWidget(tbsMercadorias);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setColumnCount(7);
    grdItens->setHorizontalHeaderLabels(
        {QString::fromUtf8("Cód. "), QString::fromUtf8("Descrição do Produto "),
         QStringLiteral("CFOP "), QStringLiteral("Quantidade "), QString::fromUtf8("Vlr.Unitário "),
         QStringLiteral("Vlr.Total"), QStringLiteral("Aliq. ")});
    grdItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItens->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cells cannot be edited in place; a double click opens the selected item through the same
    // method as the edit button.
    grdItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdItens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    vm->addWidget(grdItens, 1);
    auto* bm = new QHBoxLayout;
    lbContadorItens = new QLabel(tbsMercadorias);
    lbContadorItens->setObjectName(QStringLiteral("lbContadorItens"));
    chkBeneficio = new QCheckBox(
        QString::fromUtf8("Possui benefício fiscal para operações interestaduais conforme "
                          "resolução 3166/2001"),
        tbsMercadorias);
    chkBeneficio->setObjectName(QStringLiteral("chkBeneficio"));
    btAdicionarItem = new QPushButton(QStringLiteral("Adicionar"), tbsMercadorias);
    btAdicionarItem->setObjectName(QStringLiteral("btAdicionarItem"));
    btEditarItem = new QPushButton(QStringLiteral("Editar"), tbsMercadorias);
    btEditarItem->setObjectName(QStringLiteral("btEditarItem"));
    btExcluirItem = new QPushButton(QStringLiteral("Excluir"), tbsMercadorias);
    btExcluirItem->setObjectName(QStringLiteral("btExcluirItem"));
    bm->addWidget(lbContadorItens);
    bm->addWidget(chkBeneficio, 1);
    bm->addWidget(btAdicionarItem);
    bm->addWidget(btEditarItem);
    bm->addWidget(btExcluirItem);
    vm->addLayout(bm);
    pgPaginas->addTab(tbsMercadorias, QStringLiteral("&2 Mercadorias"));

    // "&3 Duplicatas"
    tbsDuplicatas = new QWidget(pgPaginas);
    auto* hd = new QHBoxLayout(tbsDuplicatas);
    grdDuplicatas = new QTableWidget(tbsDuplicatas);
    grdDuplicatas->setObjectName(QStringLiteral("grdDuplicatas"));
    grdDuplicatas->setColumnCount(3);
    // The column order is a contract with the cellChanged handler at the end of this method, which
    // picks the draft column by index: 0 is the number, 1 the due date and 2 the value. The
    // default edit triggers are kept, so these cells can be typed into.
    grdDuplicatas->setHorizontalHeaderLabels(
        {QString::fromUtf8("Número"), QStringLiteral("Vencimento"), QStringLiteral("Valor")});
    grdDuplicatas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDuplicatas->horizontalHeader()->setStretchLastSection(true);
    hd->addWidget(grdDuplicatas, 1);
    auto* gd = new QGridLayout;
    // The instalment count and the interval start at 1 and 30. Neither they nor the check box
    // below are connected to a header column here, so changing them alone does not alter the
    // draft.
    edParcelas = new QLineEdit(QStringLiteral("1"), tbsDuplicatas);
    edParcelas->setObjectName(QStringLiteral("edParcelas"));
    campo(gd, tbsDuplicatas, QString::fromUtf8("Número de Parcelas"), 0, 0, edParcelas);
    edIntervalo = new QLineEdit(QStringLiteral("30"), tbsDuplicatas);
    edIntervalo->setObjectName(QStringLiteral("edIntervalo"));
    campo(gd, tbsDuplicatas, QStringLiteral("Dias intervalo"), 1, 0, edIntervalo);
    chkPrimeiraAVista = new QCheckBox(QString::fromUtf8("1º Parcela a Vista"), tbsDuplicatas);
    chkPrimeiraAVista->setObjectName(QStringLiteral("chkPrimeiraAVista"));
    gd->addWidget(chkPrimeiraAVista, 4, 0);
    lbTotalNotaDuplicatas = new QLabel(tbsDuplicatas);
    lbTotalNotaDuplicatas->setObjectName(QStringLiteral("lbTotalNotaDuplicatas"));
    campo(gd, tbsDuplicatas, QStringLiteral("Total da nota fiscal"), 3, 0, lbTotalNotaDuplicatas);
    lbTotalDuplicatas = new QLabel(tbsDuplicatas);
    lbTotalDuplicatas->setObjectName(QStringLiteral("lbTotalDuplicatas"));
    campo(gd, tbsDuplicatas, QStringLiteral("Total das duplicatas"), 4, 0, lbTotalDuplicatas);
    btGerarDuplicatas = new QPushButton(QStringLiteral("Gerar duplicatas"), tbsDuplicatas);
    btGerarDuplicatas->setObjectName(QStringLiteral("btGerarDuplicatas"));
    btLimparDuplicatas = new QPushButton(QStringLiteral("Limpar duplicatas"), tbsDuplicatas);
    btLimparDuplicatas->setObjectName(QStringLiteral("btLimparDuplicatas"));
    btRemoverDuplicata = new QPushButton(QStringLiteral("Remover duplicata"), tbsDuplicatas);
    btRemoverDuplicata->setObjectName(QStringLiteral("btRemoverDuplicata"));
    gd->addWidget(btGerarDuplicatas, 10, 0);
    gd->addWidget(btLimparDuplicatas, 11, 0);
    gd->addWidget(btRemoverDuplicata, 12, 0);
    // The empty row below the buttons takes the spare height, so the controls stay together at the
    // top.
    gd->setRowStretch(13, 1);
    hd->addLayout(gd);
    pgPaginas->addTab(tbsDuplicatas, QStringLiteral("&3 Duplicatas"));

    // Holds the item editor in the same layout as the tabs. It starts hidden, so it takes no space
    // until it is shown; its margins are zero so that the editor can use the full area.
    FDetalhe = new QWidget(tbsDados);
    FDetalhe->setObjectName(QStringLiteral("pnDetalhe"));
    auto* vd = new QVBoxLayout(FDetalhe);
    vd->setContentsMargins(0, 0, 0, 0);
    FDetalhe->hide();
    raiz->addWidget(FDetalhe, 1);

    // Header fields.
    connect(edEmissao, &QLineEdit::editingFinished, this, [this] {
        // While FCarregando is set, nothing is written to the header. The same test protects the
        // combo, radio and check box handlers below, whose signals also fire when code changes the
        // control, so filling the screen under the flag does not write back to the draft.
        if (FCarregando)
            return;
        const QDate d = LerData(edEmissao->text());
        // A date that cannot be read is stored as null, so the header does not keep the previous
        // one.
        DefinirCabecalho(QStringLiteral("NFE_DTEMISSAO"), d.isValid() ? QVariant(d) : QVariant());
        // The entry date takes the emission date.
        DefinirCabecalho(QStringLiteral("NFE_DTENTRADA"), d.isValid() ? QVariant(d) : QVariant());
        // setText does not emit editingFinished, so the handler of edEntrada will not run for this
        // change. That is why the entry date is also written to the header above. An entry date
        // that differs from the emission date has to be typed after it.
        edEntrada->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    });
    connect(edEntrada, &QLineEdit::editingFinished, this, [this] {
        if (FCarregando)
            return;
        const QDate d = LerData(edEntrada->text());
        DefinirCabecalho(QStringLiteral("NFE_DTENTRADA"), d.isValid() ? QVariant(d) : QVariant());
    });
    // Connects one editor to one header column, storing the value when editing ends and not on
    // each keystroke. The inteiro flag decides whether the column receives a number or the trimmed
    // text.
    const auto textoCabecalho = [this](QLineEdit* ed, const char* coluna, bool inteiro) {
        connect(ed, &QLineEdit::editingFinished, this, [this, ed, coluna, inteiro] {
            if (FCarregando)
                return;
            const QString t = ed->text().trimmed();
            QVariant v;
            if (!t.isEmpty()) {
                bool ok = false;
                const int n = t.toInt(&ok);
                // Empty text leaves v null. In a numeric column, text that is not a whole int also
                // becomes null: "120" stores 120, while "12a" stores null. In a text column, " 1 "
                // is stored as "1".
                v = inteiro ? (ok ? QVariant(n) : QVariant()) : QVariant(t);
            }
            DefinirCabecalho(QString::fromLatin1(coluna), v);
        });
    };
    textoCabecalho(edSerie, "NFE_SERIE", false);
    textoCabecalho(edSubserie, "NFE_SUBSERIE", false);
    textoCabecalho(edNumero, "NFE_NUMERO", true);
    textoCabecalho(edNumeroFim, "NFE_NUMEROFIM", true);
    textoCabecalho(edConhecimento, "NFE_IDCONHECIMENTO", true);
    // The key and the protocol bypass the generic handler and go to their own methods. FCarregando
    // is not tested at this point.
    connect(edChave, &QLineEdit::editingFinished, this, [this] { ChaveEditada(); });
    connect(edProtocolo, &QLineEdit::editingFinished, this, [this] { ProtocoloEditado(); });
    // This signal fires on each change of the text, by typing or by choosing from the list, so the
    // header follows every keystroke. Blank text becomes null, and the rest is trimmed first and
    // then cut to 60 characters.
    connect(cbNatureza, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!FCarregando)
            DefinirCabecalho(QStringLiteral("NFE_NATUREZAOPERACAO"),
                             t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed().left(60)));
    });
    connect(cbFornecedor, &QComboBox::currentIndexChanged, this, [this] {
        // The stored value is the data attached to the chosen entry, not its visible text. With no
        // entry selected, currentData is an invalid QVariant and the column is cleared.
        if (!FCarregando)
            DefinirCabecalho(QStringLiteral("NFE_IDFORNECEDOR"), cbFornecedor->currentData());
    });
    connect(cbModelo, &QComboBox::currentIndexChanged, this, [this] {
        if (!FCarregando)
            ModeloAlterado();
    });
    // A change of choice emits toggled on both buttons, once for the one released and once for the
    // one marked. Testing marcado lets only the new choice write its code, C for "Pago" and F for
    // "Pagar".
    connect(rbFretePago, &QRadioButton::toggled, this, [this](bool marcado) {
        if (!FCarregando && marcado)
            DefinirCabecalho(QStringLiteral("NFE_MODFRETE"), QStringLiteral("C"));
    });
    connect(rbFretePagar, &QRadioButton::toggled, this, [this](bool marcado) {
        if (!FCarregando && marcado)
            DefinirCabecalho(QStringLiteral("NFE_MODFRETE"), QStringLiteral("F"));
    });
    // Shared by both issuer buttons. Only the button being marked gets past the test, so a switch
    // writes once, and the state of rbProprio then tells P from T. The issuer rules run after the
    // new value is in the header.
    const auto emitente = [this](bool marcado) {
        if (FCarregando || !marcado)
            return;
        DefinirCabecalho(QStringLiteral("NFE_TPEMITENTE"),
                         rbProprio->isChecked() ? QStringLiteral("P") : QStringLiteral("T"));
        AplicarRegrasEmitente();
    };
    connect(rbProprio, &QRadioButton::toggled, this, emitente);
    connect(rbTerceiros, &QRadioButton::toggled, this, emitente);
    connect(chkCancelado, &QCheckBox::toggled, this, [this](bool marcado) {
        if (FCarregando)
            return;
        // The flag is stored before the rules run, so rules that read the header find the new
        // state. The cancellation rules go first and the model rules second; keep that order,
        // since both may touch the same controls.
        DefinirCabecalho(QStringLiteral("NFE_CANCELADO"),
                         marcado ? QStringLiteral("S") : QStringLiteral("N"));
        AplicarRegrasCancelado();
        AplicarRegrasModelo();
    });
    connect(chkBeneficio, &QCheckBox::toggled, this, [this](bool marcado) {
        if (FCarregando)
            return;
        // This column takes 1 or 2, not the S or N of the other check boxes; unmarked is 2, not 0.
        DefinirCabecalho(QStringLiteral("NFE_BENOPINTERESTADUAIS"), marcado ? 1 : 2);
        AplicarRegrasCancelado();
    });
    connect(chkAPrazo, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!FCarregando)
            DefinirCabecalho(QStringLiteral("NFE_APRAZO"),
                             marcado ? QStringLiteral("S") : QStringLiteral("N"));
        // This line is outside the FCarregando test on purpose of effect: a toggle made while
        // loading writes nothing but still shows or hides the duplicates tab. The tab is looked up
        // by its page, so reordering the tabs does not break it.
        pgPaginas->setTabVisible(pgPaginas->indexOf(tbsDuplicatas), marcado);
    });
    connect(btBuscarConhecimento, &QToolButton::clicked, this,
            [this] { BuscarConhecimentoClick(); });
    connect(btCalculoICMS, &QPushButton::clicked, this, [this] { CalculoICMSClick(); });
    connect(btAdicionarItem, &QPushButton::clicked, this, [this] { AdicionarItemClick(); });
    connect(btEditarItem, &QPushButton::clicked, this, [this] { EditarItemClick(); });
    connect(btExcluirItem, &QPushButton::clicked, this, [this] { ExcluirItemClick(); });
    connect(grdItens, &QTableWidget::cellDoubleClicked, this, [this] { EditarItemClick(); });
    connect(grdItens, &QTableWidget::currentCellChanged, this, [this] {
        // currentRow counts from zero and is -1 when no row is current. Row 2 of 5 therefore reads
        // "3 de 5 item(s)", and an empty grid reads "0 de 0 item(s)".
        lbContadorItens->setText(QStringLiteral("%1 de %2 item(s)")
                                     .arg(grdItens->currentRow() + 1)
                                     .arg(grdItens->rowCount()));
    });
    connect(btGerarDuplicatas, &QPushButton::clicked, this, [this] { GerarDuplicatasClick(); });
    connect(btLimparDuplicatas, &QPushButton::clicked, this, [this] { LimparDuplicatasClick(); });
    connect(btRemoverDuplicata, &QPushButton::clicked, this, [this] { RemoverDuplicataClick(); });
    connect(grdDuplicatas, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        // A grid row is used directly as the row index in the draft's duplicates, so both must
        // keep the same order. The range test skips a cell whose row has no counterpart in the
        // draft.
        if (FCarregando || linha < 0 || linha >= FRascunho->Duplicatas().RowCount())
            return;
        auto& d = FRascunho->Duplicatas();
        const QString t = grdDuplicatas->item(linha, coluna)->text();
        if (coluna == 1) {
            const QDate v = LerData(t);
            // An unreadable due date is stored as null, replacing the earlier one.
            d.SetValue(linha, QStringLiteral("DT_VENCIMENTO"),
                       v.isValid() ? QVariant(v) : QVariant());
        } else if (coluna == 2) {
            d.SetValue(linha, QStringLiteral("VALOR"), QVariant::fromValue(LerValor(t)));
        } else {
            // Column 0, the document number, is trimmed before the cut, so outer spaces do not use
            // up any of its 20 characters.
            d.SetValue(linha, QStringLiteral("NUMERO_DOCUMENTO"), t.trimmed().left(20));
        }
        // Redisplays the duplicates after the draft has changed. cellChanged also fires for cells
        // written by code, so cells must be refilled with FCarregando set, or each write would
        // enter this handler again.
        ExibirDuplicatas();
    });
}

}  // namespace purchasing
