/*
 * Builds the dialog that edits one imported note item and wires its widgets to the in-memory item
 * and grade tables. Small descriptor tables say which fields appear and how; Montar turns them
 * into widgets kept by field name in Campos and Valores. An edit is converted to the field's type,
 * handed to Campo, followed by the tax or unit value calculations it affects, and then Exibir is
 * called. The flag exibindo_ separates program changes from the user's: the edit handlers do
 * nothing while it is set, so it must be raised around any code that fills widgets.
 */
#include "tools/nfeimport/wizard/ui/frm_item_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"
#include "tools/nfeimport/dialogs/ui/frm_produto_busca.h"
#include "tools/nfeimport/note/store/utilitarios_banco.h"
#include "tools/nfeimport/product/ui/frm_produto_cadastro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tools::nfeimport {

using framework::TMensagemControl;
using platform::base::Currency;
using platform::db::MemoryTable;
namespace t = textos_item_cadastro;

namespace {

// Built once and shared, so that numbers are read with a decimal comma and dots between thousands.
const QLocale& Local() {
    static const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    return local;
}

double Numero(const QVariant& v) {
    // QVariant cannot turn a custom type such as Currency into a double by itself without a
    // registered converter, so it is unpacked explicitly.
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>().ToDouble();
    return v.toDouble();
}

// Used for captions and for list keys alike, so keys carry no surrounding blanks and null becomes
// an empty text.
QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Reads the Brazilian format first and the plain one with a decimal point second. "12,5" and
// "12.5" both give 12.5, but "1.234" is a valid thousands grouping and gives 1234. Text that is
// not a number gives 0; a caller that must tell it from a typed 0 has to pass `ok`.
double LerNumero(const QString& texto, bool* ok = nullptr) {
    bool lido = false;
    double d = Local().toDouble(texto.trimmed(), &lido);
    if (!lido)
        d = texto.trimmed().toDouble(&lido);
    if (ok)
        *ok = lido;
    return lido ? d : 0;
}

// The item fields shown in edits: field, caption, decimals (-1 text, -2 date), read-only.
struct TCampoItem {
    // The column name in the item table. It also keys Campos or Valores and is compared by text in
    // the handlers, so a rename has to be made in all of them.
    const char* campo;
    const char* rotulo;
    int decimais;
    bool somenteLeitura;
};
// The order is the order on the form, and Montar inserts the unit list at row 4, right after
// QtCompra. Adding or removing a row before that point moves the unit list.
const TCampoItem kCamposMercadoria[] = {
    {"NCM", "NCM", -1, false},
    {"EAN", "EAN", -1, true},
    {"CEST", "CEST", -1, true},
    {"QtCompra", "Quant. Comprada", 4, false},
    {"QtEmbalagem", "Qtd. embalagem", 4, false},
    {"VlUnitario", "Valor unitário", 4, false},
    {"Validade", "Validade", -2, false},
    {"QtGrade", "Quant.Grade", 4, true},
};
const TCampoItem kCamposICMS[] = {
    {"pcAliquotaIcms", "Alíquota %", 2, false}, {"pcBaseIcms", "Base %", 2, false},
    {"VlBaseSt", "Valor Base ST", 2, false},    {"VlIcmsSt", "Valor ST", 2, false},
    {"VlIpi", "Valor IPI", 2, false},           {"VlOutros", "Valor Outros", 2, false},
    {"VlFCP", "Valor FCP", 2, false},           {"ICMS_VFCPST", "Valor FCP ST", 2, false},
    {"VlDifal", "Valor DIFAL", 2, false},
};
// The "pis_" prefix matters: the edit handler uses it to choose the tax to recompute. The same
// holds for "cofins_" below.
const TCampoItem kCamposPIS[] = {{"pis_aliquota", "Alíquota %", 2, false},
                                 {"pis_bc", "Base de Cálculo", 2, false}};
const TCampoItem kCamposCOFINS[] = {{"cofins_aliquota", "Alíquota %", 2, false},
                                    {"cofins_bc", "Base de Cálculo", 2, false}};
// Read-only numbers, which Montar shows as labels and not as edits.
const TCampoItem kValores[] = {
    {"VlCompra", "Valor Compra", 2, true},
    {"VlDesconto", "Valor Desconto", 2, true},
    {"VlTotal", "Valor Total", 2, true},
    {"VlUnitarioMaisImpostos", "Valor + Impostos ", 4, true},
    {"VlCustoTotal", "Custo Total", 2, true},
};
// The fields whose change recomputes the unit values.
const QStringList kRecalculam{"VlIcmsSt", "VlIpi",    "ICMS_VFCPST", "VlOutros", "VlDifal",
                              "VlFCP",    "QtCompra", "QtEmbalagem", "QtGrade"};

// Fills a list with "key - description" captions and the key text as item data, which is what the
// change handlers store. Without a description column the caption is the key alone.
void Encher(QComboBox* combo, const MemoryTable& tabela, const QString& chave,
            const QString& descricao) {
    combo->clear();
    const int fc = tabela.FieldIndex(chave);
    const int fd = descricao.isEmpty() ? -1 : tabela.FieldIndex(descricao);
    // A key column that is not in the table leaves the list empty, because the loop does not
    // start.
    for (int r = 0; fc >= 0 && r < tabela.RecordCount(); ++r) {
        const QString k = Texto(tabela.ValueAt(r, fc));
        combo->addItem(fd >= 0 ? k + QStringLiteral(" - ") + Texto(tabela.ValueAt(r, fd)) : k, k);
    }
}

}  // namespace

// The order matters: the lists filled by query exist only after Montar, and exibindo_ stays set
// until they are full.
TfrmItemCadastro::TfrmItemCadastro(TdtmConexao& dtm, TItensNotaImportacao& itens, QWidget* parent)
    : TfrmBasico(parent), dtm_(dtm), itens_(itens) {
    setObjectName(QStringLiteral("frmItemCadastro"));
    setWindowTitle(t::kTitulo);
    setFixedSize(900, 579);
    // The product search, registration and editing are called through function members, so
    // assigning another function replaces the dialog that is opened. Each one receives this dialog
    // as its last argument.
    ProcurarProduto = [this](TProduto& p) {
        TfrmProdutoBusca::BuscarProduto(dtm_.sqlConexaoBD(), p, this);
    };
    CadastrarProduto = [this](const TProduto& p) {
        return TfrmProdutoCadastro::CadastrarProduto(dtm_.Definicao(), p, {}, this);
    };
    AlterarProduto = [this](int id, const TProduto& p) {
        return TfrmProdutoCadastro::AlterarProduto(dtm_.Definicao(), id, p, {}, this);
    };
    // Filling the lists moves their choices: no change of the item.
    exibindo_ = true;
    Montar();
    // The PIS, COFINS and CSOSN lists.
    try {
        // One query object serves the three lists in turn. An error in one of them is shown to the
        // user and ends the filling, so the lists after it stay empty, but the dialog is still
        // built.
        platform::db::Query q(dtm_.sqlConexaoBD());
        const struct {
            QComboBox* combo;
            const char* sql;
        } listas[] = {
            {cbPisCst, "select ID_TIPO_PIS, DESCRICAO from TB_TIPO_PIS order by 1"},
            {cbCofinsCst, "select ID_TIPO_COFINS, DESCRICAO from TB_TIPO_COFINS order by 1"},
            {cbCSOSN, "select ID_CSOSN, DESCRICAO from TB_CSOSN order by 1"}};
        for (const auto& l : listas) {
            q.Open(QString::fromLatin1(l.sql));
            for (; !q.Eof(); q.Next())
                l.combo->addItem(
                    Texto(q.Fields(0).Value()) + QStringLiteral(" - ") + Texto(q.Fields(1).Value()),
                    Texto(q.Fields(0).Value()));
            // Closed before the next pass opens the same object with another statement.
            q.Close();
        }
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    // Reached after an error too; if the flag stayed set, the handlers would go on ignoring the
    // user's edits.
    exibindo_ = false;
}

TfrmItemCadastro::~TfrmItemCadastro() = default;

// Creates every widget, connects the handlers and only then fills the lists from the tables
// already loaded. It relies on the constructor having set exibindo_, because the filling triggers
// handlers that are already connected.
void TfrmItemCadastro::Montar() {
    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(t::kTitulo, this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    layout->addWidget(titulo);
    pcItem = new QTabWidget(this);
    layout->addWidget(pcItem, 1);

    tsMercadoria = new QWidget;
    auto* lm = new QVBoxLayout(tsMercadoria);
    auto* nota = new QGroupBox(
        QStringLiteral("Item da Nota Fiscal (dados como estão na nota fiscal importada)"),
        tsMercadoria);
    auto* ln = new QHBoxLayout(nota);
    lbNumero = new QLabel(nota);
    lbCodigo = new QLabel(nota);
    lbDescricaoNota = new QLabel(nota);
    ln->addWidget(lbNumero);
    ln->addWidget(lbCodigo);
    ln->addWidget(lbDescricaoNota, 1);
    lm->addWidget(nota);

    auto* produto = new QHBoxLayout;
    produto->addWidget(new QLabel(QStringLiteral("Descrição da Mercadoria no Morlan"), this));
    cbProduto = new QComboBox(tsMercadoria);
    cbProduto->setObjectName(QStringLiteral("cbProduto"));
    cbProduto->setEditable(true);
    // Text typed into the editable list must not become an entry of its own, as it would have no
    // product id behind it.
    cbProduto->setInsertPolicy(QComboBox::NoInsert);
    produto->addWidget(cbProduto, 1);
    btProcurar = new QPushButton(QStringLiteral("Procurar mercadoria"), tsMercadoria);
    btAlterar = new QPushButton(QStringLiteral("Alterar mercadoria"), tsMercadoria);
    btCadastrar = new QPushButton(QStringLiteral("Cadastrar mercadoria"), tsMercadoria);
    for (auto* b : {btProcurar, btAlterar, btCadastrar}) {
        // Keeps Enter, pressed while typing in a field, from clicking one of these buttons.
        b->setAutoDefault(false);
        produto->addWidget(b);
    }
    lm->addLayout(produto);

    // Makes one form row from a descriptor and connects its edit. The descriptor is captured by
    // value in the handler, which outlives this call.
    const auto criar = [this](QFormLayout* forma, const TCampoItem& c, QWidget* pai) {
        const QString campo = QString::fromLatin1(c.campo);
        // Read-only numbers become labels, with QtGrade as the exception that stays an edit.
        // Read-only texts such as EAN have a negative decimals code and so become edits too.
        if (c.somenteLeitura && c.decimais >= 0 && campo != QLatin1String("QtGrade")) {
            auto* l = new QLabel(pai);
            Valores.insert(campo, l);
            forma->addRow(QString::fromUtf8(c.rotulo), l);
            return;
        }
        auto* e = new QLineEdit(pai);
        e->setObjectName(QStringLiteral("ed") + campo);
        e->setReadOnly(c.somenteLeitura);
        Campos.insert(campo, e);
        forma->addRow(QString::fromUtf8(c.rotulo), e);
        connect(e, &QLineEdit::editingFinished, this, [this, e, campo, c] {
            // editingFinished also fires when the focus merely leaves the field; isModified lets
            // through only text the user changed.
            if (exibindo_ || !e->isModified() || e->isReadOnly())
                return;
            // Cleared before the work below, so a second editingFinished for the same text, as
            // when Enter is followed by a loss of focus, does not store it again.
            e->setModified(false);
            QVariant valor;
            if (c.decimais == -1) {
                valor = e->text().trimmed();
            } else if (c.decimais == -2) {
                const QDate d =
                    QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
                // A date that cannot be read as dd/MM/yyyy is stored as a null value.
                valor = d.isValid() ? QVariant(d) : QVariant();
            } else {
                const double d = LerNumero(e->text());
                // The current value decides the type of the new one, so a Currency column goes on
                // receiving Currency, rounded by the banker's rule, and the others a double.
                const QVariant atual = itens_.tmpMercadoria.Value(campo);
                valor = atual.metaType() == QMetaType::fromType<Currency>()
                            ? QVariant::fromValue(Currency::FromDoubleBankers(d))
                            : QVariant(d);
            }
            Campo(campo, valor);
            // A unit quantity still at 0 takes over the purchased quantity: typing 10 in QtCompra
            // hands 10 to both fields. This comes before the recalculation, which then starts
            // after both are set.
            if (campo == QLatin1String("QtCompra") &&
                Numero(itens_.tmpMercadoria.Value(QStringLiteral("QtUnitaria"))) == 0)
                Campo(QStringLiteral("QtUnitaria"), valor);
            // The tax calculation is given only the prefix and not the typed value, so it has to
            // come after the call to Campo.
            if (campo.startsWith(QLatin1String("pis_")))
                CalcularImposto("pis");
            else if (campo.startsWith(QLatin1String("cofins_")))
                CalcularImposto("cofins");
            if (kRecalculam.contains(campo))
                RecalcularValores();
            // Comes last, after the stored value and everything derived from it.
            Exibir();
        });
    };
    auto* meio = new QHBoxLayout;
    auto* dados = new QFormLayout;
    for (const auto& c : kCamposMercadoria)
        criar(dados, c, tsMercadoria);
    cbUnidade = new QComboBox(tsMercadoria);
    // Row 4 falls between QtCompra, at row 3, and QtEmbalagem, so the fields of kCamposMercadoria
    // must already be in the form.
    dados->insertRow(4, QStringLiteral("Unid."), cbUnidade);
    for (const auto& c : kValores)
        criar(dados, c, tsMercadoria);
    meio->addLayout(dados);
    auto* icms = new QGroupBox(QStringLiteral("ICMS"), tsMercadoria);
    auto* fi = new QFormLayout(icms);
    cbCFOP = new QComboBox(icms);
    cbCstA = new QComboBox(icms);
    cbCstB = new QComboBox(icms);
    cbCSOSN = new QComboBox(icms);
    cbSituacao = new QComboBox(icms);
    fi->addRow(QStringLiteral("CFOP"), cbCFOP);
    fi->addRow(QStringLiteral("CST"), cbCstA);
    fi->addRow(QString(), cbCstB);
    fi->addRow(QStringLiteral("CSOSN"), cbCSOSN);
    fi->addRow(QString::fromUtf8("Situação Tributária"), cbSituacao);
    for (const auto& c : kCamposICMS)
        criar(fi, c, icms);
    meio->addWidget(icms);
    auto* impostos = new QVBoxLayout;
    for (const char* p : {"pis", "cofins"}) {
        const bool pis = QLatin1String(p) == "pis";
        auto* g =
            new QGroupBox(pis ? QStringLiteral("PIS") : QStringLiteral("COFINS"), tsMercadoria);
        auto* fg = new QFormLayout(g);
        // A reference to the member pointer, so the assignment below sets cbPisCst or cbCofinsCst
        // itself.
        QComboBox*& cst = pis ? cbPisCst : cbCofinsCst;
        cst = new QComboBox(g);
        fg->addRow(QStringLiteral("CST"), cst);
        const QString prefixo = QString::fromLatin1(p);
        // Both arrays must keep the same number of entries: with different sizes the conditional
        // would yield a pointer, and the loop would not compile.
        for (const auto& c : pis ? kCamposPIS : kCamposCOFINS)
            criar(fg, c, g);
        auto* valor = new QLabel(g);
        // Registered as "pis_valor" or "cofins_valor". It has no descriptor because the value is
        // calculated and not typed.
        Valores.insert(prefixo + QStringLiteral("_valor"), valor);
        fg->addRow(QStringLiteral("Valor do imposto"), valor);
        impostos->addWidget(g);
        connect(cst, &QComboBox::currentIndexChanged, this, [this, cst, prefixo] {
            // Clearing a list reports index -1, which is not a choice and must not reach the item.
            if (!exibindo_ && cst->currentIndex() >= 0)
                Campo(prefixo + QStringLiteral("_cst"), cst->currentData());
        });
    }
    meio->addLayout(impostos);
    lm->addLayout(meio, 1);
    pcItem->addTab(tsMercadoria, QStringLiteral("Dados da Mercadoria"));

    tsGrade = new QWidget;
    auto* lg = new QVBoxLayout(tsGrade);
    // The column positions are fixed: the change handler below recognises the quantity by its
    // index, 2.
    gdGrade = new QTableWidget(0, 3, tsGrade);
    gdGrade->setHorizontalHeaderLabels(
        {QStringLiteral("Cor"), QStringLiteral("Tamanho"), QStringLiteral("Quantidade")});
    gdGrade->horizontalHeader()->setStretchLastSection(true);
    lg->addWidget(gdGrade, 1);
    lbTotalGrade = new QLabel(tsGrade);
    lbTotalGrade->setAlignment(Qt::AlignRight);
    lg->addWidget(lbTotalGrade);
    pcItem->addTab(tsGrade, QStringLiteral("Dados da Grade"));
    tsArmas = new QWidget;
    auto* la = new QVBoxLayout(tsArmas);
    gdArmas = new QTableWidget(0, 3, tsArmas);
    gdArmas->setHorizontalHeaderLabels(
        {QStringLiteral("Nu. Série"), QStringLiteral("Cano"), QString::fromUtf8("Descrição")});
    // This grid is for viewing only, unlike the grade's, where quantities are typed.
    gdArmas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    la->addWidget(gdArmas);
    pcItem->addTab(tsArmas, QStringLiteral("Armas Nu. Série"));

    auto* rodape = new QHBoxLayout;
    btPrimeiro = new QPushButton(QStringLiteral("|<"), this);
    btAnterior = new QPushButton(QStringLiteral("<"), this);
    btProximo = new QPushButton(QStringLiteral(">"), this);
    btUltimo = new QPushButton(QStringLiteral(">|"), this);
    btSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    btTerminar = new QPushButton(QStringLiteral("Terminar"), this);
    for (auto* b : {btPrimeiro, btAnterior, btProximo, btUltimo}) {
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    rodape->addStretch(1);
    for (auto* b : {btSalvar, btTerminar}) {
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    layout->addLayout(rodape);

    // Navegar takes a code and not a plain offset: 0 is the first item, -1 the previous, 1 the
    // next and 2 the last.
    connect(btPrimeiro, &QPushButton::clicked, this, [this] { Navegar(0); });
    connect(btAnterior, &QPushButton::clicked, this, [this] { Navegar(-1); });
    connect(btProximo, &QPushButton::clicked, this, [this] { Navegar(1); });
    connect(btUltimo, &QPushButton::clicked, this, [this] { Navegar(2); });
    connect(btProcurar, &QPushButton::clicked, this, [this] { Procurar(); });
    connect(btAlterar, &QPushButton::clicked, this, [this] { Alterar(); });
    connect(btCadastrar, &QPushButton::clicked, this, [this] { Cadastrar(); });
    connect(btSalvar, &QPushButton::clicked, this, [this] { Salvar(); });
    connect(btTerminar, &QPushButton::clicked, this, [this] { Salvar(); });
    // `activated` fires only for a choice made by the user, even when the same entry is picked
    // again, so setting the list from code does not come through here.
    connect(cbProduto, &QComboBox::activated, this, [this] {
        if (exibindo_)
            return;
        // The entry's data holds the product id; an entry without data would give 0.
        Campo(QStringLiteral("IdProduto"), cbProduto->currentData().toInt());
        Campo(QStringLiteral("DescricaoCadastro"), cbProduto->currentText());
        ExibirGrade(true);
        Exibir();
    });
    const struct {
        QComboBox* combo;
        const char* campo;
    } listas[] = {{cbUnidade, "Unidade"}, {cbCFOP, "CFOP"},   {cbCstA, "cst_a"},
                  {cbCstB, "cst_b"},      {cbCSOSN, "CSOSN"}, {cbSituacao, "SituacaoTributaria"}};
    for (const auto& l : listas) {
        const QString campo = QString::fromLatin1(l.campo);
        QComboBox* combo = l.combo;
        // The handler captures the pointer and the field name by value, since the array and loop
        // variables are gone when it runs.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, campo] {
            if (exibindo_ || combo->currentIndex() < 0)
                return;
            const QVariant v = combo->currentData();
            // The list data is text, but these two fields are handed over as integers, so "1102"
            // becomes 1102. The other lists pass their key text on.
            Campo(campo, campo == QLatin1String("CFOP") || campo == QLatin1String("cst_a")
                             ? QVariant(v.toInt())
                             : v);
        });
    }
    connect(gdGrade, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        // cellChanged also fires when code fills the grid, and for the colour and size columns;
        // neither is a typed quantity.
        if (exibindo_ || coluna != 2)
            return;
        MemoryTable& g = itens_.tmpGrade;
        // The grid row is used directly as the record position in tmpGrade, so both must stay in
        // the same order. Sorting only the grid would store quantities in the wrong record.
        if (!g.MoveTo(linha))
            return;
        g.Edit();
        // Text that is not a number is stored as 0.
        g.SetValue(QStringLiteral("Quantidade"), LerNumero(gdGrade->item(linha, 2)->text()));
        g.Post();
        // Called after the record is posted, so the new quantity is already in tmpGrade, and
        // before the redraw.
        AtualizarQtGrade();
        Exibir();
    });
    connect(pcItem, &QTabWidget::currentChanged, this, [this](int i) {
        // Moves the focus to the grid when its tab opens, so quantities can be typed at once.
        if (pcItem->widget(i) == tsGrade)
            gdGrade->setFocus();
    });
    // The first entry added to an empty list becomes its current one and fires the handlers
    // connected above; exibindo_ keeps that from changing the item.
    Encher(cbUnidade, dtm_.cdsUnidade, QStringLiteral("UNI_IDUNIDADE"),
           QStringLiteral("UNI_DESCRICAO"));
    // No description column is given, so the entries show the bare code.
    Encher(cbCFOP, dtm_.cdsCfop, QStringLiteral("CFOP_IDCFOP"), QString());
    Encher(cbCstA, dtm_.cdsCstA, QStringLiteral("CSTA_IDCSTA"), QStringLiteral("CSTA_DESCRICAO"));
    Encher(cbCstB, dtm_.cdsCstB, QStringLiteral("CSTB_IDCSTB"), QStringLiteral("CSTB_DESCRICAO"));
    Encher(cbSituacao, dtm_.cdsSitTributaria, QStringLiteral("SIT_IDSITTRIBUTARIA"),
           QStringLiteral("SIT_DESCRICAO"));
    CarregarProdutos();
}

}  // namespace tools::nfeimport
