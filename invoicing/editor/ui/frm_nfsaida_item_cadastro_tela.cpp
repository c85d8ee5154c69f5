// The outgoing note item editor's layout: the item, its taxes and the complementary tabs.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "invoicing/editor/core/habilitacao_item_nfsaida.h"
#include "invoicing/editor/ui/frm_arma_busca.h"
#include "invoicing/editor/ui/frm_nfsaida_item_cadastro.h"
#include "invoicing/editor/ui/frm_nfsaida_numero_serie.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/rules/store/campos_tabela.h"
#include "invoicing/rules/store/consultas_item_nfsaida.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/texto.h"
#include "platform/ui/grade_dados.h"
#include "products/product/core/consulta_gtin.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "products/product/ui/frm_grade_escolher.h"
#include "products/search/ui/frm_produto_busca.h"
#include "tax/seletores/ui/frm_seletores_fiscais.h"

namespace invoicing {

using platform::db::MemoryTable;

// Builds the item editor's screen and wires its fields to the current row of the draft's item
// table. MontarTela is the entry: it lays out the goods page, the tax tabs and the notes page, and
// on the way calls this method, which adds further tabs to the same pgImpostos and so needs it
// created first. Editors made by Valor, Texto and Situacao are given their column by name; the
// others write to FRascunho.FItens in their own handlers. Choices that affect taxes go on to
// FEdicao. The handlers here that write to the row do nothing while FExibindo is set.
void TfrmNFSaidaItemCadastro::MontarAbasComplementares(
    const std::function<void(QGridLayout*, QWidget*, const QString&, int, QWidget*, int)>& campo) {
    // The tab's grid layout attaches itself to the widget through its constructor. The static
    // casts of layout() further down rely on this, so a tab built with another kind of layout
    // would make them invalid.
    const auto aba = [this](const QString& titulo) {
        auto* w = new QWidget(pgImpostos);
        new QGridLayout(w);
        pgImpostos->addTab(w, titulo);
        return w;
    };
    const auto grade = [](QWidget* w) { return static_cast<QGridLayout*>(w->layout()); };

    // "Grade"
    tbsGrade = aba(QStringLiteral("Grade"));
    {
        // The variants live in a detail table of the draft, not in the form: the grid is a view
        // over it, and the remove button and the quantity field work on the same table.
        MemoryTable& g = FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades);
        grdGrade = new platform::ui::TGradeDados(g, tbsGrade);
        grdGrade->setObjectName(QStringLiteral("grdGrade"));
        // The quantity column also asks the grid for a sum, so the total over the line's variants
        // can be compared with the item's quantity.
        grdGrade->DefinirColunas({{QStringLiteral("COR"), QStringLiteral("Cor"), 160},
                                  {QStringLiteral("TAMANHO"), QStringLiteral("Tamanho"), 120},
                                  {QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 100,
                                   platform::ui::TResumoColuna::rcSoma}});
        grade(tbsGrade)->addWidget(grdGrade, 0, 0, 1, 4);
        // Only this line's variants are shown.
        g.SetFilter([this](const platform::db::MemoryRow& r) {
            return r.Value(QStringLiteral("ID_ITEM")).toInt() ==
                   CampoInteiro(FRascunho.FItens, QStringLiteral("NFSI_IDNFSAIDAITEM"), 0);
        });
        g.SetFiltered(true);
        edGradeQuantidade = new QLineEdit(tbsGrade);
        edGradeQuantidade->setObjectName(QStringLiteral("edGradeQuantidade"));
        edGradeQuantidade->setAlignment(Qt::AlignRight);
        btGradeAdd = new QPushButton(QStringLiteral("Adicionar"), tbsGrade);
        btGradeAdd->setObjectName(QStringLiteral("btGradeAdd"));
        btGradeDel = new QPushButton(QStringLiteral("Remover"), tbsGrade);
        btGradeDel->setObjectName(QStringLiteral("btGradeDel"));
        grade(tbsGrade)->addWidget(new QLabel(QStringLiteral("Quantidade"), tbsGrade), 1, 0);
        grade(tbsGrade)->addWidget(edGradeQuantidade, 1, 1);
        grade(tbsGrade)->addWidget(btGradeAdd, 1, 2);
        grade(tbsGrade)->addWidget(btGradeDel, 1, 3);
        connect(btGradeAdd, &QPushButton::clicked, this, [this] { btGradeAddClick(); });
        connect(btGradeDel, &QPushButton::clicked, this, [this] { btGradeDelClick(); });
        connect(edGradeQuantidade, &QLineEdit::editingFinished, this,
                [this] { GradeQuantidadeEditada(); });
        // Only the sign of p matters here: negative means no focused variant, which blanks the
        // field and disables removal. Otherwise the quantity comes from the table's current
        // record, shown with four decimals and a comma, so 2.5 reads as 2,5000. Setting the text
        // from code does not emit editingFinished, so moving through the grid does not write
        // quantities back.
        connect(grdGrade, &platform::ui::TGradeDados::registroFocado, this, [this](int p, int) {
            const MemoryTable& g = FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades);
            edGradeQuantidade->setText(
                p < 0 ? QString()
                      : CampoMoeda(g, QStringLiteral("QUANTIDADE")).ToString(4, QLatin1Char(',')));
            btGradeDel->setEnabled(p >= 0);
        });
    }

    // "Combustiveis"
    tbsCombustiveis = aba(QStringLiteral("Combustiveis"));
    {
        // Both lists are filled before Situacao receives them by reference. They are members and
        // not locals, so they last as long as the combos built on them.
        CarregarSeletorItemNFSaida(FANPs, TTipoSeletorItemNFSaida::tsiCodigosANP);
        CarregarTabelaMemoria(FUFs, QStringLiteral("select UF_IDUF from TBUF order by UF_IDUF"));
        cbANP = Situacao(tbsCombustiveis, QStringLiteral("NFSI_COMB_CODANP"), FANPs,
                         [this] { FEdicao->ANPAlterado(); });
        // The state of consumption has no follow-up step, so an empty function is passed. Situacao
        // has to test for that before calling it, because invoking an empty std::function throws.
        cbUFConsumo = Situacao(tbsCombustiveis, QStringLiteral("NFSI_COMB_UFCONSUMO"), FUFs, {});
        QWidget* w = tbsCombustiveis;
        int n = 0;
        campo(grade(w), w, QString::fromUtf8("Código ANP"), n++, cbANP, 4);
        campo(grade(w), w, QStringLiteral("UF de consumo"), n++, cbUFConsumo, 4);
        campo(grade(w), w, QStringLiteral("CODIF"), n++,
              Texto(w, QStringLiteral("NFSI_COMB_CODIF"), 21), 4);
        const struct {
            const char* Coluna;
            const char* Titulo;
            int Casas;
        } valores[] = {{"NFSI_COMB_QTFATURADA", "Quantidade faturada", 4},
                       {"NFSI_COMB_CIDE_BC", "Base CIDE", 4},
                       {"NFSI_COMB_CIDE_ALIQUOTA", "Alíquota CIDE", 4},
                       {"NFSI_COMB_CIDE_IMPOSTO", "Valor CIDE", 4},
                       {"NFSI_GAS_PGLP", "% GLP", 4},
                       {"NFSI_GAS_PGNN", "% Gás natural nacional", 4},
                       {"NFSI_GAS_PGNI", "% Gás natural importado", 4},
                       {"NFSI_GAS_VPART", "Valor de partida (por kg)", 4}};
        // Table order is screen order, as n keeps counting from the three fields above. These
        // eight take positions 3 to 10, so with four columns the first one ends the first row and
        // the others fill the next two. Titles go through fromUtf8 because of their accents;
        // column names are plain ASCII.
        for (const auto& v : valores)
            campo(grade(w), w, QString::fromUtf8(v.Titulo), n++,
                  Valor(w, QString::fromLatin1(v.Coluna), v.Casas), 4);
    }

    // "Tributação dif."
    tbsTributacaoDif = aba(QString::fromUtf8("Tributação dif."));
    {
        QWidget* w = tbsTributacaoDif;
        int n = 0;
        campo(grade(w), w, QStringLiteral("Unidade tributável"), n++,
              Texto(w, QStringLiteral("NFSI_TRIB_UNID"), 6), 4);
        campo(grade(w), w, QStringLiteral("Quantidade tributável"), n++,
              Valor(w, QStringLiteral("NFSI_TRIB_QT"), 4), 4);
        campo(grade(w), w, QStringLiteral("GTIN tributável"), n++,
              Texto(w, QStringLiteral("NFSI_TRIB_GTIN"), 14), 4);
        const struct {
            const char* Coluna;
            const char* Titulo;
        } valores[] = {{"NFSI_VBCSTRET", "Base ST retido UF remetente"},
                       {"NFSI_VICMSSTRET", "ICMS ST retido UF remetente"},
                       {"NFSI_VBCSTDEST", "Base ST UF destino"},
                       {"NFSI_VICMSSTDEST", "ICMS ST UF destino"},
                       {"NFSI_VICMSSUBSTITUTO", "ICMS do substituto"},
                       {"NFSI_PST", "% ST suportado pelo consumidor final"}};
        // Here every value has two decimals, unlike the taxable quantity above with four. The six
        // fields continue at position 3, after the unit, quantity and GTIN.
        for (const auto& v : valores)
            campo(grade(w), w, QString::fromUtf8(v.Titulo), n++,
                  Valor(w, QString::fromLatin1(v.Coluna), 2), 4);
    }

    // "Nú. Série Arma"
    tbsArma = aba(QString::fromUtf8("Nú. Série Arma"));
    {
        QWidget* w = tbsArma;
        cbArmaTipo = new QComboBox(w);
        cbArmaTipo->setObjectName(QStringLiteral("cbNFSI_ARMA_TIPO"));
        // The item data, not the text, goes into NFSI_ARMA_TIPO. The blank entry stores "9" and
        // not null, so clearing the choice still leaves a value in the column, and code reading it
        // must treat "9" as nothing chosen.
        cbArmaTipo->addItem(QString(), QStringLiteral("9"));
        cbArmaTipo->addItem(QStringLiteral("Uso Permitido"), QStringLiteral("0"));
        cbArmaTipo->addItem(QStringLiteral("Uso Restrito"), QStringLiteral("1"));
        connect(cbArmaTipo, &QComboBox::activated, this, [this] {
            // The same guard stands in the other direct handlers. FExibindo keeps the filling of
            // the screen from counting as input, and a row in Browse is not open for editing, so
            // nothing may be set on it.
            if (FExibindo || FRascunho.FItens.State() == MemoryTable::RowState::Browse)
                return;
            FRascunho.FItens.SetValue(QStringLiteral("NFSI_ARMA_TIPO"), cbArmaTipo->currentData());
        });
        int n = 0;
        campo(grade(w), w, QStringLiteral("Tipo"), n++, cbArmaTipo, 4);
        campo(grade(w), w, QString::fromUtf8("Número de série"), n++,
              Texto(w, QStringLiteral("NFSI_ARMA_SERIE"), 15), 4);
        campo(grade(w), w, QStringLiteral("Cano"), n++,
              Texto(w, QStringLiteral("NFSI_ARMA_CANO"), 15), 4);
        btArmaBusca = new QPushButton(QStringLiteral("Buscar"), w);
        btArmaBusca->setObjectName(QStringLiteral("btArmaBusca"));
        campo(grade(w), w, QString(), n++, btArmaBusca, 4);
        // This field asks for one column per row and not four. With n at 4 the label goes to row 2
        // + 4 * 2 = 10 and the editor to row 11, column 0, well below the four fields that share
        // rows 2 and 3.
        campo(grade(w), w, QString::fromUtf8("Descrição"), n++,
              Texto(w, QStringLiteral("NFSI_ARMA_DESCR"), 256), 1);
        connect(btArmaBusca, &QPushButton::clicked, this, [this] { btArmaBuscaClick(); });
    }

    // "RTC GLP"
    tbsRTCGLP = aba(QStringLiteral("RTC GLP"));
    {
        QWidget* w = tbsRTCGLP;
        grpMono = new QGroupBox(w);
        grpMono->setObjectName(QStringLiteral("grpMono"));
        auto* l = new QGridLayout(grpMono);
        lbResultadoMono = new QLabel(grpMono);
        lbResultadoMono->setObjectName(QStringLiteral("lbResultadoMono"));
        l->addWidget(lbResultadoMono, 0, 0, 1, 2);
        // The two withheld amounts sit in a panel of their own, so they can be found by its object
        // name and handled as one, apart from the result label above and the confirmation below.
        auto* retidos = new QWidget(grpMono);
        retidos->setObjectName(QStringLiteral("pnRetidosMono"));
        auto* lr = new QGridLayout(retidos);
        lr->setContentsMargins(0, 0, 0, 0);
        campo(lr, retidos, QStringLiteral("IBS retido"), 0,
              Valor(retidos, QStringLiteral("RTC_MONO_IBS_RET"), 2), 2);
        campo(lr, retidos, QStringLiteral("CBS retida"), 1,
              Valor(retidos, QStringLiteral("RTC_MONO_CBS_RET"), 2), 2);
        l->addWidget(retidos, 1, 0, 1, 2);
        lbDicaMono = new QLabel(
            QStringLiteral("Informe os valores da origem, inclusive zero quando aplicavel."),
            grpMono);
        l->addWidget(lbDicaMono, 6, 0, 1, 2);
        chkConfirmaMono = new QCheckBox(
            QStringLiteral("Confirmo os valores retidos para a quantidade e o produto informados."),
            grpMono);
        chkConfirmaMono->setObjectName(QStringLiteral("chkConfirmaMono"));
        l->addWidget(chkConfirmaMono, 7, 0, 1, 2);
        // Uses clicked and not toggled: clicked comes from the user's action, while setChecked
        // from code does not emit it. The display can thus set or clear the box without that being
        // recorded in FEdicao as a confirmation.
        connect(chkConfirmaMono, &QCheckBox::clicked, this,
                [this](bool marcado) { FEdicao->DefinirConfirmacaoMono(marcado); });
        grade(w)->addWidget(grpMono, 0, 0);
    }
}

// Meant to run once per form, since it installs the layout of tbsDados. Every widget gets a Qt
// parent, so the member pointers are plain references that Qt's tree deletes. The callbacks use
// FEdicao only when an event fires, so it has to exist before the user can reach the screen.
void TfrmNFSaidaItemCadastro::MontarTela() {
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* paginas = new QTabWidget(tbsDados);
    paginas->setObjectName(QStringLiteral("pgItem"));
    raiz->addWidget(paginas);
    auto* mercadoria = new QWidget(paginas);
    auto* vm = new QVBoxLayout(mercadoria);
    auto* grupo = new QGroupBox(QStringLiteral("Mercadoria"), mercadoria);
    auto* g = new QGridLayout(grupo);
    SeletorProduto = new products::TfraSeletorProduto(grupo);
    SeletorProduto->setObjectName(QStringLiteral("SeletorProduto"));
    g->addWidget(new QLabel(QString::fromUtf8(
                                "Código do Produto, Código de Barras ou Descrição do Produto *"),
                            grupo),
                 0, 0, 1, 4);
    g->addWidget(SeletorProduto, 1, 0, 1, 4);
    cbUnidade = Situacao(grupo, QStringLiteral("NFSI_IDUNIDADE"), FUnidades, {});
    // Places the n-th field of a grid with the given columns per row: label on one grid row,
    // widget on the row below. The fixed offset of 2 leaves rows 0 and 1 to the product selector
    // here, or to a situation combo on the tax tabs. Example: n = 7 with 6 columns gives 7 / 6 = 1
    // and 7 % 6 = 1, so the label is at row 4, column 1 and the editor at row 5.
    const auto campo = [](QGridLayout* l, QWidget* pai, const QString& texto, int n, QWidget* w,
                          int colunas) {
        l->addWidget(new QLabel(texto, pai), 2 + (n / colunas) * 2, n % colunas);
        l->addWidget(w, 3 + (n / colunas) * 2, n % colunas);
    };
    int n = 0;
    campo(g, grupo, QStringLiteral("Unidade"), n++, cbUnidade, 6);
    // CFOP is made as a value field with no decimals, so it is reached through Campo like the
    // amounts and not through CampoTextoItem.
    campo(g, grupo, QStringLiteral("CFOP *"), n++, Valor(grupo, QStringLiteral("NFSI_IDCFOP"), 0),
          6);
    const struct {
        const char* Coluna;
        const char* Titulo;
        int Casas;
    } mercadorias[] = {{"NFSI_QUANTIDADE", "Quantidade *", 4},
                       {"NFSI_VLRUNITARIO", "Valor unitário *", 4},
                       {"NFSI_VLRDESCONTO", "Desconto", 2},
                       {"NFSI_VLRTOTAL", "Total", 2},
                       {"NFSI_FRETE", "Frete", 4},
                       {"NFSI_SEGURO", "Seguro", 4},
                       {"NFSI_DESPESAS", "Outras despesas", 4},
                       {"NFSI_PESOLIQUIDO", "Peso líquido", 4},
                       {"NFSI_PESOBRUTO", "Peso bruto", 4}};
    for (const auto& m : mercadorias)
        campo(g, grupo, QString::fromUtf8(m.Titulo), n++,
              Valor(grupo, QString::fromLatin1(m.Coluna), m.Casas), 6);
    campo(g, grupo, QString::fromUtf8("Número do pedido"), n++,
          Texto(grupo, QStringLiteral("NFS_PEDIDO_NUMERO"), 15), 6);
    campo(g, grupo, QStringLiteral("Item do pedido"), n++,
          Texto(grupo, QStringLiteral("NFS_PEDIDO_ITEM"), 6), 6);
    vm->addWidget(grupo);

    // Has to be assigned before the first call of aba below, which reads the member to parent and
    // add each tab. Tabs appear in the order in which they are created.
    pgImpostos = new QTabWidget(mercadoria);
    pgImpostos->setObjectName(QStringLiteral("pgImpostos"));
    const auto aba = [this](const QString& titulo) {
        auto* w = new QWidget(pgImpostos);
        new QGridLayout(w);
        pgImpostos->addTab(w, titulo);
        return w;
    };
    // Adds a run of two-decimal fields, five per row, starting at position inicio; the bool marks
    // a field as read-only. The caller chooses inicio so that the run starts below whatever
    // already fills the tab.
    const auto valores = [this, &campo](
                             QWidget* w, int inicio,
                             std::initializer_list<std::tuple<const char*, const char*, bool>> cs) {
        auto* l = static_cast<QGridLayout*>(w->layout());
        int k = inicio;
        for (const auto& [coluna, titulo, leitura] : cs)
            campo(l, w, QString::fromUtf8(titulo), k++,
                  Valor(w, QString::fromLatin1(coluna), 2, leitura), 5);
    };
    // A situation's list holds long descriptions: it spans columns of a row of its own, so the
    // tab keeps to the screen's width and the chosen text shows whole.
    const auto linha = [](QGridLayout* l, QWidget* pai, const QString& texto, QWidget* w, int linha,
                          int coluna, int colunas) {
        l->addWidget(new QLabel(texto, pai), linha, coluna, 1, colunas);
        l->addWidget(w, linha + 1, coluna, 1, colunas);
    };
    QWidget* icms = aba(QStringLiteral("ICMS"));
    {
        auto* l = static_cast<QGridLayout*>(icms->layout());
        // A new origin only recomputes the line, while CST and CSOSN each go through their own
        // step in FEdicao.
        cbOrigem = Situacao(icms, QStringLiteral("NFSI_IDCSTA"), FOrigens,
                            [this] { FEdicao->Recalcular(); });
        cbCST = Situacao(icms, QStringLiteral("NFSI_IDCSTB"), FCSTs,
                         [this] { FEdicao->CSTAlterado(); });
        cbCSOSN = Situacao(icms, QStringLiteral("NFSI_SN_CSOSN"), FCSOSNs,
                           [this] { FEdicao->CSOSNAlterado(); });
        linha(l, icms, QStringLiteral("Origem"), cbOrigem, 0, 0, 5);
        linha(l, icms, QStringLiteral("CST"), cbCST, 2, 0, 5);
        linha(l, icms, QStringLiteral("CSOSN"), cbCSOSN, 4, 0, 5);
        // The three combos above fill grid rows 0 to 5, so the run starts at position 10: 2 + (10
        // / 5) * 2 = row 6. Twelve fields then reach row 11, which is why the CEST row below is
        // fixed at 12 and 13. Adding more than three fields here would push into it.
        valores(icms, 10,
                {{"NFSI_BASEICMS", "% Base", false},
                 {"NFSI_VLRALIQUOTA", "% Alíquota", false},
                 {"NFSI_VLRBASEICMS", "Base ICMS", false},
                 {"NFSI_VLRICMS", "Valor ICMS", false},
                 {"NFSI_SN_ALIQCREDITO", "% Crédito", false},
                 {"NFSI_SN_VLRCREDITO", "Valor crédito", true},
                 {"NFSI_VICMSDESON", "ICMS desonerado", false},
                 {"NFSI_ST_BASECALC", "% Base ST", false},
                 {"NFSI_ST_PCMVA", "% MVA", false},
                 {"NFSI_ST_ALIQUOTA", "% Alíquota ST", false},
                 {"NFSI_ST_VLRBASEICMS", "Base ST", false},
                 {"NFSI_ST_VLRICMS", "Valor ST", false}});
        edCEST = new QLineEdit(icms);
        edCEST->setObjectName(QStringLiteral("edNFSI_CEST"));
        edCEST->setInputMask(QStringLiteral("99.999.99;_"));
        btCEST = new QPushButton(QStringLiteral("..."), icms);
        btCEST->setObjectName(QStringLiteral("btCEST"));
        btCEST->setToolTip(QStringLiteral("Buscar CEST"));
        auto* cest = new QHBoxLayout;
        cest->addWidget(edCEST, 1);
        cest->addWidget(btCEST);
        l->addWidget(new QLabel(QStringLiteral("CEST"), icms), 12, 0);
        l->addLayout(cest, 13, 0, 1, 2);
        l->addWidget(new QLabel(QString::fromUtf8("Código de Beneficio Fiscal"), icms), 12, 2);
        l->addWidget(Texto(icms, QStringLiteral("NFSI_CBENEF"), 10), 13, 2);
        cbMotivoDesoneracao = new QComboBox(icms);
        cbMotivoDesoneracao->setObjectName(QStringLiteral("cbNFSI_MOTDESICMS"));
        // Keeps the long reasons from widening the whole tab: the closed combo is sized for about
        // twelve characters, whatever its items hold.
        cbMotivoDesoneracao->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cbMotivoDesoneracao->setMinimumContentsLength(12);
        // The blank entry carries a null value, so choosing it clears the reason in the row.
        cbMotivoDesoneracao->addItem(QString(), QVariant());
        const char* const motivos[] = {
            "1 Táxi",
            "3 Produtor Agropecuário",
            "4 Frotista/Locadora",
            "5 Diplomático/Consular",
            "6 Utilitários e Motocicletas da Amazônia Ocidental e Áreas de Livre Comércio",
            "7 SUFRAMA",
            "8 Venda a órgão público",
            "9 Outros",
            "10 Deficiente Condutor",
            "11 Deficiente Não Condutor",
            "12 Órgão de fomento e desenvolvimento regional"};
        // Each entry is split at its first space: "10 Deficiente Condutor" gives the data "10" and
        // the text "Deficiente Condutor". The code is therefore stored as text and is not shown,
        // and a new entry must keep the form of code, space, description.
        for (const char* m : motivos) {
            const QString t = QString::fromUtf8(m);
            cbMotivoDesoneracao->addItem(t.section(QLatin1Char(' '), 1),
                                         t.section(QLatin1Char(' '), 0, 0));
        }
        // The open list is widened to its longest text, since the combo itself is kept narrow. It
        // must come after the items are added, as the hint is measured from them.
        cbMotivoDesoneracao->view()->setMinimumWidth(
            cbMotivoDesoneracao->view()->sizeHintForColumn(0) + 24);
        l->addWidget(new QLabel(QString::fromUtf8("Motivo da desoneração"), icms), 12, 3);
        l->addWidget(cbMotivoDesoneracao, 13, 3, 1, 2);
        connect(cbMotivoDesoneracao, &QComboBox::activated, this, [this] {
            if (FExibindo || FRascunho.FItens.State() == MemoryTable::RowState::Browse)
                return;
            FRascunho.FItens.SetValue(QStringLiteral("NFSI_MOTDESICMS"),
                                      cbMotivoDesoneracao->currentData());
        });
        connect(btCEST, &QPushButton::clicked, this, [this] { BuscarCESTClick(); });
        connect(edCEST, &QLineEdit::editingFinished, this, [this] {
            if (FExibindo || FRascunho.FItens.State() == MemoryTable::RowState::Browse)
                return;
            // The text of a masked editor includes the mask's dots, so they are removed first:
            // 12.345.67 is stored as 1234567.
            const QString digitos = platform::fxutil::SomenteNumeros(edCEST->text());
            FRascunho.FItens.SetValue(QStringLiteral("NFSI_CEST"),
                                      digitos.isEmpty() ? QVariant() : QVariant(digitos));
        });
    }
    QWidget* ipi = aba(QStringLiteral("IPI"));
    cbIPI = Situacao(ipi, QStringLiteral("NFSI_IPI_SITUACAO"), FIPIs,
                     [this] { FEdicao->IPIAlterado(); });
    linha(static_cast<QGridLayout*>(ipi->layout()), ipi, QString::fromUtf8("Situação"), cbIPI, 0, 0,
          5);
    valores(ipi, 0,
            {{"NFSI_IPI_BASE", "% Base", false},
             {"NFSI_IPI_ALIQUOTA", "% Alíquota", false},
             {"NFSI_IPI_VLRBASE", "Base", false},
             {"NFSI_IPI_VLRIMPOSTO", "Valor", false}});
    tbsIPIDevolvido = aba(QStringLiteral("IPI Devolvido"));
    valores(tbsIPIDevolvido, 0,
            {{"NFSI_IPI_PDEVOL", "% IPI devolvido", false}, {"NFSI_IPI_VDEVOL", "Valor", true}});
    // Both tabs have the same shape, so one pass builds each, PIS first. The references cb,
    // natureza and rotulo stand for the member pointers, so assigning to them fills cbPIS or
    // cbCOFINS and their companions.
    for (const bool cofins : {false, true}) {
        QWidget* w = aba(cofins ? QStringLiteral("Cofins") : QStringLiteral("PIS"));
        QComboBox*& cb = cofins ? cbCOFINS : cbPIS;
        cb = Situacao(
            w,
            cofins ? QStringLiteral("NFSI_COFINS_SITUACAO") : QStringLiteral("NFSI_PIS_SITUACAO"),
            cofins ? FCOFINSs : FPISs, [this, cofins] { FEdicao->PISCOFINSAlterado(cofins); });
        linha(static_cast<QGridLayout*>(w->layout()), w, QString::fromUtf8("Situação"), cb, 0, 0,
              5);
        // The two column lists need separate calls because a braced list cannot be an operand of
        // the conditional operator.
        if (cofins)
            valores(w, 0,
                    {{"NFSI_COFINS_BASE", "% Base", false},
                     {"NFSI_COFINS_ALIQUOTA", "% Alíquota", false},
                     {"NFSI_COFINS_VLRBASE", "Base", false},
                     {"NFSI_COFINS_VLRIMPOSTO", "Valor", false}});
        else
            valores(w, 0,
                    {{"NFSI_PIS_BASE", "% Base", false},
                     {"NFSI_PIS_ALIQUOTA", "% Alíquota", false},
                     {"NFSI_PIS_VLRBASE", "Base", false},
                     {"NFSI_PIS_VLRIMPOSTO", "Valor", false}});
        QComboBox*& natureza = cofins ? cbNaturezaCOFINS : cbNaturezaPIS;
        QLabel*& rotulo = cofins ? lbNaturezaCOFINS : lbNaturezaPIS;
        natureza = new QComboBox(w);
        natureza->setObjectName(cofins ? QStringLiteral("cbNaturezaCOFINS")
                                       : QStringLiteral("cbNaturezaPIS"));
        rotulo = new QLabel(QStringLiteral("Natureza da Receita"), w);
        auto* l = static_cast<QGridLayout*>(w->layout());
        l->addWidget(rotulo, 4, 0, 1, 5);
        l->addWidget(natureza, 5, 0, 1, 5);
        // The capture copies the pointer that natureza refers to at this moment, so the connection
        // has to follow the creation of the combo. The flag is copied too, as the loop variable is
        // gone when the signal arrives.
        connect(natureza, &QComboBox::activated, this, [this, natureza, cofins] {
            if (FExibindo || FRascunho.FItens.State() == MemoryTable::RowState::Browse)
                return;
            FRascunho.FItens.SetValue(cofins ? QStringLiteral("NFSI_COFINS_IDNATUREZA_RECEITA")
                                             : QStringLiteral("NFSI_PIS_IDNATUREZA_RECEITA"),
                                      natureza->currentData());
        });
    }
    tbsPartilha = aba(QStringLiteral("Partilha ICMS"));
    valores(tbsPartilha, 0,
            {{"NFSI_P_FCP_UF_DEST", "% Fundo de pobreza", false},
             {"NFSI_V_FCP_UF_DEST", "Valor fundo de pobreza", true},
             {"NFSI_V_BC_UF_DEST", "Base da partilha", true},
             {"NFSI_P_ICMS_UF_DEST", "% Interna UF destino", false},
             {"NFSI_P_ICMS_INTER", "% Interestadual", false},
             {"NFSI_V_ICMS_UF_DEST", "Valor UF destino", true},
             {"NFSI_V_ICMS_UF_REMET", "Valor UF remetente", true},
             {"NFSI_P_ICMS_INTER_PART", "% Partilha destino", false}});
    auto* nota = new QLabel(QString::fromUtf8("Alíquota de Fundo de Combate a Pobreza é limitada a "
                                              "2%\nAlíquota interna UF Destino deve ser maior que "
                                              "zero\nAlíquota Interna UF envolvidas deve ser  4%, "
                                              "7% ou 12%"),
                            tbsPartilha);
    // Eight values at five per row use grid rows 2 to 5, so row 8 lies clear of them, with room
    // for five more fields.
    static_cast<QGridLayout*>(tbsPartilha->layout())->addWidget(nota, 8, 0, 1, 5);
    tbsII = aba(QStringLiteral("II"));
    valores(tbsII, 0,
            {{"NFSI_II_VLBASECALCULO", "Base", false},
             {"NFSI_II_VLDESPESAS", "Despesas", false},
             {"NFSI_II_VLIMPOSTO", "Imposto", false},
             {"NFSI_II_VLIOF", "IOF", false}});
    QWidget* rtc = aba(QString::fromUtf8("Reforma Tributária"));
    {
        auto* cls = new QLineEdit(rtc);
        cls->setObjectName(QStringLiteral("edCCLASSTRIB"));
        cls->setMaxLength(6);
        // The order matters: the code is stored in the row first, then FEdicao is told of the
        // change, and only then is the line recomputed, so the calculation sees the new
        // classification. If it throws, the user gets the message and Exibir still runs, leaving
        // the screen in step with the row even after a partial recalculation.
        connect(cls, &QLineEdit::editingFinished, this, [this, cls] {
            if (FExibindo || FRascunho.FItens.State() == MemoryTable::RowState::Browse)
                return;
            FRascunho.FItens.SetValue(QStringLiteral("CCLASSTRIB"), cls->text().trimmed());
            FEdicao->MonoAlterou();
            try {
                FEdicao->Recalcular(true);
            } catch (const platform::base::EErro& e) {
                AvisarValidacao(e.Mensagem());
            } catch (const std::exception& e) {
                AvisarValidacao(platform::db::ErrorText(e));
            }
            Exibir();
        });
        campo(static_cast<QGridLayout*>(rtc->layout()), rtc, QString::fromUtf8("Classificação"), 0,
              cls, 5);
        // Starts at position 1 because the classification holds position 0 of the same grid. All
        // seven are read-only: the user changes the classification and the recalculation supplies
        // these.
        valores(rtc, 1,
                {{"VL_BC_IBSCBS", "Base IBS/CBS", true},
                 {"ALIQ_IBSUF", "% IBS UF", true},
                 {"VL_IBSUF", "IBS UF", true},
                 {"ALIQ_IBSMUN", "% IBS Mun.", true},
                 {"VL_IBSMUN", "IBS Mun.", true},
                 {"ALIQ_CBS", "% CBS", true},
                 {"VL_CBS", "CBS", true}});
    }
    // Called after the tabs above so that its own come last. The lambda is passed as a temporary
    // std::function, valid for this call only, so the callee must not keep it for later events.
    MontarAbasComplementares(campo);
    vm->addWidget(pgImpostos, 1);
    paginas->addTab(mercadoria, QStringLiteral("&Mercadoria"));

    auto* info = new QWidget(paginas);
    auto* vi = new QVBoxLayout(info);
    cbObservacao = new QComboBox(info);
    cbObservacao->setObjectName(QStringLiteral("cbObservacao"));
    cbObservacao->addItem(QString());
    // The messages are read once, while the screen is built, through the form's connection
    // definition. They are shown in upper case, and that text is what gets stored.
    for (const TOpcaoNFSaida& m :
         CarregarListaSeletorNFSaida(TListaNFSaida::lnMensagens, FDefinicao))
        cbObservacao->addItem(m.Texto.toUpper());
    connect(cbObservacao, &QComboBox::activated, this, [this] {
        MemoryTable& itens = FRascunho.FItens;
        // The blank first entry is ignored, so choosing it does not erase an observation. An empty
        // item table is ruled out too, because the edit started below needs a current row.
        if (FExibindo || cbObservacao->currentText().isEmpty() || itens.IsEmpty())
            return;
        // Unlike the other handlers, this one opens the row for editing itself when it is in
        // Browse.
        if (itens.State() == MemoryTable::RowState::Browse)
            itens.Edit();
        // The message replaces the whole observation, it is not appended. Exibir then brings the
        // new text into the editor below.
        itens.SetValue(QStringLiteral("NFSI_OBSERVACAO"), cbObservacao->currentText().left(250));
        Exibir();
    });
    vi->addWidget(new QLabel(QStringLiteral("Mensagem fiscal"), info));
    vi->addWidget(cbObservacao);
    edObservacao = new QPlainTextEdit(info);
    edObservacao->setObjectName(QStringLiteral("edObservacao"));
    // This signal also fires when code sets the text, so without the FExibindo test merely showing
    // a line would write its observation back.
    connect(edObservacao, &QPlainTextEdit::textChanged, this, [this] {
        if (FExibindo || FRascunho.FItens.State() == MemoryTable::RowState::Browse)
            return;
        // Upper case and the limit of 250 apply to the stored value, not to what the editor shows:
        // of 300 typed characters the row keeps the first 250. The cut comes last because
        // upper-casing can lengthen a text, as when ß becomes SS.
        FRascunho.FItens.SetValue(QStringLiteral("NFSI_OBSERVACAO"),
                                  edObservacao->toPlainText().toUpper().left(250));
    });
    vi->addWidget(edObservacao, 1);
    vi->addWidget(new QLabel(QStringLiteral("Utilize Ctrl+ENTER para quebrar a linha."), info));
    paginas->addTab(info, QStringLiteral("&Informações adicionais"));
}

}  // namespace invoicing
