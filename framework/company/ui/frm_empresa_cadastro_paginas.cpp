/*
 * Builds the widgets of the company form and ties them to the columns of its row. The control
 * factories create a widget, register a TVinculo in FVinculos with one closure that shows a value
 * and one that reads it, and connect the widget's signal so that a user's change reaches AoAlterar
 * under the column's name. CriarControles calls the seven page builders, which use those factories
 * and lay out the results. Several signals also fire when code sets a value, so filling the form
 * depends on FCarregando being true. The page builders must run before lists or values are loaded,
 * because they set the member pointers and bindings.
 */
#include "framework/company/ui/frm_empresa_cadastro.h"

#include "framework/company/core/validacao_empresa.h"
#include "framework/company/ui/campo_mascarado.h"
#include "framework/company/ui/frm_empresa_cadastro_interno.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/config_ini.h"
#include "platform/base/currency.h"
#include "platform/ui/completar_sem_acentos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// The company form's controls and pages.
namespace framework {

using namespace empresa_ui;

namespace {

using platform::base::Currency;

// The addresses of the official code lists (settings; these are the defaults).
const QString kSecaoEmpresa = QStringLiteral("EMPRESA");
// The key is looked up in the EMPRESA section when the link is clicked. Renaming it would make the
// form ignore an address already set under the old name.
const QString kChaveListaNBS = QStringLiteral("EnderecoListaNBS");
const QString kChaveListaLC116 = QStringLiteral("EnderecoListaLC116");
const QString kPadraoListaNBS = QStringLiteral(
    "https://www.gov.br/mdic/pt-br/assuntos/comercio-exterior/estatisticas/"
    "nomenclatura-brasileira-de-servicos-nbs");
const QString kPadraoListaLC116 =
    QStringLiteral("https://www.planalto.gov.br/ccivil_03/leis/lcp/lcp116.htm");

// The new layout is installed on pai at once, so pai must not have a layout yet. Only fields whose
// size policy expands, such as line edits, take the spare width; the others keep their preferred
// size.
QFormLayout* Formulario(QWidget* pai) {
    auto* f = new QFormLayout(pai);
    f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    return f;
}

}  // namespace

// ---- controls --------------------------------------------------------------------------

void TfrmEmpresaCadastro::Vincular(TVinculo vinculo) {
    // The name is set before the move, because the move leaves vinculo's column empty. Controle
    // must not be null here. The object name equals the column, so two controls must not be bound
    // to the same column.
    vinculo.Controle->setObjectName(vinculo.Coluna);
    FVinculos.append(std::move(vinculo));
}

// Binds a line edit to a text column. An empty field is read as a null value, not as an empty
// string, both by the binding and by the change signal.
QLineEdit* TfrmEmpresaCadastro::Texto(const QString& coluna, int tamanho, QWidget* pai) {
    auto* e = new QLineEdit(pai);
    e->setMaxLength(tamanho);
    Vincular({coluna, e, [e](const QVariant& v) { e->setText(TextoCampo(v)); },
              [e]() -> QVariant { return e->text().isEmpty() ? QVariant() : e->text(); }});
    // textEdited fires for typing but not for setText, so showing a value in this field does not
    // come back as a change.
    connect(e, &QLineEdit::textEdited, this, [this, coluna, e] {
        AoAlterar(coluna, e->text().isEmpty() ? QVariant() : QVariant(e->text()));
    });
    return e;
}

// Binds a line edit with an input mask. The value travels without the mask's fixed characters in
// both directions, and a field with nothing typed is read as null.
QLineEdit* TfrmEmpresaCadastro::Mascarado(const QString& coluna, const QString& mascara,
                                          QWidget* pai) {
    QLineEdit* e = CriarCampoMascarado(mascara, pai);
    // The binding and the change signal share this closure, so a save that reads the control and a
    // change that is reported cannot differ in how they treat the literals.
    const auto ler = [e]() -> QVariant {
        const QString t = TextoSemLiterais(e);
        return t.isEmpty() ? QVariant() : QVariant(t);
    };
    Vincular(
        {coluna, e, [e](const QVariant& v) { DefinirTextoSemLiterais(e, TextoCampo(v)); }, ler});
    // The closure is copied into the connection; it holds the widget by pointer, which stays valid
    // because the connection's sender is that same widget.
    connect(e, &QLineEdit::textEdited, this, [this, coluna, ler] { AoAlterar(coluna, ler()); });
    return e;
}

// Binds a number field whose value type depends on its decimals: up to four give a Currency, more
// give a double. A null column is shown as 0 and read back as 0, since the spin box has no empty
// state.
QWidget* TfrmEmpresaCadastro::Numero(const QString& coluna, int decimais, const QString& sufixo,
                                     QWidget* pai) {
    auto* e = new QDoubleSpinBox(pai);
    // The decimals are set before any value, because the spin box rounds what it is given to its
    // current decimals. The range must be widened too: the default maximum of 99.99 would clamp
    // larger values.
    e->setDecimals(decimais);
    e->setRange(-999999999.0, 999999999.0);
    e->setSuffix(sufixo);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    // Columns of up to four decimals hold money-like values; more decimals are doubles.
    const auto ler = [e, decimais]() -> QVariant {
        // With 3 decimals, as in GS1_TARACAIXA, the value leaves as Currency; with 6, as in
        // GS1_TARAEMB, it stays a double, so that the fifth and sixth decimals are kept.
        if (decimais > 4) {
            return e->value();
        }
        return QVariant::fromValue(Currency::FromDoubleBankers(e->value()));
    };
    Vincular({coluna, e,
              [e](const QVariant& v) {
                  e->setValue(v.metaType() == QMetaType::fromType<Currency>()
                                  ? v.value<Currency>().ToDouble()
                                  : v.toDouble());
              },
              ler});
    // valueChanged fires for setValue as well as for typing, and while typing it fires at each new
    // value. Only the loading check in AoAlterar keeps a shown value from counting as an edit.
    connect(e, &QDoubleSpinBox::valueChanged, this,
            [this, coluna, ler] { AoAlterar(coluna, ler()); });
    return e;
}

// Binds a whole number. Null is shown as 0, and a value outside minimo to maximo is clamped by the
// spin box, so the limits must cover what the column can hold.
QWidget* TfrmEmpresaCadastro::Inteiro(const QString& coluna, int minimo, int maximo, QWidget* pai) {
    auto* e = new QSpinBox(pai);
    e->setRange(minimo, maximo);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    Vincular({coluna, e, [e](const QVariant& v) { e->setValue(v.toInt()); },
              [e]() -> QVariant { return e->value(); }});
    connect(e, &QSpinBox::valueChanged, this, [this, coluna](int v) { AoAlterar(coluna, v); });
    return e;
}

// Binds a document series or number. With texto the column receives a string: 5 is read as "5",
// and a stored "005" is shown as 5 and read back as "5". Otherwise it receives an integer. The
// text range of -99 to 999 keeps the string within three characters.
QWidget* TfrmEmpresaCadastro::SerieNumero(const QString& coluna, bool texto, QWidget* pai) {
    auto* e = new QSpinBox(pai);
    // Negative values can be typed so that they are refused with the rule's message.
    e->setRange(texto ? -99 : -999999999, texto ? 999 : 999999999);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    const auto ler = [e, texto]() -> QVariant {
        return texto ? QVariant(QString::number(e->value())) : QVariant(e->value());
    };
    Vincular({coluna, e, [e](const QVariant& v) { e->setValue(v.toInt()); }, ler});
    connect(e, &QSpinBox::valueChanged, this, [this, coluna, e, ler](int v) {
        // This test comes before the rule because setValue fires the signal too. Without it,
        // loading a row with a refused number would open a warning for a value nobody typed.
        if (FCarregando) {
            return;
        }
        // An empty message means the number is accepted. A refused one does not go on to
        // AoAlterar: the column is shown again, the warning opens, and the focus goes back to the
        // field.
        const QString erro = ValidarSerieNumeroDFe(v);
        if (!erro.isEmpty()) {
            MostrarColuna(coluna);
            TMensagemControl::ShowAviso(kTituloEmpresa, erro);
            e->setFocus();
            return;
        }
        AoAlterar(coluna, ler());
    });
    return e;
}

// Binds a checkbox to a column that holds "S" or "N". Only "S", after trimming, ticks the box;
// null, "N" and other text leave it clear. Reading gives "S" or "N" and not null, so a null column
// reads as "N".
QCheckBox* TfrmEmpresaCadastro::SimNao(const QString& coluna, const QString& legenda,
                                       QWidget* pai) {
    auto* c = new QCheckBox(legenda, pai);
    Vincular(
        {coluna, c, [c](const QVariant& v) { c->setChecked(Aparado(v) == QLatin1String("S")); },
         [c]() -> QVariant { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); }});
    // toggled also fires when setChecked changes the state, so this connection relies on AoAlterar
    // ignoring changes while the form loads.
    connect(c, &QCheckBox::toggled, this, [this, coluna](bool marcado) {
        AoAlterar(coluna, marcado ? QStringLiteral("S") : QStringLiteral("N"));
    });
    return c;
}

// Binds a group of radio buttons to one column. Each pair holds the value to store and its
// caption, and the button's id is its index in opcoes, so the stored codes need not be consecutive
// or even numeric.
QWidget* TfrmEmpresaCadastro::Opcoes(const QString& coluna, const QString& titulo,
                                     const QList<std::pair<QVariant, QString>>& opcoes,
                                     QWidget* pai) {
    auto* grupo = new QGroupBox(titulo, pai);
    auto* layout = new QVBoxLayout(grupo);
    auto* botoes = new QButtonGroup(grupo);
    for (int i = 0; i < opcoes.size(); ++i) {
        auto* r = new QRadioButton(opcoes.at(i).second, grupo);
        // The name joins column and value, for example EMP_TIPOFRETE_S, so that a single option
        // can be found by name. The values within one group must therefore differ.
        r->setObjectName(coluna + QStringLiteral("_") + TextoCampo(opcoes.at(i).first));
        botoes->addButton(r, i);
        layout->addWidget(r);
    }
    // Values are compared as text, so an option given as the number 1 also matches a stored "1". A
    // null or unknown value matches nothing and leaves the whole group clear.
    const auto mostrar = [botoes, opcoes](const QVariant& v) {
        const QString atual = Aparado(v);
        // An exclusive group does not let its checked button be cleared. Exclusivity is lifted
        // during the loop so that the old choice can go away when no option matches, and restored
        // afterwards so that the user can pick only one.
        botoes->setExclusive(false);
        for (int i = 0; i < opcoes.size(); ++i) {
            botoes->button(i)->setChecked(TextoCampo(opcoes.at(i).first) == atual);
        }
        botoes->setExclusive(true);
    };
    const auto ler = [botoes, opcoes]() -> QVariant {
        // checkedId answers -1 when nothing is chosen, which becomes null. The ids start at 0, so
        // no option can be mistaken for it. The value keeps the type given in opcoes, number or
        // text.
        const int i = botoes->checkedId();
        return i >= 0 ? opcoes.at(i).first : QVariant();
    };
    Vincular({coluna, grupo, mostrar, ler});
    // idClicked comes from a click and not from setChecked, so showing a value does not report a
    // change. Clicking the option that is already chosen does report it again.
    connect(botoes, &QButtonGroup::idClicked, this,
            [this, coluna, opcoes](int i) { AoAlterar(coluna, opcoes.at(i).first); });
    return grupo;
}

// Binds a drop-down list whose item data holds the code to store and whose text is what the user
// sees. The closures look at the items only when called, so the list may be filled after this
// returns. It must be filled before a value is shown, or the code will not be found.
QComboBox* TfrmEmpresaCadastro::Lista(const QString& coluna, QWidget* pai) {
    auto* c = new QComboBox(pai);
    const auto mostrar = [c](const QVariant& v) {
        const QString atual = Aparado(v);
        // An empty value selects the first item, so that item has to be the blank one without a
        // code; otherwise an empty column would be shown, and read back, as the first real code.
        int i = atual.isEmpty() ? 0 : c->findData(atual);
        if (i < 0) {
            // A stored value the list does not hold is kept and shown as it is.
            c->addItem(atual, atual);
            i = c->count() - 1;
        }
        c->setCurrentIndex(i);
    };
    // The blank item, and a list with no selection at all, both give an empty string here and so
    // are read as null.
    const auto ler = [c]() -> QVariant {
        const QString v = c->currentData().toString();
        return v.isEmpty() ? QVariant() : QVariant(v);
    };
    Vincular({coluna, c, mostrar, ler});
    // currentIndexChanged also fires when code selects an item, clears the list or adds the first
    // item to it. Such steps must run while FCarregando is true, or they count as edits by the
    // user.
    connect(c, &QComboBox::currentIndexChanged, this,
            [this, coluna, ler] { AoAlterar(coluna, ler()); });
    return c;
}

// Creates a printer field that is not part of the row: it is not passed to Vincular, so it has no
// entry in FVinculos and sets its object name itself. Being editable, it accepts a name that is
// not in its list.
QComboBox* TfrmEmpresaCadastro::Impressora(const QString& nome, QWidget* pai) {
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->setEditable(true);
    // Fires for typing, for choosing an item and for changes made by code. It goes to
    // AoAlterarImpressora and not to AoAlterar, since there is no column to update.
    connect(c, &QComboBox::currentTextChanged, this, [this] { AoAlterarImpressora(); });
    return c;
}

// Builds the whole form inside tbsDados and pnBotton, which must exist already. After it returns,
// the public control pointers and the bindings are set, and values can be shown.
void TfrmEmpresaCadastro::CriarControles() {
    auto* layout = new QVBoxLayout(tbsDados);
    layout->setContentsMargins(0, 0, 0, 0);
    Rolagem = new QScrollArea(tbsDados);
    Rolagem->setObjectName(QStringLiteral("Rolagem"));
    // The tab widget grows with the visible area, and scroll bars appear only when the area is
    // smaller than the pages need.
    Rolagem->setWidgetResizable(true);
    Rolagem->setFrameShape(QFrame::NoFrame);
    // Created without a parent, as are the pages. addTab takes over each page and setWidget takes
    // over the tab widget, so the form ends up owning all of them.
    pcEmpresa = new QTabWidget;
    pcEmpresa->setObjectName(QStringLiteral("pcEmpresa"));
    pcEmpresa->addTab(CriarPaginaDadosEmpresa(), QStringLiteral("Dados da empresa"));
    pcEmpresa->addTab(CriarPaginaConfiguracoesGerais(), U8("Configurações Gerais"));
    pcEmpresa->addTab(CriarPaginaDFe(), U8("Configurações DF-e"));
    pcEmpresa->addTab(CriarPaginaCarne(), U8("Dados Carnê"));
    pcEmpresa->addTab(CriarPaginaSped(), U8("Sped Contribuições"));
    pcEmpresa->addTab(CriarPaginaLote(), QStringLiteral("Controle de Lote"));
    pcEmpresa->addTab(CriarPaginaISS(), QStringLiteral("ISS"));
    Rolagem->setWidget(pcEmpresa);
    layout->addWidget(Rolagem);

    btImprimirDados = new QPushButton(QStringLiteral("Imprimir"), pnBotton);
    btImprimirDados->setObjectName(QStringLiteral("btImprimirDados"));
    // The button goes just before the bar's last item: with four items it is inserted at index 3.
    // An empty bar gives index -1, which QBoxLayout treats as the end. If the panel has no box
    // layout, the button exists but is not placed by one.
    if (auto* barra = qobject_cast<QBoxLayout*>(pnBotton->layout())) {
        barra->insertWidget(barra->count() - 1, btImprimirDados);
    }
    connect(btImprimirDados, &QPushButton::clicked, this, [this] { ImprimirDados(); });
}

// Builds the page with identification, address, tax data and logo. Within the page the Tab key
// follows the order in which the controls are created, so moving a line also changes the keyboard
// order.
QWidget* TfrmEmpresaCadastro::CriarPaginaDadosEmpresa() {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);

    auto* info = new QGroupBox(U8(" Informações da empresa "), pagina);
    auto* fInfo = Formulario(info);
    fInfo->addRow(U8("Razão Social *"), Texto(QStringLiteral("EMP_RAZAOSOCIAL"), 100, info));
    fInfo->addRow(QStringLiteral("Nome fantasia *"),
                  Texto(QStringLiteral("EMP_NOMEFANTASIA"), 100, info));

    auto* endereco = new QGroupBox(U8(" Endereço "), pagina);
    auto* fEnd = Formulario(endereco);
    fEnd->addRow(U8("Endereço *"), Texto(QStringLiteral("EMP_ENDERECO"), 100, endereco));
    // The column stays text, so leading zeros are kept. The validator limits what is typed, not
    // what setText shows, so a stored number with letters still appears as it is.
    QLineEdit* numero = Texto(QStringLiteral("EMP_NUMERO"), 10, endereco);
    // Only digits are taken.
    numero->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), numero));
    fEnd->addRow(U8("Número *"), numero);
    fEnd->addRow(QStringLiteral("Complemento"),
                 Texto(QStringLiteral("EMP_COMPLEMENTO"), 60, endereco));
    fEnd->addRow(QStringLiteral("Bairro *"), Texto(QStringLiteral("EMP_BAIRRO"), 60, endereco));
    fEnd->addRow(QStringLiteral("CEP *"),
                 Mascarado(QStringLiteral("EMP_CEP"), kMascaraCEP, endereco));
    // The state and city lists get no items here. They are kept in members because their contents
    // are loaded separately, the cities for a given state.
    FUF = Lista(QStringLiteral("EMP_UF"), endereco);
    fEnd->addRow(QStringLiteral("UF *"), FUF);
    FCidade = Lista(QStringLiteral("EMP_CIDADE"), endereco);
    platform::ui::CompletarSemAcentos(*FCidade);
    fEnd->addRow(QStringLiteral("Cidade *"), FCidade);

    auto* fiscais = new QGroupBox(U8(" Informações fiscais "), pagina);
    auto* fFis = Formulario(fiscais);
    // The 18 characters fit a CNPJ with its punctuation, 14 digits and 4 signs; a punctuated CPF
    // needs 14. There is no mask, because one field takes both formats.
    fFis->addRow(QStringLiteral("CNPJ / CPF *"), Texto(QStringLiteral("EMP_CNPJCPF"), 18, fiscais));
    fFis->addRow(QStringLiteral("Insc.Estadual / RG *"),
                 Texto(QStringLiteral("EMP_INSCESTRG"), 20, fiscais));
    fFis->addRow(QStringLiteral("IE do substituto"),
                 Texto(QStringLiteral("EMP_IEST"), 20, fiscais));
    fFis->addRow(U8("Inscrição municipal"),
                 Texto(QStringLiteral("EMP_INSCMUNICIPAL"), 20, fiscais));
    // The CNAE field is bound by hand instead of through Texto because its column is a number: the
    // text "0111301" is read as 111301, and an empty field as null.
    auto* linhaCnae = new QHBoxLayout;
    auto* cnae = new QLineEdit(fiscais);
    // At most nine digits with an optional minus sign can be typed, which always fits the 64-bit
    // conversion used when the field is read.
    cnae->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,9}")), cnae));
    Vincular({QStringLiteral("EMP_CNAE"), cnae,
              [cnae](const QVariant& v) { cnae->setText(TextoCampo(v)); },
              [cnae]() -> QVariant {
                  return cnae->text().isEmpty() ? QVariant() : QVariant(cnae->text().toLongLong());
              }});
    // The code is checked when the user presses Enter or leaves the field, not at each key, so a
    // half-typed code is not judged. The field has no direct connection to AoAlterar.
    connect(cnae, &QLineEdit::editingFinished, this, [this, cnae] { ValidarCNAE(cnae); });
    btBuscarCNAE = new QPushButton(QStringLiteral("..."), fiscais);
    btBuscarCNAE->setObjectName(QStringLiteral("btBuscarCNAE"));
    btBuscarCNAE->setToolTip(QStringLiteral("Pesquisar CNAE"));
    connect(btBuscarCNAE, &QPushButton::clicked, this, [this] { BuscarCNAE(); });
    linhaCnae->addWidget(cnae, 1);
    linhaCnae->addWidget(btBuscarCNAE);
    fFis->addRow(QStringLiteral("CNAE"), linhaCnae);
    fFis->addRow(U8("Responsável *"), Texto(QStringLiteral("EMP_RESPONSAVEL"), 60, fiscais));
    fFis->addRow(QStringLiteral("Fone *"),
                 Mascarado(QStringLiteral("EMP_FONE"), kMascaraFone, fiscais));

    auto* logo = new QGroupBox(QStringLiteral("Logomarca"), pagina);
    auto* lLogo = new QVBoxLayout(logo);
    lbLogomarca = new QLabel(logo);
    lbLogomarca->setObjectName(QStringLiteral("EMP_LOGOMARCA"));
    lbLogomarca->setMinimumSize(160, 120);
    lbLogomarca->setAlignment(Qt::AlignCenter);
    lbLogomarca->setFrameShape(QFrame::StyledPanel);
    // Added straight to FVinculos because the object name is already set above and there is
    // nothing to read from the label. Ler stays empty here, and calling an empty std::function
    // throws, so code that walks the bindings must test it first.
    FVinculos.append({QStringLiteral("EMP_LOGOMARCA"),
                      lbLogomarca,
                      [this](const QVariant& v) { MostrarLogomarca(v); },
                      {}});
    auto* btCarregar = new QPushButton(QStringLiteral("Carregar..."), logo);
    auto* btLimpar = new QPushButton(QStringLiteral("Limpar"), logo);
    // A label has no change signal, so these two handlers are where an edit of the picture starts.
    connect(btCarregar, &QPushButton::clicked, this, [this] { CarregarLogomarca(); });
    connect(btLimpar, &QPushButton::clicked, this, [this] { LimparLogomarca(); });
    lLogo->addWidget(lbLogomarca, 1);
    lLogo->addWidget(btCarregar);
    lLogo->addWidget(btLimpar);

    grade->addWidget(info, 0, 0, 1, 2);
    grade->addWidget(endereco, 1, 0);
    grade->addWidget(fiscais, 1, 1);
    // The logo takes the third column beside both rows of groups. The empty row 2 receives the
    // spare height, which keeps the groups at the top of the page.
    grade->addWidget(logo, 0, 2, 2, 1);
    grade->setRowStretch(2, 1);
    return pagina;
}

// Builds the page with percentages, yes/no options, choice groups and printers. The fields in the
// first three kinds are bound to columns; the printers are not.
QWidget* TfrmEmpresaCadastro::CriarPaginaConfiguracoesGerais() {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);

    auto* valores = new QGroupBox(QStringLiteral("Percentuais"), pagina);
    auto* fVal = Formulario(valores);
    // The suffix is only display: a field that shows 1.65 with the percent sign is read as 1.65,
    // not as 0.0165.
    const QString pct = QStringLiteral(" %");
    fVal->addRow(QStringLiteral("Custo fixo"),
                 Numero(QStringLiteral("EMP_CUSTOFIXO"), 2, pct, valores));
    // Kept in a member so that the field can be reached again once the page is built; the other
    // percentages are reached only through their bindings.
    FCreditoSimples = Numero(QStringLiteral("EMP_PC_CREDITO_ICMS_SN"), 2, pct, valores);
    fVal->addRow(U8("Crédito de ICMS do Simples Nacional *"), FCreditoSimples);
    fVal->addRow(QStringLiteral("Aliquota PIS *"),
                 Numero(QStringLiteral("EMP_ALIQPIS"), 2, pct, valores));
    fVal->addRow(U8("Alíquota COFINS *"),
                 Numero(QStringLiteral("EMP_ALIQCOFINS"), 2, pct, valores));
    fVal->addRow(U8("Alíquota do Simples"),
                 Numero(QStringLiteral("EMP_ALIQSIMPLES"), 2, pct, valores));
    fVal->addRow(U8("Margem padrão"), Numero(QStringLiteral("EMP_MARGEM_PADRAO"), 2, pct, valores));
    fVal->addRow(QStringLiteral("Quantidade de Itens Nota Fiscal *"),
                 Inteiro(QStringLiteral("EMP_NFQUANTITEM"), 0, 9999, valores));
    fVal->addRow(U8("Tipo de cálculo da nota fiscal *"),
                 Inteiro(QStringLiteral("EMP_NFTIPOCALCULO"), 0, 9, valores));
    fVal->addRow(QStringLiteral("Site"), Texto(QStringLiteral("EMP_WEBSITE"), 100, valores));
    fVal->addRow(QStringLiteral("E-mail"), Texto(QStringLiteral("EMP_EMAIL"), 100, valores));

    auto* opcoes = new QGroupBox(U8("Opções"), pagina);
    auto* lOp = new QVBoxLayout(opcoes);
    // Each pair becomes one bound checkbox, in this order. The first text is the exact column name
    // and plain ASCII; the caption has accents and must be decoded as UTF-8. A new option needs
    // only a new pair and a column of that name.
    const QList<std::pair<const char*, const char*>> marcas{
        {"EMP_PRESTASERVICO", "Presta servicos"},
        {"EMP_VENDESEMESTOQUE", "Movimenta produtos sem estoque?"},
        {"EMP_PRECIFICA_NFE", "Precifica na nota fiscal?"},
        {"EMP_CONFIRMASUPERVISOR", "Pedir confirmação do Supervisor para tarefas sensíveis?"},
        {"EMP_VENDESEMESTOQUE_PREVENDA", "Movimenta produtos de Pre-Venda sem estoque?"},
        {"EMP_PERMPRODDESCREPETIDA", "Permite descrição de produtos repetida?"},
        {"EMP_NFE_UTILIZAREFERENCIA", "Utilizar código de referência na emissão da NF-e"},
        {"EMP_COMERCIALIZA_ARMAS_FOGO", "Comercializa Armas de Fogo"},
        {"EMP_CALCULAR_ICMS_DESONERADO", "Calcular desoneração do ICMS"},
        {"EMP_INDDEDUZDESON", "Deduz ICMS desonerado do total da nota"},
    };
    for (const auto& [coluna, legenda] : marcas) {
        lOp->addWidget(SimNao(QString::fromLatin1(coluna), U8(legenda), opcoes));
    }
    lOp->addStretch(1);

    auto* grupos = new QWidget(pagina);
    auto* lGr = new QGridLayout(grupos);
    lGr->setContentsMargins(0, 0, 0, 0);
    lGr->addWidget(
        Opcoes(QStringLiteral("EMP_REGIMETRIBUTARIO"), U8("Regime tributário"),
               {{QStringLiteral("N"), QStringLiteral("Regime normal")},
                {QStringLiteral("S"), QStringLiteral("Simples Nacional")},
                {QStringLiteral("E"), QStringLiteral("Simples nacional - Excesso de sublimite")},
                {QStringLiteral("M"), QStringLiteral("Simples Nacional - MEI")}},
               grupos),
        0, 0);
    // The values here are integers while the other groups on this page use text, so reading this
    // group gives a number. The type should follow the column's when an option is added.
    lGr->addWidget(Opcoes(QStringLiteral("EMP_UTILIZAOS"), U8("Utiliza ordem de serviço"),
                          {{0, QStringLiteral("Nenhuma")},
                           {1, U8("Ordem de Serviço normal")},
                           {2, U8("Ordem de Serviço Oficina Mecânica")}},
                          grupos),
                   0, 1);
    lGr->addWidget(Opcoes(QStringLiteral("EMP_TIPOFRETE"), QStringLiteral("Tipo de frete *"),
                          {{QStringLiteral("S"), QStringLiteral("Sem frete")},
                           {QStringLiteral("1"), QStringLiteral("Emitente")},
                           {QStringLiteral("2"), U8("Destinatário")},
                           {QStringLiteral("T"), QStringLiteral("Terceiros")}},
                          grupos),
                   1, 0);

    // These codes have two characters and are compared as whole text: a stored "00" selects the
    // first option, while a stored "0" would select none.
    lGr->addWidget(
        Opcoes(QStringLiteral("EMP_IND_NAT_PJ"), U8("Natureza da pessoa jurídica"),
               {{QStringLiteral("00"), U8("Sociedade empresária em geral")},
                {QStringLiteral("01"), QStringLiteral("Sociedade cooperativa")},
                {QStringLiteral("02"), U8("Entidade sujeita ao PIS/Pasep exclusivamente  com "
                                          "base na Folha de Salários")}},
               grupos),
        2, 0);
    // The codes jump from 4 to 9, which is why the button id is not the code: the last button has
    // id 5, and opcoes.at(5) gives "9".
    lGr->addWidget(
        Opcoes(QStringLiteral("EMP_IND_ATIV"), U8("Atividade preponderante"),
               {{QStringLiteral("0"), QStringLiteral("Industrial ou equiparado a industrial")},
                {QStringLiteral("1"), U8(" Prestador de serviços")},
                {QStringLiteral("2"), U8("Atividade de comércio")},
                {QStringLiteral("3"), QStringLiteral("Atividade financeira")},
                {QStringLiteral("4"), U8("Atividade imobiliária")},
                {QStringLiteral("9"), QStringLiteral("Outros")}},
               grupos),
        2, 1);

    auto* impressoras = new QGroupBox(U8("Impressoras padrão"), pagina);
    auto* fImp = Formulario(impressoras);
    // Three of the four printer fields are made here; the fourth, EMP_GS1, is on the batch control
    // page. The page only creates them, without items.
    EMP_IMPRESSORA_CAIXA = Impressora(QStringLiteral("EMP_IMPRESSORA_CAIXA"), impressoras);
    EMP_IMPRESSORA_COZINHA = Impressora(QStringLiteral("EMP_IMPRESSORA_COZINHA"), impressoras);
    EMP_IMPRESSORA_COPA = Impressora(QStringLiteral("EMP_IMPRESSORA_COPA"), impressoras);
    fImp->addRow(QStringLiteral("Caixa"), EMP_IMPRESSORA_CAIXA);
    fImp->addRow(QStringLiteral("Cozinha"), EMP_IMPRESSORA_COZINHA);
    fImp->addRow(QStringLiteral("Copa"), EMP_IMPRESSORA_COPA);

    grade->addWidget(valores, 0, 0);
    grade->addWidget(opcoes, 0, 1);
    grade->addWidget(grupos, 1, 0, 1, 2);
    grade->addWidget(impressoras, 2, 0, 1, 2);
    grade->setRowStretch(3, 1);
    return pagina;
}

// Builds the page for the electronic documents, one group for each of NF-e, CT-e and MDF-e, plus
// the bank data. The three groups end with the same four margin fields.
QWidget* TfrmEmpresaCadastro::CriarPaginaDFe() {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    // Forms each column name from a prefix and a side: "EMP_NFE_MARGEM_" and "SUPERIOR" give
    // EMP_NFE_MARGEM_SUPERIOR. The prefix must end with the underscore, and all four columns must
    // exist for each prefix.
    const auto margens = [this](QFormLayout* f, const QString& prefixo, QWidget* pai) {
        f->addRow(QStringLiteral("Margem superior"),
                  Numero(prefixo + QStringLiteral("SUPERIOR"), 2, QString(), pai));
        f->addRow(QStringLiteral("Margem esquerda"),
                  Numero(prefixo + QStringLiteral("ESQUERDA"), 2, QString(), pai));
        f->addRow(QStringLiteral("Margem direita"),
                  Numero(prefixo + QStringLiteral("DIREITA"), 2, QString(), pai));
        f->addRow(QStringLiteral("Margem inferior"),
                  Numero(prefixo + QStringLiteral("INFERIOR"), 2, QString(), pai));
    };

    auto* nfe = new QGroupBox(QStringLiteral("NF-e"), pagina);
    auto* fNfe = Formulario(nfe);
    // The NF-e series is the only one of these fields handled as text, hence true and the limit of
    // 999. The other series and last numbers are integers and accept up to nine digits.
    fNfe->addRow(U8("Série"), SerieNumero(QStringLiteral("EMP_NFSERIE"), true, nfe));
    fNfe->addRow(U8("Última emitida"),
                 SerieNumero(QStringLiteral("EMP_NFE_ULTEMITIDA"), false, nfe));
    // Passed to addRow without a label, the checkbox spans both columns of the form, as it carries
    // its own caption.
    fNfe->addRow(SimNao(QStringLiteral("EMP_ABATE_PIS_COFINS_BASEICMS"),
                        U8("Abate o valor do ICMS da base de cálculo do PIS/COFINS ?"), nfe));
    margens(fNfe, QStringLiteral("EMP_NFE_MARGEM_"), nfe);

    auto* cte = new QGroupBox(QStringLiteral("CT-e"), pagina);
    auto* fCte = Formulario(cte);
    fCte->addRow(U8("Série"), SerieNumero(QStringLiteral("EMP_CTESERIE"), false, cte));
    fCte->addRow(U8("Último número"), SerieNumero(QStringLiteral("EMP_CTEULTNUMERO"), false, cte));
    fCte->addRow(QStringLiteral("RNTRC"), Texto(QStringLiteral("EMP_RNTRC"), 20, cte));
    margens(fCte, QStringLiteral("EMP_CTE_MARGEM_"), cte);

    auto* mdfe = new QGroupBox(QStringLiteral("MDF-e"), pagina);
    auto* fMdfe = Formulario(mdfe);
    fMdfe->addRow(U8("Série *"), SerieNumero(QStringLiteral("EMP_MDFE_SERIE"), false, mdfe));
    fMdfe->addRow(U8("Último emitido"),
                  SerieNumero(QStringLiteral("EMP_MDFE_ULTEMITIDO"), false, mdfe));
    margens(fMdfe, QStringLiteral("EMP_MDFE_MARGEM_"), mdfe);

    auto* banco = new QGroupBox(U8("Dados bancários"), pagina);
    auto* fBanco = Formulario(banco);
    // These two columns have no EMP_ prefix. The binding uses the name exactly as given, so it
    // must not be added for uniformity.
    fBanco->addRow(QStringLiteral("Banco"), Texto(QStringLiteral("BANCO"), 60, banco));
    fBanco->addRow(U8("Agência"), Texto(QStringLiteral("AGENCIA"), 20, banco));

    grade->addWidget(nfe, 0, 0);
    grade->addWidget(cte, 0, 1);
    grade->addWidget(mdfe, 0, 2);
    grade->addWidget(banco, 1, 0, 1, 3);
    grade->setRowStretch(2, 1);
    return pagina;
}

// Builds the payment booklet page. The conditions are a multi-line field and are bound by hand, as
// Texto only makes single-line fields.
QWidget* TfrmEmpresaCadastro::CriarPaginaCarne() {
    auto* pagina = new QWidget;
    auto* f = Formulario(pagina);
    auto* condicoes = new QPlainTextEdit(pagina);
    Vincular({QStringLiteral("EMP_CONDICOES"), condicoes,
              [condicoes](const QVariant& v) { condicoes->setPlainText(TextoCampo(v)); },
              [condicoes]() -> QVariant { return condicoes->toPlainText(); }});
    // QPlainTextEdit has no maximum length, so the limit is applied to the value handed over: from
    // 520 characters the first 500 reach AoAlterar. The signal also fires for setPlainText, so
    // loading relies on the check in AoAlterar.
    connect(condicoes, &QPlainTextEdit::textChanged, this, [this, condicoes] {
        QString t = condicoes->toPlainText();
        if (t.size() > 500) {
            t.truncate(500);
        }
        AoAlterar(QStringLiteral("EMP_CONDICOES"), t.isEmpty() ? QVariant() : QVariant(t));
    });
    f->addRow(U8("Condições"), condicoes);
    // The note: upper case, one line, at most 500 characters.
    QLineEdit* observacao = Texto(QStringLiteral("EMP_OBSCARNE"), 500, pagina);
    f->addRow(U8("Observação"), observacao);
    f->addRow(QStringLiteral("Praça de pagamento"),
              Texto(QStringLiteral("EMP_PRACAPGTO"), 100, pagina));
    return pagina;
}

// Builds the SPED page from six choice groups. The first text of each pair is what the column
// stores; the digit repeated in the caption is only for the reader, so both must be changed
// together.
QWidget* TfrmEmpresaCadastro::CriarPaginaSped() {
    auto* pagina = new QWidget;
    // The two short choices side by side; the long ones one under the other, so that their
    // texts show whole on a 1366-pixel screen.
    auto* grade = new QGridLayout(pagina);
    grade->addWidget(
        Opcoes(QStringLiteral("EMP_SPEDPC_TIPOESCRITURACAO"), U8("Tipo de escrituração"),
               {{QStringLiteral("0"), QStringLiteral("0 - Original")},
                {QStringLiteral("1"), QStringLiteral("1 - Retificadora")}},
               pagina),
        0, 0);
    grade->addWidget(Opcoes(QStringLiteral("EMP_SPEDPC_SITUACAOESPECIAL"), U8("Situação especial"),
                            {{QStringLiteral("0"), QStringLiteral("0 - Abertura")},
                             {QStringLiteral("1"), U8("1 - Cisão")},
                             {QStringLiteral("2"), U8("2 - Fusão")},
                             {QStringLiteral("3"), U8("3 - Incorporação")},
                             {QStringLiteral("4"), QStringLiteral("4 - Encerramento")},
                             {QStringLiteral("5"), QStringLiteral("5 - Nenhum")}},
                            pagina),
                     0, 1);
    // From here on each group spans both columns of the grid, one group per row.
    grade->addWidget(
        Opcoes(QStringLiteral("EMP_SPEDPC_INCIDENCTRIBUPERIODO"),
               U8("Incidência tributária no período"),
               {{QStringLiteral("0"), U8("0 - Exclusivamente no regime não-cumulativo")},
                {QStringLiteral("1"), U8("1 - Exclusivamente no regime cumulativo")},
                {QStringLiteral("2"), U8("2 - Nos regimes não-cumulativo e cumulativo")}},
               pagina),
        1, 0, 1, 2);
    grade->addWidget(
        Opcoes(QStringLiteral("EMP_SPEDPC_METODAPROPRCREDCOMUN"),
               U8("Método de apropriação de créditos comuns"),
               {{QStringLiteral("0"), QStringLiteral("0 - Metodo de apropriacao direta")},
                {QStringLiteral("1"),
                 QStringLiteral("1 - Metodo de rateio proporcional(Receita Bruta)")}},
               pagina),
        2, 0, 1, 2);
    grade->addWidget(
        Opcoes(QStringLiteral("EMP_SPEDPC_TIPOCONTRAPURPERIODO"),
               U8("Tipo de contribuição apurada no período"),
               {{QStringLiteral("0"),
                 U8("0 - Apuração da contribuição exclusivamente a alíquota básica")},
                {QStringLiteral("1"), U8("1 - Apuração da contribuição a alíquotas específicas "
                                         "(diferenciadas e/ou por unidade de medida)")}},
               pagina),
        3, 0, 1, 2);
    // The codes are 1, 2 and 9, so a stored "0" matches none of the options and leaves the group
    // without a choice.
    grade->addWidget(
        Opcoes(QStringLiteral("EMP_SPEDPC_CRITERIOESCRAPURADOT"),
               U8("Critério de escrituração e apuração adotado"),
               {{QStringLiteral("1"),
                 U8("1 - Regime de caixa - escrituração consolidada (registro F500)")},
                {QStringLiteral("2"),
                 U8("2 - Regime de competência - escrituração consolidada (registro F550)")},
                {QStringLiteral("9"), U8("9 - Regime de competência - escrituração detalhada "
                                         "(blocos A, C, D e F)")}},
               pagina),
        4, 0, 1, 2);
    // Row 5 is the first free row and takes the spare height. If another group is added there, the
    // stretch has to move down by one.
    grade->setRowStretch(5, 1);
    return pagina;
}

// Builds the batch control page. Its columns start with GS1_, except for the printer field, which
// has no column.
QWidget* TfrmEmpresaCadastro::CriarPaginaLote() {
    auto* pagina = new QWidget;
    auto* grade = new QGridLayout(pagina);
    auto* dados = new QGroupBox(QStringLiteral("GS1"), pagina);
    auto* f = Formulario(dados);
    f->addRow(U8("Licença"), Texto(QStringLiteral("GS1_LICENCA"), 20, dados));
    f->addRow(QStringLiteral("Tara da caixa"),
              Numero(QStringLiteral("GS1_TARACAIXA"), 3, QString(), dados));
    // Six decimals put this field on the double side of Numero: 0.001250 is read as a double,
    // while the three-decimal box tare above is read as Currency.
    f->addRow(QStringLiteral("Tara da embalagem"),
              Numero(QStringLiteral("GS1_TARAEMB"), 6, QString(), dados));
    f->addRow(QStringLiteral("Unidades por embalagem"),
              Inteiro(QStringLiteral("GS1_QUANT_UNID_EMB"), 0, 999999, dados));
    f->addRow(QStringLiteral("Dias de validade"),
              Inteiro(QStringLiteral("GS1_QT_DIAS_VALIDADE"), 0, 99999, dados));
    f->addRow(QStringLiteral("SIF"), Texto(QStringLiteral("GS1_SIF"), 20, dados));
    // Despite standing among bound fields, this one comes from Impressora, so a change in it goes
    // to AoAlterarImpressora and does not touch the row.
    EMP_GS1 = Impressora(QStringLiteral("EMP_GS1"), dados);
    f->addRow(QStringLiteral("Impressora de etiquetas"), EMP_GS1);
    grade->addWidget(dados, 0, 0);
    grade->addWidget(Opcoes(QStringLiteral("GS1_SEQ_PROCESSADOR"), QStringLiteral("Processador"),
                            {{0, U8("0 - Local da produção")},
                             {1, QStringLiteral("1 - Primeiro processador")},
                             {2, QStringLiteral("2 - Segundo processador")}},
                            pagina),
                     0, 1);
    grade->setRowStretch(1, 1);
    return pagina;
}

// Builds the service tax page: rates, service codes, two lists and two links that open the
// official code lists in the browser.
QWidget* TfrmEmpresaCadastro::CriarPaginaISS() {
    auto* pagina = new QWidget;
    auto* f = Formulario(pagina);
    f->addRow(U8("Alíquota do ISS"),
              Numero(QStringLiteral("EMP_ISS_ALIQUOTA"), 2, QStringLiteral(" %"), pagina));
    f->addRow(U8("Código NBS"), Texto(QStringLiteral("EMP_ISS_CODA"), 20, pagina));
    f->addRow(U8("Código LC 116/2003"), Texto(QStringLiteral("EMP_ISS_CODB"), 20, pagina));
    // Gets no items here and is kept in a member so that its list can be loaded later; the CST
    // list below is fixed and is filled on the spot.
    FClassificacao = Lista(QStringLiteral("EMP_NFSE_CCLASSTRIB"), pagina);
    f->addRow(U8("Classificação tributária"), FClassificacao);
    QComboBox* cst = Lista(QStringLiteral("EMP_NFSE_CST_PISCOFINS"), pagina);
    // The blank item must come first, as Lista selects item 0 for an empty column. Adding the
    // first item also makes it current and fires currentIndexChanged, so AoAlterar is called
    // already during construction; FCarregando starts as true, which keeps this from counting as
    // an edit.
    cst->addItem(QString());
    const QList<std::pair<const char*, const char*>> situacoes{
        {"01", "01 - Operação tributável, alíquota básica"},
        {"02", "02 - Operação tributável, alíquota diferenciada"},
        {"03", "03 - Operação tributável, alíquota por unidade de medida de produto"},
        {"04", "04 - Operação tributável monofásica, revenda a alíquota zero"},
        {"05", "05 - Operação tributável por substituição tributária"},
        {"06", "06 - Operação tributável a alíquota zero"},
        {"07", "07 - Operação isenta da contribuição"},
        {"08", "08 - Operação sem incidência da contribuição"},
        {"09", "09 - Operação com suspensão da contribuição"},
        {"49", "49 - Outras operações de saída"},
        {"99", "99 - Outras operações"},
    };
    // The codes are stored as text with their leading zero. A stored "1" does not match "01", so
    // Lista would add it as an item of its own instead of selecting the first situation.
    for (const auto& [codigo, descricao] : situacoes) {
        cst->addItem(U8(descricao), QString::fromLatin1(codigo));
    }
    f->addRow(QStringLiteral("CST PIS/COFINS"), cst);
    f->addRow(QStringLiteral("PIS"),
              Numero(QStringLiteral("EMP_NFSE_ALIQ_PIS"), 2, QStringLiteral(" %"), pagina));
    f->addRow(QStringLiteral("COFINS"),
              Numero(QStringLiteral("EMP_NFSE_ALIQ_COFINS"), 2, QStringLiteral(" %"), pagina));

    // Makes a label that acts as a link. The target "#" is only there to make the text clickable;
    // the label does not open links by itself, so linkActivated is emitted and the handler decides
    // the address.
    const auto link = [pagina](const QString& legenda, const QString& chave,
                               const QString& padrao) {
        auto* l = new QLabel(
            QStringLiteral("<a href=\"#\">") + legenda.toHtmlEscaped() + QStringLiteral("</a>"),
            pagina);
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // The key and the default are captured by copy because the handler runs long after this
        // lambda's arguments are gone. The address is read at each click, so a changed setting is
        // used without building the form again.
        QObject::connect(l, &QLabel::linkActivated, l, [chave, padrao] {
            try {
                // Exceptions must not leave a slot, since Qt does not support them passing through
                // its event loop. A failure to read the setting or open the address is therefore
                // caught here and shown as a warning, and the form stays usable.
                AbrirEnderecoWeb(ConfigINI().ReadString(kSecaoEmpresa, chave, padrao));
            } catch (const std::exception& e) {
                TMensagemControl::ShowAviso(kTituloEmpresa, MensagemDe(e));
            }
        });
        return l;
    };
    f->addRow(
        link(QStringLiteral("Clique aqui para a lista NBS"), kChaveListaNBS, kPadraoListaNBS));
    f->addRow(link(QStringLiteral("Clique aqui para a lista LC 116/2003"), kChaveListaLC116,
                   kPadraoListaLC116));
    return pagina;
}

}  // namespace framework
