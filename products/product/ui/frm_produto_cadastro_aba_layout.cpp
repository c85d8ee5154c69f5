/*
 * Builds the product tab's pages and connects their widgets to the session's columns. Small
 * factories create each editor, record it under its column name with a binding that tells how to
 * convert its value, and send user changes to EditorAlterado; grid cells are converted and go to
 * AlterarCelula. Montar calls the factories page by page and then wires the buttons to the
 * commands. The build order matters, since the first text field made for a column is its main
 * editor and a later one only forwards to it.
 */
#include "products/product/ui/frm_produto_cadastro_aba.h"

// The product sheet's pages: its editors, its detail grids and the building of every tab.
#include "products/product/ui/frm_produto_cadastro_aba_apoio.h"

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "products/search/store/busca_produto.h"
#include "products/search/ui/frm_produto_busca.h"
#include "registrations/registries/ui/frm_identificacoes.h"
#include "tax/rtc/ui/frm_rtc_busca.h"
#include "tax/seletores/ui/frm_seletores_fiscais.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;
using platform::db::RowState;
using namespace mensagens_ficha_produto;
using namespace apoio_ficha_produto;

// ---- building the pages ------------------------------------------------------------------

QLineEdit* TfrmProdutoCadastroAba::Texto(QWidget* Pai, const QString& Coluna, TTipo Tipo,
                                         int Decimais) {
    // Creates a text editor for a column. The type sets how its text is converted, and Decimais is
    // stored in the binding; money and whole numbers are aligned to the right.
    auto* e = new QLineEdit(Pai);
    TVinculo v;
    v.Tipo = Tipo;
    v.Decimais = Decimais;
    if (Tipo == TTipo::Moeda || Tipo == TTipo::Inteiro)
        e->setAlignment(Qt::AlignRight);
    if (auto* principal = qobject_cast<QLineEdit*>(FEditores.value(Coluna))) {
        // A second editor of the column (the price page repeats the values): what is typed
        // there goes through the first one.
        const QString chave = Coluna + QStringLiteral("#") + QString::number(FAliases.size() + 2);
        e->setObjectName(chave);
        FEditores.insert(chave, e);
        FVinculos.insert(chave, v);
        FAliases.insert(chave, Coluna);
        connect(e, &QLineEdit::editingFinished, this, [this, e, principal, Coluna] {
            // editingFinished can also come when the field is left unchanged; equal texts stop
            // here so the column's rules do not run for nothing.
            if (FCarregandoGrade || e->text() == principal->text())
                return;
            // setText does not emit editingFinished, so the change must be reported explicitly,
            // and under the real column name, not the suffixed key.
            principal->setText(e->text());
            EditorAlterado(Coluna);
        });
        return e;
    }
    e->setObjectName(Coluna);
    FEditores.insert(Coluna, e);
    FVinculos.insert(Coluna, v);
    connect(e, &QLineEdit::editingFinished, this, [this, Coluna] { EditorAlterado(Coluna); });
    return e;
}

// Creates a check box whose two states stand for the given column values, S and N unless the
// caller says otherwise.
QCheckBox* TfrmProdutoCadastroAba::Caixa(QWidget* Pai, const QString& Coluna, const QString& Rotulo,
                                         const QString& Marcado, const QString& Desmarcado) {
    auto* c = new QCheckBox(Rotulo, Pai);
    c->setObjectName(Coluna);
    TVinculo v;
    v.Tipo = TTipo::Caixa;
    v.Marcado = Marcado;
    v.Desmarcado = Desmarcado;
    FEditores.insert(Coluna, c);
    FVinculos.insert(Coluna, v);
    // toggled also fires when code changes the state with setChecked, not only on a click, so
    // loading a value can reach EditorAlterado too.
    connect(c, &QCheckBox::toggled, this, [this, Coluna] { EditorAlterado(Coluna); });
    return c;
}

// Creates a combo box for a column. Seletor names the lookup list, Chave its key column and
// Exibicao the column shown; the binding keeps all three for loading. With an empty Seletor the
// caller adds the fixed items itself.
QComboBox* TfrmProdutoCadastroAba::Lista(QWidget* Pai, const QString& Coluna,
                                         const QString& Seletor, const QString& Chave,
                                         const QString& Exibicao, bool Editavel) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(Coluna);
    c->setEditable(Editavel);
    // A short minimum width together with the size policy keeps long descriptions, such as those
    // of the tax origins, from widening the whole page.
    c->setMinimumContentsLength(12);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    TVinculo v;
    v.Tipo = TTipo::Lista;
    v.Seletor = Seletor;
    v.Chave = Chave;
    v.Exibicao = Exibicao;
    FEditores.insert(Coluna, c);
    FVinculos.insert(Coluna, v);
    // activated comes only from a choice by the user, so filling the list or selecting an item in
    // code does not count as an edit.
    connect(c, &QComboBox::activated, this, [this, Coluna] { EditorAlterado(Coluna); });
    // lineEdit() is null for a combo box that is not editable, hence the test. It also requires
    // setEditable to have run before this point.
    if (Editavel)
        connect(c->lineEdit(), &QLineEdit::editingFinished, this,
                [this, Coluna] { EditorAlterado(Coluna); });
    return c;
}

// Creates a multi-line editor for a column. It connects no signal: the event filter commits the
// text on focus loss and finds the column by the object name, so that name must stay equal to the
// column.
QPlainTextEdit* TfrmProdutoCadastroAba::Memo(QWidget* Pai, const QString& Coluna) {
    auto* m = new QPlainTextEdit(Pai);
    m->setObjectName(Coluna);
    m->setMaximumHeight(80);
    TVinculo v;
    v.Tipo = TTipo::Memo;
    FEditores.insert(Coluna, m);
    FVinculos.insert(Coluna, v);
    m->installEventFilter(this);
    return m;
}

// Creates a detail grid from pairs of column name and heading, and remembers the pairs so that a
// cell's position can be turned back into a column name. The grid starts without rows. The event
// filter installed here provides the first row on focus and the Insert key.
QTableWidget* TfrmProdutoCadastroAba::CriarGrade(QWidget* Pai, TDetalheProduto Tipo,
                                                 const QVector<QPair<QString, QString>>& Colunas) {
    auto* g = new QTableWidget(0, int(Colunas.size()), Pai);
    g->setObjectName(QStringLiteral("grid") + TSessaoProdutoFireDAC::TabelaDetalhe(Tipo));
    QStringList titulos;
    for (const auto& c : Colunas)
        titulos << c.second;
    g->setHorizontalHeaderLabels(titulos);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrades.insert(int(Tipo), g);
    FColunasGrade.insert(int(Tipo), Colunas);
    g->installEventFilter(this);
    // Turns the edited text into the type its column needs and hands it to AlterarCelula. The
    // table also emits cellChanged when code fills cells, so the flag keeps a reload from being
    // written back as user edits.
    connect(g, &QTableWidget::cellChanged, this, [this, Tipo, g](int linha, int coluna) {
        if (FCarregandoGrade)
            return;
        const QString campo = FColunasGrade.value(int(Tipo)).value(coluna).first;
        QTableWidgetItem* item = g->item(linha, coluna);
        const QString texto = item ? item->text().trimmed() : QString();
        // A cleared cell becomes a null value, not an empty text or zero.
        QVariant valor = texto.isEmpty() ? QVariant() : QVariant(texto);
        // The multiplier is tested again inside, so it becomes a whole number even if
        // ColunaNumerica accepts it: "12" gives the integer 12. Other numeric columns go through
        // the typed-value reader and become Currency, with a default Currency when the text cannot
        // be read. Product and supplier codes become integers; remaining columns, such as COR,
        // keep the text.
        if (!texto.isEmpty() &&
            (ColunaNumerica(campo) || campo == QLatin1String("EAN_MULTIPLICADOR")))
            valor = campo == QLatin1String("EAN_MULTIPLICADOR")
                        ? QVariant(texto.toInt())
                        : QVariant::fromValue(
                              platform::base::LerValorDigitado(texto).value_or(Currency()));
        else if (!texto.isEmpty() && (campo == QLatin1String("ID_PRODUTO") ||
                                      campo == QLatin1String("ID_PRODUTO_KIT") ||
                                      campo == QLatin1String("PRCF_IDFORNECEDOR")))
            valor = texto.toInt();
        // A refused value is still visible in the cell, so the grid is loaded again from the
        // session.
        if (!AlterarCelula(Tipo, linha, campo, valor))
            CarregarGrade(Tipo);
    });
    return g;
}

// Builds the whole tab inside tbsDados. It is meant to run once per tab, since it gives tbsDados
// its layout and appends to FConfiguracoes. The "Geral" page must come before the price page,
// because the three columns they share take their main editor from whichever is built first.
void TfrmProdutoCadastroAba::Montar() {
    auto* corpo = new QVBoxLayout(tbsDados);
    corpo->setContentsMargins(0, 0, 0, 0);
    pgProduto = new QTabWidget(tbsDados);
    pgProduto->setObjectName(QStringLiteral("pgProduto"));
    corpo->addWidget(pgProduto);

    // "Geral"
    tsGeral = new QWidget(pgProduto);
    auto* geral = new QVBoxLayout(tsGeral);
    auto* dados = new QGroupBox(QStringLiteral(" Dados produto "), tsGeral);
    auto* fd = new QGridLayout(dados);
    fd->addWidget(new QLabel(QStringLiteral("Departamento *")), 0, 0);
    fd->addWidget(Lista(dados, "PROD_IDDEPARTAMENTO", "dsLocalDepartamento", "DEP_IDDEPARTAMENTO",
                        "DEP_DESCRICAO"),
                  0, 1);
    fd->addWidget(new QLabel(QString::fromUtf8("Seção *")), 0, 2);
    fd->addWidget(Lista(dados, "PROD_IDSECAO", "dsLocalSecao", "SEC_IDSECAO", "SEC_DESCRICAO"), 0,
                  3);
    fd->addWidget(new QLabel(QString::fromUtf8("Descriçao *")), 1, 0);
    auto* descricao = Texto(dados, "PROD_DESCRICAO");
    descricao->setMaxLength(100);
    fd->addWidget(descricao, 1, 1, 1, 3);
    fd->addWidget(new QLabel(QStringLiteral("Marca do Produto *")), 2, 0);
    auto* marca = new QHBoxLayout;
    marca->addWidget(Lista(dados, "PROD_IDMARCA", "dsLocalMarca", "MAR_IDMARCA", "MAR_DESCRICAO"),
                     1);
    btMarcaBuscar = new QPushButton(QStringLiteral("Buscar"), dados);
    btMarcaBuscar->setObjectName(QStringLiteral("btMarcaBuscar"));
    btMarcaEditar = new QPushButton(QStringLiteral("Editar"), dados);
    btMarcaEditar->setObjectName(QStringLiteral("btMarcaEditar"));
    btMarcaAdicionar = new QPushButton(QStringLiteral("Adicionar"), dados);
    btMarcaAdicionar->setObjectName(QStringLiteral("btMarcaAdicionar"));
    // Without this, Enter pressed in a field could click one of these buttons when the tab is
    // shown inside a dialog.
    for (QPushButton* b : {btMarcaBuscar, btMarcaEditar, btMarcaAdicionar}) {
        b->setAutoDefault(false);
        marca->addWidget(b);
    }
    fd->addLayout(marca, 2, 1, 1, 3);
    auto* caixas = new QGridLayout;
    // Column names are plain ASCII, while the captions carry accents and must be read as UTF-8.
    const QVector<QPair<const char*, const char*>> flags = {
        {"PROD_ATIVO", "CADASTRO ATIVO"},
        {"PROD_IPPT", "Produção própria"},
        {"PROD_CONSUMO", "Consumo Interno"},
        {"PROD_TERCEIROS", "Adquirido de Terceiros"},
        {"PROD_UTILIZA3DECIMAIS", "Utilizar 3 decimais"},
        {"PROD_BALANCA", "Produto de balança"},
        {"PROD_PESADO", "Permitir venda fracionada"},
        {"PROD_UTILIZA_NUMSERIE", "Controlado por número de série"},
        {"PROD_FAVORITO", "Favorito"},
        {"PROD_IMPRIMECOZINHA", "Imprime na COZINHA"},
        {"PROD_IMPRIMECOPA", "Imprime na COPA"},
        {"PROD_PERMITE_KIT", "Permite montagem de KIT"},
        {"PROD_DESMEMBRAVEL", "Desmembravel"},
        {"PROD_MEMBRO", "Membro"},
        {"PROD_IMPRIME_PIZZARIA", "Imprime na PIZZARIA"},
        {"PROD_COMISSAO", "Gera Comissão"}};
    for (int i = 0; i < flags.size(); ++i) {
        const QString coluna = QString::fromLatin1(flags[i].first);
        // This column stores P when checked and T when not, unlike the other flags, which use S
        // and N.
        QCheckBox* c = coluna == QLatin1String("PROD_IPPT")
                           ? Caixa(dados, coluna, QString::fromUtf8(flags[i].second), "P", "T")
                           : Caixa(dados, coluna, QString::fromUtf8(flags[i].second));
        // Fills rows of four from left to right: index 5, PROD_BALANCA, lands in row 1, column 1.
        caixas->addWidget(c, i / 4, i % 4);
    }
    fd->addLayout(caixas, 3, 0, 1, 4);
    geral->addWidget(dados);

    pgGeral = new QTabWidget(tsGeral);
    pgGeral->setObjectName(QStringLiteral("pgGeral"));
    // "ICMS"
    auto* icms = new QWidget(pgGeral);
    auto* fi = new QGridLayout(icms);
    // Current grid row, shared by reference with the lambda below. Each page that uses the lambda
    // sets it back to 0 first.
    int l = 0;
    // Places a caption and its widget in the left pair of grid columns (coluna 0) or in the right
    // pair (coluna 1). Only the right pair advances the row, so calls are expected in pairs.
    const auto linha = [&](QGridLayout* g, const QString& rotulo, QWidget* w, int coluna) {
        g->addWidget(new QLabel(rotulo), l, coluna * 2);
        g->addWidget(w, l, coluna * 2 + 1);
        if (coluna == 1)
            ++l;
    };
    // The origins' descriptions are long: the origin takes a row of its own.
    fi->addWidget(new QLabel(QStringLiteral("Origem *")), l, 0);
    fi->addWidget(Lista(icms, "PROD_IDCSTA", "dsLocalCSTA", "CSTA_IDCSTA", "CSTA_DESCRICAO"), l, 1,
                  1, 3);
    ++l;
    linha(fi, QStringLiteral("CST *"),
          Lista(icms, "PROD_IDCSTB", "dsLocalCSTB", "CSTB_IDCSTB", "CSTB_DESCRICAO"), 0);
    // The CST stands alone on its row and a left cell does not advance the counter. Without this
    // step the tax situation would be laid over it.
    ++l;
    linha(fi, QString::fromUtf8("Situação tributária *"),
          Lista(icms, "PROD_IDSITTRIBUTARIA", "dsLocalSitTributaria", "SIT_IDSITTRIBUTARIA",
                "SIT_DESCRICAO"),
          0);
    linha(fi, QString::fromUtf8("Base Cálculo*"), Texto(icms, "PROD_BASEICMS", TTipo::Moeda), 1);
    // With no lookup list, the items are added here, each with its text as its data. The box is
    // editable so that a rate outside the list can be typed.
    auto* aliquota = Lista(icms, "PROD_ICMS", QString(), QString(), QString(), true);
    for (const char* a : {"0", "7", "12", "18", "25", "30"})
        aliquota->addItem(QString::fromLatin1(a), QString::fromLatin1(a));
    FVinculos[QStringLiteral("PROD_ICMS")].Decimais = 2;
    linha(fi, QString::fromUtf8("Alíquota *"), aliquota, 0);
    linha(fi, QStringLiteral("Tipo de item *"),
          Lista(icms, "PROD_TIPOITEM", "dsLocalTipoItem", "ID_TIPO_ITEM", "DESCRICAO"), 1);
    auto* ncm = new QWidget(icms);
    auto* hn = new QHBoxLayout(ncm);
    hn->setContentsMargins(0, 0, 0, 0);
    auto* edNcm = Texto(ncm, "PROD_CODNCM");
    // The mask asks for eight digits and QLineEdit holds back editingFinished until they are all
    // there, so a partly typed code does not reach EditorAlterado. With a mask, text() also
    // returns the dots, which whoever reads the field has to allow for.
    edNcm->setInputMask(QStringLiteral("99.99.99.9.9"));
    btNCM = new QPushButton(QStringLiteral("..."), ncm);
    btNCM->setObjectName(QStringLiteral("btNCM"));
    hn->addWidget(edNcm, 1);
    hn->addWidget(btNCM);
    linha(fi, QStringLiteral("NCM *"), ncm, 0);
    auto* servico = new QWidget(icms);
    auto* hs = new QHBoxLayout(servico);
    hs->setContentsMargins(0, 0, 0, 0);
    hs->addWidget(Texto(servico, "PROD_IDTIPOSERVICO", TTipo::Inteiro), 1);
    btTipoServico = new QPushButton(QStringLiteral("..."), servico);
    btTipoServico->setObjectName(QStringLiteral("btTipoServico"));
    hs->addWidget(btTipoServico);
    linha(fi, QString::fromUtf8("Tipo de serviço"), servico, 1);
    linha(fi, QStringLiteral("CSOSN"),
          Lista(icms, "PROD_CSOSN", "dsLocalCSOSN", "ID_CSOSN", "DESCRICAO"), 0);
    linha(fi, QString::fromUtf8("CFOP Saída *"),
          Lista(icms, "PROD_CFOP", "dsCFOP", "CFOP_IDCFOP", "CFOP_DESCRESUMIDA"), 1);
    auto* cest = new QWidget(icms);
    auto* hc = new QHBoxLayout(cest);
    hc->setContentsMargins(0, 0, 0, 0);
    auto* edCest = Texto(cest, "PROD_CEST");
    // Seven digits, with the same behaviour as the NCM mask above. The dots belong to the mask and
    // not to what the picker button passes on.
    edCest->setInputMask(QStringLiteral("99.999.99"));
    btCEST = new QPushButton(QStringLiteral("..."), cest);
    btCEST->setObjectName(QStringLiteral("btCEST"));
    hc->addWidget(edCest, 1);
    hc->addWidget(btCEST);
    linha(fi, QStringLiteral("CEST"), cest, 0);
    linha(fi, QString::fromUtf8("CFOP Devolução"),
          Lista(icms, "PROD_CFOP_DEVOLUCAO", "dsCFOPEntrada", "CFOP_IDCFOP", "CFOP_DESCRESUMIDA"),
          1);
    auto* classe = new QWidget(icms);
    auto* hk = new QHBoxLayout(classe);
    hk->setContentsMargins(0, 0, 0, 0);
    auto* edClasse = Texto(classe, "CCLASSTRIB");
    edClasse->setMaxLength(6);
    btClassificacao = new QPushButton(QStringLiteral("..."), classe);
    btClassificacao->setObjectName(QStringLiteral("btClassificacao"));
    hk->addWidget(edClasse, 1);
    hk->addWidget(btClassificacao);
    linha(fi, QString::fromUtf8("Class. Tributária *"), classe, 0);
    pgGeral->addTab(icms, QStringLiteral("ICMS"));

    // "IPI", "PIS", "Cofins": the configuration chosen
    // (the configuration's CST, rate, base and revenue nature shown read-only)
    const auto configuracao = [&](const char* titulo, const char* coluna, const char* seletor) {
        auto* p = new QWidget(pgGeral);
        auto* f = new QFormLayout(p);
        const bool ipi = QLatin1String(coluna) == QLatin1String("PROD_CFG_IPI");
        TConfiguracaoFiscal c;
        if (!ipi) {
            c.SemTabela = new QLabel(QLatin1String(titulo) == QLatin1String("PIS")
                                         ? mensagens_ficha_produto::kSemTabelaPIS
                                         : mensagens_ficha_produto::kSemTabelaCofins,
                                     p);
            c.SemTabela->setObjectName(QStringLiteral("lbSemTabela") +
                                       QString::fromLatin1(titulo).toUpper());
            c.SemTabela->setWordWrap(true);
            // Starts hidden; it is meant to be shown only while the configuration list is empty.
            c.SemTabela->hide();
            f->addRow(c.SemTabela);
        }
        f->addRow(
            QString::fromUtf8("Configuração"),
            Lista(p, QString::fromLatin1(coluna), QString::fromLatin1(seletor), "ID", "DESCRICAO"));
        c.Coluna = QString::fromLatin1(coluna);
        c.Seletor = QString::fromLatin1(seletor);
        // These fields are not bound to a column and so are not in FEditores. They show values of
        // the chosen configuration, and the focus policy keeps Tab from stopping on them.
        const auto somenteLeitura = [p](const char* nome) {
            auto* e = new QLineEdit(p);
            e->setObjectName(QString::fromLatin1(nome));
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            return e;
        };
        // The title in capitals ends the object names: "Cofins" gives edCSTCOFINS,
        // edAliquotaCOFINS and edNaturezaCOFINS. Changing a title therefore renames its fields.
        const QString sufixo = QString::fromLatin1(titulo).toUpper();
        c.CST = somenteLeitura(("edCST" + sufixo).toLatin1().constData());
        c.Aliquota = somenteLeitura(("edAliquota" + sufixo).toLatin1().constData());
        c.Base = somenteLeitura(("edBase" + sufixo).toLatin1().constData());
        f->addRow(QStringLiteral("CST"), c.CST);
        f->addRow(QString::fromUtf8("Alíquota"), c.Aliquota);
        f->addRow(QString::fromUtf8("Base de cálculo"), c.Base);
        if (ipi) {
            f->addRow(QStringLiteral("Cód.Enquadramento"), Texto(p, "PROD_IPI_ENQ"));
        } else {
            c.Natureza = somenteLeitura(("edNatureza" + sufixo).toLatin1().constData());
            f->addRow(QStringLiteral("Natureza da receita"), c.Natureza);
        }
        // Stored as a copy once all pointers are set. For IPI, Natureza and SemTabela stay null,
        // so code that goes through the list must test them.
        FConfiguracoes.append(c);
        pgGeral->addTab(p, QString::fromLatin1(titulo));
    };
    configuracao("IPI", "PROD_CFG_IPI", "dsLocalConfigIPI");
    configuracao("PIS", "PROD_CFG_PIS", "dsLocalConfigPIS");
    configuracao("Cofins", "PROD_CFG_COFINS", "dsLocalConfigCofins");

    // "Tributação Dif."
    auto* trib = new QWidget(pgGeral);
    auto* ft = new QGridLayout(trib);
    l = 0;
    linha(ft, QStringLiteral("Unidade *"), Texto(trib, "PROD_TRIB_UNID"), 0);
    linha(ft, QString::fromUtf8("GTIN tributável"), Texto(trib, "PROD_TRIB_GTIN"), 1);
    // The code is both the key and the text shown, and it can be typed as well as chosen.
    linha(ft, QString::fromUtf8("Código ANP"),
          Lista(trib, "PROD_CODANP", "dsLocalCodigoANP", "ID_CODIGO_ANP", "ID_CODIGO_ANP", true),
          0);
    linha(ft, QStringLiteral("% CIDE"), Texto(trib, "PROD_ALIQ_CIDE", TTipo::Moeda), 1);
    // Four decimals here, while most money fields keep the default of two.
    linha(ft, QString::fromUtf8("Quant. Tributável *"),
          Texto(trib, "PROD_TRIB_QT", TTipo::Moeda, 4), 0);
    // The taxable quantity sits alone on row 2; moving on puts the gas group on row 3, across all
    // four grid columns.
    ++l;
    auto* gas = new QGroupBox(
        QString::fromUtf8("Percentuais e valores de GNP e Gás Natural (Cód. ANP 210203001)"), trib);
    auto* fg = new QFormLayout(gas);
    fg->addRow(QStringLiteral("% GLP"), Texto(gas, "PROD_GAS_PGLP", TTipo::Moeda));
    fg->addRow(QStringLiteral("% GN Nacional"), Texto(gas, "PROD_GAS_PGNN", TTipo::Moeda));
    fg->addRow(QStringLiteral("%GN Importado"), Texto(gas, "PROD_GAS_PGNI", TTipo::Moeda));
    fg->addRow(QStringLiteral("Valor por kilograma sem ICMS"),
               Texto(gas, "PROD_GAS_VPART", TTipo::Moeda));
    ft->addWidget(gas, l, 0, 1, 4);
    pgGeral->addTab(trib, QString::fromUtf8("Tributação Dif."));

    // "Auxiliares", "Observações", "Outras"
    auto* aux = new QWidget(pgGeral);
    auto* fa = new QFormLayout(aux);
    fa->addRow(QString::fromUtf8("Referência"), Texto(aux, "PROD_REFERENCIA"));
    fa->addRow(QString::fromUtf8("Código auxiliar"), Texto(aux, "PROD_CODORIGINAL"));
    fa->addRow(QString::fromUtf8("Localização"), Texto(aux, "PROD_LOCALIZACAO"));
    auto* selo = new QGroupBox(QStringLiteral("Selo Arte - GS1"), aux);
    selo->setObjectName(QStringLiteral("gbSeloArte"));
    auto* fs = new QFormLayout(selo);
    auto* seloId = Texto(selo, "PROD_SELOARTE_ID");
    seloId->setMaxLength(20);
    fs->addRow(QString::fromUtf8("Identificação"), seloId);
    fs->addRow(QStringLiteral("Quant. por embalagem"),
               Texto(selo, "PROD_SELOARTE_QUANTEMB", TTipo::Inteiro));
    fs->addRow(QStringLiteral("Tara da embalagem"),
               Texto(selo, "PROD_SELOARTE_TARAEMB", TTipo::Moeda, 3));
    fs->addRow(QStringLiteral("Tara da caixa"),
               Texto(selo, "PROD_SELOARTE_TARACAIXA", TTipo::Moeda, 3));
    fa->addRow(selo);
    pgGeral->addTab(aux, QStringLiteral("Auxiliares"));
    auto* obs = new QWidget(pgGeral);
    auto* fo = new QVBoxLayout(obs);
    fo->addWidget(Memo(obs, "PROD_OBSERVACAO"));
    pgGeral->addTab(obs, QString::fromUtf8("Observações"));
    auto* outras = new QWidget(pgGeral);
    auto* fu = new QFormLayout(outras);
    auto* cadastro = Texto(outras, "PROD_DTCADASTRO");
    // Read-only for the user, yet registered like any other editor, so the dates are loaded
    // together with the other columns.
    cadastro->setReadOnly(true);
    auto* alteracao = Texto(outras, "PROD_DTALTERA");
    alteracao->setReadOnly(true);
    fu->addRow(QStringLiteral("Cadastro"), cadastro);
    fu->addRow(QString::fromUtf8("Última alteração"), alteracao);
    fu->addRow(QString::fromUtf8("Peso líquido"),
               Texto(outras, "PROD_PESOLIQUIDO", TTipo::Moeda, 3));
    fu->addRow(QStringLiteral("Peso bruto"), Texto(outras, "PROD_PESOBRUTO", TTipo::Moeda, 3));
    pgGeral->addTab(outras, QStringLiteral("Outras"));
    geral->addWidget(pgGeral);

    // "Venda"
    auto* venda = new QGroupBox(QStringLiteral("Venda"), tsGeral);
    auto* fv = new QGridLayout(venda);
    // This page has its own grid layout, so the shared row counter starts again.
    l = 0;
    linha(fv, QString::fromUtf8("Est. Máx."), Texto(venda, "PROD_ESTMAXIMO", TTipo::Moeda), 0);
    linha(fv, QStringLiteral("Est. Min."), Texto(venda, "PROD_ESTMINIMO", TTipo::Moeda), 1);
    lbEstoqueAtual = new QLabel(venda);
    lbEstoqueAtual->setObjectName(QStringLiteral("lbEstoqueAtual"));
    lbCustoMedio = new QLabel(venda);
    lbCustoMedio->setObjectName(QStringLiteral("lbCustoMedio"));
    linha(fv, QStringLiteral("Estoque atual"), lbEstoqueAtual, 0);
    linha(fv, QString::fromUtf8("Custo médio"), lbCustoMedio, 1);
    // Placed by hand because the label is kept in a member; the linha lambda creates a caption
    // that cannot be reached afterwards. The sale price shares the row, and the counter is then
    // advanced by hand as well.
    lbValorCompra = new QLabel(QStringLiteral("Valor Compra *"), venda);
    lbValorCompra->setObjectName(QStringLiteral("lbValorCompra"));
    fv->addWidget(lbValorCompra, l, 0);
    // The first fields for the purchase price, sale price and margin are made in this group, which
    // makes them the main editors that the price page forwards to.
    fv->addWidget(Texto(venda, "PROD_VLRCOMPRA", TTipo::Moeda), l, 1);
    fv->addWidget(new QLabel(QStringLiteral("Valor Venda *")), l, 2);
    fv->addWidget(Texto(venda, "PROD_VLRUNITARIO", TTipo::Moeda), l, 3);
    ++l;
    linha(fv, QStringLiteral("Unidade * "),
          Lista(venda, "PROD_IDUNIDADE", "dsLocalUnidade", "UNI_IDUNIDADE", "UNI_IDUNIDADE"), 0);
    // Shown through the normal column binding but not editable, so its value has to come from the
    // session and not from typing.
    auto* comImposto = Texto(venda, "PROD_VLRUNITARIO_MAIS_IMPOSTOS", TTipo::Moeda);
    comImposto->setReadOnly(true);
    linha(fv, QStringLiteral("Valor com imposto"), comImposto, 1);
    linha(fv, QStringLiteral("Margem %"), Texto(venda, "PROD_VLRMARGEM", TTipo::Moeda), 0);
    geral->addWidget(venda);
    pgProduto->addTab(tsGeral, QStringLiteral("Geral"));

    // "Cód. barra"
    const auto paginaGrade = [&](QWidget* pai, TDetalheProduto tipo,
                                 const QVector<QPair<QString, QString>>& colunas,
                                 const QString& remover, QPushButton** extra,
                                 const QString& textoExtra) {
        auto* v = new QVBoxLayout(pai);
        v->addWidget(CriarGrade(pai, tipo, colunas));
        auto* h = new QHBoxLayout;
        if (extra) {
            *extra = new QPushButton(textoExtra, pai);
            (*extra)->setAutoDefault(false);
            h->addWidget(*extra);
        }
        h->addStretch();
        auto* b = new QPushButton(remover, pai);
        // Named after the detail table, as the grid is, so each page's remove button can be told
        // apart.
        b->setObjectName(QStringLiteral("btRemover") + TSessaoProdutoFireDAC::TabelaDetalhe(tipo));
        b->setAutoDefault(false);
        h->addWidget(b);
        v->addLayout(h);
        // The type is captured by value because the lambda's parameters are gone by the time the
        // button is clicked.
        connect(b, &QPushButton::clicked, this, [this, tipo] { RemoverLinha(tipo); });
    };
    auto* ean = new QWidget(pgProduto);
    paginaGrade(ean, TDetalheProduto::dpCodigoBarras,
                {{"EAN_CODEAN", QString::fromUtf8("Código de barras")},
                 {"EAN_IDUNIDADE", QStringLiteral("Unidade")},
                 {"EAN_MULTIPLICADOR", QStringLiteral("Multiplicador")}},
                QString::fromUtf8("Remover código"), &btConsultarGTIN,
                QStringLiteral("Consultar GTIN"));
    btConsultarGTIN->setObjectName(QStringLiteral("btConsultarGTIN"));
    pgProduto->addTab(ean, QString::fromUtf8("Cód. barra"));

    auto* forn = new QTabWidget(pgProduto);
    auto* codForn = new QWidget(forn);
    paginaGrade(codForn, TDetalheProduto::dpCodigoFornecedor,
                {{"PRCF_CODIGO", QString::fromUtf8("Código")},
                 {"PRCF_IDFORNECEDOR", QStringLiteral("Fornecedor")}},
                QString::fromUtf8("Remover código"), nullptr, {});
    forn->addTab(codForn, QString::fromUtf8("Código de Fornecedor"));
    auto* refs = new QWidget(forn);
    paginaGrade(refs, TDetalheProduto::dpReferencia,
                {{"REFERENCIA", QString::fromUtf8("Código de Referência")}},
                QString::fromUtf8("Remover código"), nullptr, {});
    forn->addTab(refs, QString::fromUtf8("Referências"));
    pgProduto->addTab(forn, QString::fromUtf8("Cód. Fornecedor"));

    auto* grade = new QWidget(pgProduto);
    // Editing COR here goes through the stock check in AlterarCelula, and removal through
    // ValidarRemocaoGrade.
    paginaGrade(grade, TDetalheProduto::dpGrade,
                {{"COR", QStringLiteral("Cor")},
                 {"TAMANHO", QStringLiteral("Tamanho")},
                 {"QT_ESTOQUE", QStringLiteral("Quantidade Estoque")}},
                QStringLiteral("Remover"), nullptr, {});
    pgProduto->addTab(grade, QStringLiteral("Grade"));

    tsReceitas = new QWidget(pgProduto);
    auto* vr = new QVBoxLayout(tsReceitas);
    pgReceitas = new QTabWidget(tsReceitas);
    vr->addWidget(pgReceitas);
    tsReceitaProducao = new QWidget(pgReceitas);
    // The component grids show the component's description, unit, value and the row's total
    // (calculated columns, marked "#"), with the sum of the totals below.
    const auto rodape = [](QWidget* pagina, const char* nome) {
        auto* rotulo = new QLabel(pagina);
        rotulo->setObjectName(QString::fromLatin1(nome));
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pagina->layout()->addWidget(rotulo);
        return rotulo;
    };
    // The "#" names are not columns of the detail table, so they have to be calculated for
    // display. ID_PRODUTO and QUANTIDADE are the stored ones.
    paginaGrade(tsReceitaProducao, TDetalheProduto::dpReceita,
                {{"ID_PRODUTO", QStringLiteral("Produto/Insumo")},
                 {"#DESCRICAO", QStringLiteral("Produto")},
                 {"QUANTIDADE", QStringLiteral("Quantidade")},
                 {"#UNIDADE", QStringLiteral("Unidade")},
                 {"#VALOR", QStringLiteral("Valor Compra")},
                 {"#TOTAL", QStringLiteral("Total do Item")}},
                QStringLiteral("Remover"), &btBuscarInsumo, QStringLiteral("Buscar insumo"));
    btBuscarInsumo->setObjectName(QStringLiteral("btBuscarInsumo"));
    lbTotalReceita = rodape(tsReceitaProducao, "lbTotalReceita");
    pgReceitas->addTab(tsReceitaProducao, QString::fromUtf8("Receita para Produção"));
    tsDesmembramento = new QWidget(pgReceitas);
    // Has no search button: the product code is typed into the cell and converted to an integer by
    // the grid's handler.
    paginaGrade(tsDesmembramento, TDetalheProduto::dpDesmembramento,
                {{"ID_PRODUTO", QStringLiteral("Produto")},
                 {"#DESCRICAO", QString::fromUtf8("Descrição")},
                 {"QUANTIDADE", QStringLiteral("Quantidade")},
                 {"#UNIDADE", QStringLiteral("Unidade")},
                 {"#VALOR", QStringLiteral("Valor venda")},
                 {"#TOTAL", QStringLiteral("Total Item")}},
                QStringLiteral("Remover"), nullptr, {});
    lbTotalDesmembramento = rodape(tsDesmembramento, "lbTotalDesmembramento");
    pgReceitas->addTab(tsDesmembramento, QStringLiteral("Desmembramento"));
    pgProduto->addTab(tsReceitas, QStringLiteral("Receitas"));

    tsBalanca = new QWidget(pgProduto);
    auto* fb = new QFormLayout(tsBalanca);
    fb->addRow(QStringLiteral("Validade"), Texto(tsBalanca, "PROD_VALIDADE", TTipo::Inteiro));
    fb->addRow(QStringLiteral("Receita"), Memo(tsBalanca, "PROD_RECEITA"));
    pgProduto->addTab(tsBalanca, QString::fromUtf8("Balança"));

    tsKit = new QWidget(pgProduto);
    // The component's code is stored in ID_PRODUTO_KIT, unlike the recipe's ID_PRODUTO;
    // EscolherComponente makes the same distinction. This grid shows the row's total without a
    // separate value column.
    paginaGrade(tsKit, TDetalheProduto::dpKit,
                {{"ID_PRODUTO_KIT", QStringLiteral("Produto do KIT")},
                 {"#DESCRICAO", QString::fromUtf8("Descrição")},
                 {"QUANTIDADE", QStringLiteral("Quantidade")},
                 {"#UNIDADE", QStringLiteral("Unidade")},
                 {"#TOTAL", QStringLiteral("Total")}},
                QStringLiteral("Remover"), &btBuscarKit, QStringLiteral("Buscar componente"));
    btBuscarKit->setObjectName(QStringLiteral("btBuscarKit"));
    lbTotalKit = rodape(tsKit, "lbTotalKit");
    pgProduto->addTab(tsKit, QStringLiteral("Kit"));

    // "Precificação"
    auto* preco = new QWidget(pgProduto);
    preco->setObjectName(QStringLiteral("tsPrecificacao"));
    auto* vp = new QHBoxLayout(preco);
    // Chooses how the amount beside it is to be read: the data P goes with the percent sign and V
    // with the currency sign. The stored value is the letter and not the caption.
    const auto tipoValor = [this](QWidget* pai, const char* coluna) {
        auto* tipo = Lista(pai, QString::fromLatin1(coluna), QString(), QString(), QString());
        tipo->setMinimumContentsLength(4);
        tipo->addItem(QStringLiteral("%"), QStringLiteral("P"));
        tipo->addItem(QStringLiteral("R$"), QStringLiteral("V"));
        return tipo;
    };
    // Adds one cost line made of caption, optional type list and amount. A null tipo leaves the
    // middle column empty, as for DIFAL, FCP and ICMS ST, which have no percent choice. The amount
    // stays in column 2 so that the fields line up.
    const auto custo = [&](QGroupBox* grupo, QGridLayout* g, int linhaGrade, const QString& rotulo,
                           const char* tipo, const char* valor) {
        g->addWidget(new QLabel(rotulo, grupo), linhaGrade, 0);
        if (tipo)
            g->addWidget(tipoValor(grupo, tipo), linhaGrade, 1);
        g->addWidget(Texto(grupo, QString::fromLatin1(valor), TTipo::Moeda), linhaGrade, 2);
    };
    auto* descontos = new QGroupBox(QStringLiteral(" Descontos "), preco);
    auto* gd = new QGridLayout(descontos);
    custo(descontos, gd, 0, QStringLiteral("Desconto"), "PROD_TPDESCONTO", "PROD_VLRDESCONTO");
    custo(descontos, gd, 1, QString::fromUtf8("Bonificação"), "PROD_TPBONIFICACAO",
          "PROD_VLRBONIFICACAO");
    // The empty row after the last line takes the spare height, which keeps the lines together at
    // the top.
    gd->setRowStretch(2, 1);
    auto* acrescimos = new QGroupBox(QString::fromUtf8(" Acréscimos "), preco);
    auto* ga = new QGridLayout(acrescimos);
    custo(acrescimos, ga, 0, QStringLiteral("Despesas"), "PROD_TPDESPESA", "PROD_VLRDESPESA");
    custo(acrescimos, ga, 1, QStringLiteral("Encargos"), "PROD_TPENCARGO", "PROD_VLRENCARGO");
    custo(acrescimos, ga, 2, QStringLiteral("Frete"), "PROD_TPFRETE", "PROD_VLRFRETE");
    custo(acrescimos, ga, 3, QStringLiteral("IPI"), "PROD_TPIPI", "PROD_VLRIPI");
    custo(acrescimos, ga, 4, QStringLiteral("DIFAL"), nullptr, "PROD_VLDIFAL");
    custo(acrescimos, ga, 5, QStringLiteral("FCP"), nullptr, "PROD_VLFCP");
    custo(acrescimos, ga, 6, QStringLiteral("ICMS ST"), nullptr, "PROD_VLICMSST");
    ga->setRowStretch(7, 1);
    auto* dadosPreco = new QGroupBox(QStringLiteral(" Dados do produto "), preco);
    auto* gp = new QGridLayout(dadosPreco);
    gp->addWidget(new QLabel(QStringLiteral("Valor Venda *"), dadosPreco), 0, 0);
    // This field and the two below repeat columns of the "Venda" group, so Texto makes them second
    // editors: typing here changes the main field and runs its rules once.
    gp->addWidget(Texto(dadosPreco, "PROD_VLRUNITARIO", TTipo::Moeda), 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("Valor Compra *"), dadosPreco), 1, 0);
    gp->addWidget(Texto(dadosPreco, "PROD_VLRCOMPRA", TTipo::Moeda), 1, 1);
    gp->addWidget(new QLabel(QStringLiteral("Margem *"), dadosPreco), 2, 0);
    gp->addWidget(Texto(dadosPreco, "PROD_VLRMARGEM", TTipo::Moeda), 2, 1);
    // Pairs each caption with the result member it shows. The position matters: it sets the row,
    // and also the object name by which Resultado finds the field, so new figures are best added
    // at the end.
    const QVector<QPair<const char*, Currency TResultadoFormacaoPreco::*>> resultados = {
        {"Sugestão de Venda", &TResultadoFormacaoPreco::SugestaoVenda},
        {"Custo Operacional", &TResultadoFormacaoPreco::CustoOperacional},
        {"Venda sem Lucro (PMZ)", &TResultadoFormacaoPreco::PrecoMinimo},
        {"Custo Total", &TResultadoFormacaoPreco::CustoTotal},
        {"PIS", &TResultadoFormacaoPreco::PIS},
        {"COFINS", &TResultadoFormacaoPreco::COFINS},
        {"Margem Real", &TResultadoFormacaoPreco::MargemReal},
        {"Custo mais impostos", &TResultadoFormacaoPreco::CustoMaisImpostos},
        {"ICMS", &TResultadoFormacaoPreco::ICMS}};
    for (int i = 0; i < resultados.size(); ++i) {
        auto* e = new QLineEdit(dadosPreco);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        e->setObjectName(QStringLiteral("edResultado%1").arg(i));
        // Remembers which member belongs to the field, so the figures can be filled in a loop
        // without naming each one.
        FResultados.insert(e, resultados[i].second);
        // The three editable prices take rows 0 to 2. The nine figures follow in rows 3 to 11, and
        // the button below goes to row 12.
        gp->addWidget(new QLabel(QString::fromUtf8(resultados[i].first), dadosPreco), 3 + i, 0);
        gp->addWidget(e, 3 + i, 1);
    }
    btBuscarInternet = new QPushButton(QStringLiteral("Buscar produto na Internet"), dadosPreco);
    btBuscarInternet->setObjectName(QStringLiteral("btBuscarInternet"));
    btBuscarInternet->setAutoDefault(false);
    gp->addWidget(btBuscarInternet, 3 + int(resultados.size()), 0, 1, 2);
    vp->addWidget(descontos);
    vp->addWidget(acrescimos);
    vp->addWidget(dadosPreco);
    pgProduto->addTab(preco, QString::fromUtf8("Precificação"));

    // "Imagem"
    tsImagem = new QWidget(pgProduto);
    auto* vi = new QVBoxLayout(tsImagem);
    auto* rolagem = new QScrollArea(tsImagem);
    rolagem->setAlignment(Qt::AlignCenter);
    lbImagem = new QLabel(rolagem);
    lbImagem->setObjectName(QStringLiteral("lbImagem"));
    lbImagem->setAlignment(Qt::AlignCenter);
    // The scroll area makes the label a child of its viewport. MostrarImagem fits the picture to
    // the label's parent, which is therefore the visible area and not the whole page.
    rolagem->setWidget(lbImagem);
    // Lets the label fill the viewport, so a small picture stays centred; one zoomed beyond the
    // viewport gets scroll bars.
    rolagem->setWidgetResizable(true);
    vi->addWidget(rolagem, 1);
    auto* hi = new QHBoxLayout;
    hi->addWidget(new QLabel(QStringLiteral("Zoom"), tsImagem));
    slZoom = new QSlider(Qt::Horizontal, tsImagem);
    slZoom->setObjectName(QStringLiteral("slZoom"));
    // Percentages of the fitted size, not of the picture's own pixels: 100 fills the page as far
    // as the proportions allow. The lower limit above zero keeps the picture from vanishing.
    slZoom->setRange(10, 400);
    slZoom->setValue(100);
    hi->addWidget(slZoom, 1);
    auto* carregar = new QPushButton(QStringLiteral("Carregar..."), tsImagem);
    carregar->setObjectName(QStringLiteral("btCarregarImagem"));
    auto* colar = new QPushButton(QStringLiteral("Colar"), tsImagem);
    colar->setObjectName(QStringLiteral("btColarImagem"));
    auto* limpar = new QPushButton(QStringLiteral("Limpar"), tsImagem);
    limpar->setObjectName(QStringLiteral("btLimparImagem"));
    for (QPushButton* b : {carregar, colar, limpar}) {
        b->setAutoDefault(false);
        hi->addWidget(b);
    }
    vi->addLayout(hi);
    pgProduto->addTab(tsImagem, QStringLiteral("Imagem"));
    // Connected after the initial value is set, so building the page does not trigger a drawing.
    connect(slZoom, &QSlider::valueChanged, this, [this] { MostrarImagem(); });
    connect(carregar, &QPushButton::clicked, this, [this] { CarregarImagemDeArquivo(); });
    connect(colar, &QPushButton::clicked, this, [this] {
        const QImage imagem = QGuiApplication::clipboard()->image();
        // A clipboard without a picture must stop here, because DefinirImagem takes empty bytes as
        // an order to remove the current one.
        if (imagem.isNull())
            return;
        QByteArray png;
        QBuffer saida(&png);
        saida.open(QIODevice::WriteOnly);
        // The clipboard gives decoded pixels and the session stores file bytes, so the picture is
        // encoded in memory. PNG loses no detail in doing so.
        imagem.save(&saida, "PNG");
        DefinirImagem(png);
    });
    // Empty bytes delete the picture's row in the session.
    connect(limpar, &QPushButton::clicked, this, [this] { DefinirImagem({}); });

    connect(btMarcaBuscar, &QPushButton::clicked, this, [this] {
        auto* c = qobject_cast<QComboBox*>(Editor("PROD_IDMARCA"));
        // A disabled list must not be opened, or the brand could be changed where the tab does not
        // allow it.
        if (c && c->isEnabled()) {
            c->setFocus();
            c->showPopup();
        }
    });
    connect(btMarcaEditar, &QPushButton::clicked, this, [this] {
        // Without a session or a chosen brand this gives 0, which AbrirMarca would take as a
        // request for a new brand; hence the test for at least 1.
        const int marca = FSessao ? FSessao->Valor("PROD_IDMARCA").toInt() : 0;
        if (marca >= 1 && SeletoresFichaProduto().AbrirMarca)
            SeletoresFichaProduto().AbrirMarca(this, marca);
    });
    connect(btMarcaAdicionar, &QPushButton::clicked, this, [this] {
        if (SeletoresFichaProduto().AbrirMarca)
            SeletoresFichaProduto().AbrirMarca(this, 0);
    });
    // The hooks are fetched at each click and not while building, so pickers defined later are
    // still used. The choice goes through Digitar, which shows it and runs the column's rules as
    // if it had been typed; an empty answer changes nothing.
    connect(btNCM, &QPushButton::clicked, this, [this] {
        const auto& s = SeletoresFichaProduto();
        if (!s.BuscarNCM)
            return IndisponivelFiscal(QStringLiteral("NCM"));
        const QString ncm = s.BuscarNCM().trimmed();
        if (!ncm.isEmpty())
            Digitar("PROD_CODNCM", ncm);
    });
    connect(btCEST, &QPushButton::clicked, this, [this] {
        const auto& s = SeletoresFichaProduto();
        if (!s.SelecionarCEST)
            return IndisponivelFiscal(QStringLiteral("CEST"));
        QString cest;
        // Only the digits are passed on, so a code returned with dots, such as 12.345.67, goes in
        // as 1234567.
        if (s.SelecionarCEST(this, cest))
            Digitar("PROD_CEST", Digitos(cest));
        // The focus goes back to the field whether or not something was chosen, so the user can go
        // on from the keyboard. The service type and classification buttons do the same.
        if (auto* w = Editor("PROD_CEST"))
            w->setFocus();
    });
    connect(btTipoServico, &QPushButton::clicked, this, [this] {
        const auto& s = SeletoresFichaProduto();
        if (!s.SelecionarTipoServico)
            return IndisponivelFiscal(QString::fromUtf8("Tipo de serviço"));
        int codigo = 0;
        if (s.SelecionarTipoServico(this, codigo))
            Digitar("PROD_IDTIPOSERVICO", codigo);
        if (auto* w = Editor("PROD_IDTIPOSERVICO"))
            w->setFocus();
    });
    connect(btClassificacao, &QPushButton::clicked, this, [this] {
        const auto& s = SeletoresFichaProduto();
        if (!s.SelecionarClassificacao)
            return IndisponivelFiscal(QString::fromUtf8("Classificação Tributária"));
        QString codigo;
        if (s.SelecionarClassificacao(this, codigo))
            Digitar("CCLASSTRIB", codigo);
        if (auto* w = Editor("CCLASSTRIB"))
            w->setFocus();
    });
    connect(btConsultarGTIN, &QPushButton::clicked, this, [this] { ConsultarGTIN(); });
    connect(btBuscarInternet, &QPushButton::clicked, this, [this] { BuscarNaInternet(); });
    // The same command serves both buttons. The type passed decides which products the picker
    // offers and which column receives the code.
    connect(btBuscarKit, &QPushButton::clicked, this,
            [this] { EscolherComponente(TDetalheProduto::dpKit); });
    connect(btBuscarInsumo, &QPushButton::clicked, this,
            [this] { EscolherComponente(TDetalheProduto::dpReceita); });
}

// Tells the user that a fiscal picker cannot be opened, with its name as title and in the text.
// The four fiscal buttons call it when their hook is empty, and leave the field as it was.
void TfrmProdutoCadastroAba::IndisponivelFiscal(const QString& Tela) {
    TMensagemControl::ShowInformacao(
        Tela, QString::fromUtf8("A tela “%1” ainda não está disponível nesta versão.").arg(Tela));
}

}  // namespace products
